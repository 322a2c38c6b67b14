#include "platform/interaction/QtInteraction.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QUrl>

namespace vl::interaction {

QString qtFilterFromSystemFilter(const QString& systemFilter)
{
    const QStringList parts = systemFilter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        out << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.join(QLatin1Char(' ')));
    }
    return out.join(QStringLiteral(";;"));
}

namespace {

QWidget* owner() { return QApplication::activeWindow(); }

QString selectedFilter(const FileDialogRequest& r)
{
    const QStringList filters = qtFilterFromSystemFilter(r.filter).split(QStringLiteral(";;"));
    const int i = r.filterIndex - 1;
    return (i >= 0 && i < filters.size()) ? filters.at(i) : QString();
}

QString startPath(const FileDialogRequest& r)
{
    if (r.fileName.isEmpty())
        return r.initialFolder;
    if (r.initialFolder.isEmpty())
        return r.fileName;
    return QFileInfo(r.initialFolder + QLatin1Char('/') + r.fileName).filePath();
}

}  // namespace

int QtInteraction::msgBox(const QString& prompt, int style, const QString& title)
{
    QMessageBox box(owner());
    // The program's boxes show their text as it is: a text that came from outside (a
    // server's answer, a file's content) never becomes markup or a link.
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    box.setWindowTitle(title);
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct B { QMessageBox::StandardButton qt; int vb; };
    std::vector<B> buttons;
    switch (style & 7) {
    case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const B& b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    const size_t def = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    if (def < buttons.size())
        box.setDefaultButton(buttons[def].qt);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const B& b : buttons)
        if (b.qt == clicked)
            return b.vb;
    // Closed with Escape or the close box: the box's cancel, else its last button.
    for (const B& b : buttons)
        if (b.vb == vbCancel)
            return vbCancel;
    return buttons.back().vb;
}

std::optional<QString> QtInteraction::inputBox(const QString& prompt, const QString& title,
                                               const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

QString QtInteraction::openFileName(const FileDialogRequest& request)
{
    QString sel = selectedFilter(request);
    return QFileDialog::getOpenFileName(owner(), request.title, startPath(request),
                                        qtFilterFromSystemFilter(request.filter), &sel);
}

QStringList QtInteraction::openFileNames(const FileDialogRequest& request)
{
    QString sel = selectedFilter(request);
    return QFileDialog::getOpenFileNames(owner(), request.title, startPath(request),
                                         qtFilterFromSystemFilter(request.filter), &sel);
}

QString QtInteraction::saveFileName(const FileDialogRequest& request)
{
    QString sel = selectedFilter(request);
    return QFileDialog::getSaveFileName(owner(), request.title, startPath(request),
                                        qtFilterFromSystemFilter(request.filter), &sel);
}

QString QtInteraction::folder(const QString& title, const QString& initialFolder)
{
    return QFileDialog::getExistingDirectory(owner(), title, initialFolder);
}

std::optional<QColor> QtInteraction::color(const QColor& initial, const QString& title)
{
    const QColor c = QColorDialog::getColor(initial, owner(), title);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QFont> QtInteraction::font(const QFont& initial, const QString& title)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, owner(), title);
    if (!ok)
        return std::nullopt;
    return f;
}

int QtInteraction::showModal(QWidget* window, const QString& name)
{
    Q_UNUSED(name);
    if (!window)
        return 0;
    if (auto* dialog = qobject_cast<QDialog*>(window))
        return dialog->exec();
    // A plain window shown modally: run a local loop until it hides or goes away.
    QPointer<QWidget> guard(window);
    const Qt::WindowModality previous = window->windowModality();
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    QEventLoop loop;
    while (guard && guard->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    if (!guard)
        return 0;
    guard->setWindowModality(previous);
    return guard->property(ModalResultProperty).toInt();
}

int QtInteraction::popupMenu(QMenu* menu, const QPoint& globalPos, const QString& name)
{
    Q_UNUSED(name);
    if (!menu)
        return -1;
    QAction* chosen = menu->exec(globalPos);
    return chosen ? static_cast<int>(menu->actions().indexOf(chosen)) : -1;
}

bool QtInteraction::openUrl(const QString& urlOrHostPath)
{
    const QUrl url(urlOrHostPath);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return QDesktopServices::openUrl(url);
    // Anything else is a local document; other schemes are never handed to the desktop.
    if (!scheme.isEmpty() && scheme.size() > 1 && scheme != QLatin1String("file"))
        return false;
    const QString path = scheme == QLatin1String("file") ? url.toLocalFile() : urlOrHostPath;
    if (!QFileInfo::exists(path))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtInteraction::openInTextEditor(const QString& hostPath)
{
    if (!QFileInfo(hostPath).isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(hostPath));
}

}  // namespace vl::interaction

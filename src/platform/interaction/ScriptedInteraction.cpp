#include "platform/interaction/ScriptedInteraction.h"

#include <QMenu>
#include <QWidget>

namespace vl::interaction {

namespace {

QString kindName(ScriptedInteraction::Kind k)
{
    using K = ScriptedInteraction::Kind;
    switch (k) {
    case K::MsgBox: return QStringLiteral("MsgBox");
    case K::Input: return QStringLiteral("InputBox");
    case K::OpenFile: return QStringLiteral("OpenFile");
    case K::OpenFiles: return QStringLiteral("OpenFiles");
    case K::SaveFile: return QStringLiteral("SaveFile");
    case K::Folder: return QStringLiteral("Folder");
    case K::Color: return QStringLiteral("Color");
    case K::Font: return QStringLiteral("Font");
    case K::Modal: return QStringLiteral("Modal");
    case K::Popup: return QStringLiteral("Popup");
    case K::OpenUrl: return QStringLiteral("OpenUrl");
    case K::TextEditor: return QStringLiteral("TextEditor");
    }
    return {};
}

}  // namespace

ScriptedInteraction::Step ScriptedInteraction::makeStep(Kind kind, const QString& contains,
                                                        const QString& titleContains, std::optional<int> style)
{
    Step s;
    s.kind = kind;
    s.contains = contains;
    s.titleContains = titleContains;
    s.style = style;
    return s;
}

ScriptedInteraction& ScriptedInteraction::push(Step s)
{
    script_.push_back(std::move(s));
    return *this;
}

ScriptedInteraction& ScriptedInteraction::expectMsgBox(const QString& contains, int answer,
                                                       const QString& titleContains, std::optional<int> style)
{
    Step s = makeStep(Kind::MsgBox, contains, titleContains, style);
    s.number = answer;
    return push(std::move(s));
}

ScriptedInteraction& ScriptedInteraction::expectInput(const QString& contains, std::optional<QString> answer)
{
    Step s = makeStep(Kind::Input, contains, {}, {});
    s.text = std::move(answer);
    return push(std::move(s));
}

ScriptedInteraction& ScriptedInteraction::expectOpenFile(const QString& titleContains, const QString& hostPath)
{
    Step s = makeStep(Kind::OpenFile, {}, titleContains, {});
    s.text = hostPath;
    return push(std::move(s));
}

ScriptedInteraction& ScriptedInteraction::expectOpenFiles(const QString& titleContains,
                                                          const QStringList& hostPaths)
{
    Step s = makeStep(Kind::OpenFiles, {}, titleContains, {});
    s.list = hostPaths;
    return push(std::move(s));
}

ScriptedInteraction& ScriptedInteraction::expectSaveFile(const QString& titleContains, const QString& hostPath)
{
    Step s = makeStep(Kind::SaveFile, {}, titleContains, {});
    s.text = hostPath;
    return push(std::move(s));
}

ScriptedInteraction& ScriptedInteraction::expectFolder(const QString& titleContains, const QString& folder)
{
    Step s = makeStep(Kind::Folder, {}, titleContains, {});
    s.text = folder;
    return push(std::move(s));
}

ScriptedInteraction& ScriptedInteraction::expectColor(const QString& titleContains, std::optional<QColor> answer)
{
    Step s = makeStep(Kind::Color, {}, titleContains, {});
    s.colour = answer;
    return push(std::move(s));
}

ScriptedInteraction& ScriptedInteraction::expectFont(const QString& titleContains, std::optional<QFont> answer)
{
    Step s = makeStep(Kind::Font, {}, titleContains, {});
    s.fontAnswer = std::move(answer);
    return push(std::move(s));
}

ScriptedInteraction& ScriptedInteraction::expectModal(const QString& name, std::function<int(QWidget*)> act)
{
    Step s = makeStep(Kind::Modal, name, {}, {});
    s.act = std::move(act);
    return push(std::move(s));
}

ScriptedInteraction& ScriptedInteraction::expectPopup(const QString& name, int chosenIndex)
{
    Step s = makeStep(Kind::Popup, name, {}, {});
    s.number = chosenIndex;
    return push(std::move(s));
}

ScriptedInteraction& ScriptedInteraction::expectOpenUrl(const QString& contains, bool ok)
{
    Step s = makeStep(Kind::OpenUrl, contains, {}, {});
    s.number = ok ? 1 : 0;
    return push(std::move(s));
}

ScriptedInteraction& ScriptedInteraction::expectTextEditor(const QString& contains, bool ok)
{
    Step s = makeStep(Kind::TextEditor, contains, {}, {});
    s.number = ok ? 1 : 0;
    return push(std::move(s));
}

std::optional<ScriptedInteraction::Step> ScriptedInteraction::take(Kind kind, const QString& subject,
                                                                   const QString& title, int style,
                                                                   const QString& what)
{
    QString problem;
    if (script_.empty()) {
        problem = QStringLiteral("unexpected %1: %2").arg(kindName(kind), what);
    } else {
        const Step& next = script_.front();
        if (next.kind != kind)
            problem = QStringLiteral("expected %1 \"%2\" but got %3: %4")
                          .arg(kindName(next.kind), next.contains + next.titleContains, kindName(kind), what);
        else if (!next.contains.isEmpty() && !subject.contains(next.contains))
            problem = QStringLiteral("%1 does not contain \"%2\": %3").arg(kindName(kind), next.contains, what);
        else if (!next.titleContains.isEmpty() && !title.contains(next.titleContains))
            problem = QStringLiteral("%1 title \"%2\" does not contain \"%3\"")
                          .arg(kindName(kind), title, next.titleContains);
        else if (next.style && *next.style != style)
            problem = QStringLiteral("%1 style %2, expected %3: %4")
                          .arg(kindName(kind)).arg(style).arg(*next.style).arg(what);
    }
    if (!problem.isEmpty()) {
        failures_.push_back(problem);
        transcript_.push_back(QStringLiteral("%1 [%2] %3 -> FAILED").arg(kindName(kind), title, what));
        if (onFailure)
            onFailure(problem);
        return std::nullopt;
    }
    Step s = std::move(script_.front());
    script_.pop_front();
    return s;
}

int ScriptedInteraction::msgBox(const QString& prompt, int style, const QString& title)
{
    auto s = take(Kind::MsgBox, prompt, title, style, prompt);
    // An unexpected box answers the most prudent choice it offers.
    int answer = vbCancel;
    if (s)
        answer = s->number;
    else if ((style & 7) == vbOKOnly)
        answer = vbOK;
    else if ((style & 7) == vbYesNo)
        answer = vbNo;
    transcript_.push_back(QStringLiteral("MsgBox [%1] %2 -> %3").arg(title, prompt).arg(answer));
    return answer;
}

std::optional<QString> ScriptedInteraction::inputBox(const QString& prompt, const QString& title,
                                                     const QString& defaultText)
{
    auto s = take(Kind::Input, prompt, title, 0, prompt);
    std::optional<QString> answer = s ? s->text : std::nullopt;
    transcript_.push_back(QStringLiteral("InputBox [%1] %2 (%3) -> %4")
                              .arg(title, prompt, defaultText, answer ? *answer : QStringLiteral("<cancel>")));
    return answer;
}

QString ScriptedInteraction::openFileName(const FileDialogRequest& request)
{
    auto s = take(Kind::OpenFile, request.title, request.title, 0, request.title);
    const QString answer = s && s->text ? *s->text : QString();
    transcript_.push_back(QStringLiteral("OpenFile [%1] -> %2").arg(request.title, answer));
    return answer;
}

QStringList ScriptedInteraction::openFileNames(const FileDialogRequest& request)
{
    auto s = take(Kind::OpenFiles, request.title, request.title, 0, request.title);
    const QStringList answer = s ? s->list : QStringList();
    transcript_.push_back(QStringLiteral("OpenFiles [%1] -> %2").arg(request.title, answer.join(QLatin1Char(';'))));
    return answer;
}

QString ScriptedInteraction::saveFileName(const FileDialogRequest& request)
{
    auto s = take(Kind::SaveFile, request.title, request.title, 0, request.title);
    const QString answer = s && s->text ? *s->text : QString();
    transcript_.push_back(QStringLiteral("SaveFile [%1] -> %2").arg(request.title, answer));
    return answer;
}

QString ScriptedInteraction::folder(const QString& title, const QString& initialFolder)
{
    auto s = take(Kind::Folder, title, title, 0, title);
    const QString answer = s && s->text ? *s->text : QString();
    transcript_.push_back(QStringLiteral("Folder [%1] %2 -> %3").arg(title, initialFolder, answer));
    return answer;
}

std::optional<QColor> ScriptedInteraction::color(const QColor& initial, const QString& title)
{
    auto s = take(Kind::Color, title, title, 0, title);
    std::optional<QColor> answer = s ? s->colour : std::nullopt;
    transcript_.push_back(QStringLiteral("Color [%1] %2 -> %3")
                              .arg(title, initial.name(), answer ? answer->name() : QStringLiteral("<cancel>")));
    return answer;
}

std::optional<QFont> ScriptedInteraction::font(const QFont& initial, const QString& title)
{
    auto s = take(Kind::Font, title, title, 0, title);
    std::optional<QFont> answer = s ? s->fontAnswer : std::nullopt;
    transcript_.push_back(QStringLiteral("Font [%1] %2 -> %3")
                              .arg(title, initial.family(), answer ? answer->family() : QStringLiteral("<cancel>")));
    return answer;
}

int ScriptedInteraction::showModal(QWidget* window, const QString& name)
{
    auto s = take(Kind::Modal, name, name, 0, name);
    int result = 0;
    if (s && s->act)
        result = s->act(window);
    transcript_.push_back(QStringLiteral("Modal %1 -> %2").arg(name).arg(result));
    return result;
}

int ScriptedInteraction::popupMenu(QMenu* menu, const QPoint& globalPos, const QString& name)
{
    Q_UNUSED(globalPos);
    auto s = take(Kind::Popup, name, name, 0, name);
    int index = s ? s->number : -1;
    if (menu && (index < -1 || index >= menu->actions().size())) {
        const QString problem = QStringLiteral("Popup %1: no action %2").arg(name).arg(index);
        failures_.push_back(problem);
        if (onFailure)
            onFailure(problem);
        index = -1;
    }
    if (menu && index >= 0) {
        QAction* action = menu->actions().at(index);
        if (action->isEnabled() && action->isVisible())
            action->trigger();
        else
            index = -1;
    }
    transcript_.push_back(QStringLiteral("Popup %1 -> %2").arg(name).arg(index));
    return index;
}

bool ScriptedInteraction::openUrl(const QString& urlOrHostPath)
{
    auto s = take(Kind::OpenUrl, urlOrHostPath, {}, 0, urlOrHostPath);
    const bool ok = s && s->number != 0;
    transcript_.push_back(QStringLiteral("OpenUrl %1 -> %2").arg(urlOrHostPath).arg(ok));
    return ok;
}

bool ScriptedInteraction::openInTextEditor(const QString& hostPath)
{
    auto s = take(Kind::TextEditor, hostPath, {}, 0, hostPath);
    const bool ok = s && s->number != 0;
    transcript_.push_back(QStringLiteral("TextEditor %1 -> %2").arg(hostPath).arg(ok));
    return ok;
}

}  // namespace vl::interaction

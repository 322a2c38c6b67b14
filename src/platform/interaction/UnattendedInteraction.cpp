#include "platform/interaction/UnattendedInteraction.h"

namespace vl::interaction {

int UnattendedInteraction::refusal(int style)
{
    switch (style & 7) {
    case vbOKCancel:
    case vbYesNoCancel:
    case vbRetryCancel:
        return vbCancel;
    case vbYesNo:
        return vbNo;
    case vbAbortRetryIgnore:
        return vbIgnore;
    default:
        return vbOK;
    }
}

int UnattendedInteraction::msgBox(const QString&, int style, const QString&)
{
    return refusal(style);
}

std::optional<QString> UnattendedInteraction::inputBox(const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

QString UnattendedInteraction::openFileName(const FileDialogRequest&)
{
    return {};
}

QStringList UnattendedInteraction::openFileNames(const FileDialogRequest&)
{
    return {};
}

QString UnattendedInteraction::saveFileName(const FileDialogRequest&)
{
    return {};
}

QString UnattendedInteraction::folder(const QString&, const QString&)
{
    return {};
}

std::optional<QColor> UnattendedInteraction::color(const QColor&, const QString&)
{
    return std::nullopt;
}

std::optional<QFont> UnattendedInteraction::font(const QFont&, const QString&)
{
    return std::nullopt;
}

int UnattendedInteraction::showModal(QWidget*, const QString&)
{
    return 0; // rejected
}

int UnattendedInteraction::popupMenu(QMenu*, const QPoint&, const QString&)
{
    return -1;
}

bool UnattendedInteraction::openUrl(const QString&)
{
    return false;
}

bool UnattendedInteraction::openInTextEditor(const QString&)
{
    return false;
}

} // namespace vl::interaction

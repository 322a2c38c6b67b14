#pragma once
#include "platform/interaction/Interaction.h"

namespace vl::interaction {

// The real service: Qt's own dialogs, with the standard French buttons when the
// program has loaded Qt's French translations.
class QtInteraction : public Interaction {
public:
    int msgBox(const QString& prompt, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    QString openFileName(const FileDialogRequest& request) override;
    QStringList openFileNames(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    QString folder(const QString& title, const QString& initialFolder) override;
    std::optional<QColor> color(const QColor& initial, const QString& title) override;
    std::optional<QFont> font(const QFont& initial, const QString& title) override;
    int showModal(QWidget* window, const QString& name) override;
    int popupMenu(QMenu* menu, const QPoint& globalPos, const QString& name) override;
    bool openUrl(const QString& urlOrHostPath) override;
    bool openInTextEditor(const QString& hostPath) override;
};

// "Sons (*.s48;*.wav)|*.s48;*.wav|Tous|*.*" → "Sons (*.s48;*.wav) (*.s48 *.wav);;Tous (*)".
QString qtFilterFromSystemFilter(const QString& systemFilter);

// The property a modeless-built window sets to give its modal result.
inline constexpr const char* ModalResultProperty = "vlModalResult";

}  // namespace vl::interaction

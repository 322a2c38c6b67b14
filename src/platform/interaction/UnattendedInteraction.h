#pragma once
#include "platform/interaction/Interaction.h"

namespace vl::interaction {

// The user's part while nobody may be there (the system ending the program): every
// prompt is answered at once with its refusal, as a person closing the box would: Cancel
// where the box has it, else No, else Ignore, else OK; pickers and input boxes are
// cancelled, modal windows rejected, and nothing is opened.
class UnattendedInteraction : public Interaction {
public:
    // The answer a box of this style gets.
    static int refusal(int style);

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

} // namespace vl::interaction

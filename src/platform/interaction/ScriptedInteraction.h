#pragma once
#include "platform/interaction/Interaction.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <variant>

namespace vl::interaction {

// The test double: answers each prompt from a script given in advance, in order,
// and keeps a transcript. A prompt that does not match the next expected one is a
// failure (reported through onFailure and kept in failures()) and is answered as a
// cancel, so a test never blocks.
class ScriptedInteraction : public Interaction {
public:
    enum class Kind { MsgBox, Input, OpenFile, OpenFiles, SaveFile, Folder, Color, Font, Modal, Popup,
                      OpenUrl, TextEditor };

    // Each `contains` is matched case-sensitively as a substring of the prompt (for a
    // MsgBox or InputBox), of the title (file and folder pickers, colour, font), of the
    // window or menu name (Modal, Popup) or of the address (OpenUrl, TextEditor);
    // an empty text matches anything.
    ScriptedInteraction& expectMsgBox(const QString& contains, int answer,
                                      const QString& titleContains = {}, std::optional<int> style = {});
    ScriptedInteraction& expectInput(const QString& contains, std::optional<QString> answer);
    ScriptedInteraction& expectOpenFile(const QString& titleContains, const QString& hostPath);
    ScriptedInteraction& expectOpenFiles(const QString& titleContains, const QStringList& hostPaths);
    ScriptedInteraction& expectSaveFile(const QString& titleContains, const QString& hostPath);
    ScriptedInteraction& expectFolder(const QString& titleContains, const QString& folder);
    ScriptedInteraction& expectColor(const QString& titleContains, std::optional<QColor> answer);
    ScriptedInteraction& expectFont(const QString& titleContains, std::optional<QFont> answer);
    // `act` plays the user's part on the window while it is "shown" modally and
    // answers the result code.
    ScriptedInteraction& expectModal(const QString& name, std::function<int(QWidget*)> act);
    ScriptedInteraction& expectPopup(const QString& name, int chosenIndex);
    ScriptedInteraction& expectOpenUrl(const QString& contains, bool ok = true);
    ScriptedInteraction& expectTextEditor(const QString& contains, bool ok = true);

    const QStringList& transcript() const { return transcript_; }
    const QStringList& failures() const { return failures_; }
    int pending() const { return static_cast<int>(script_.size()); }
    bool allAnswered() const { return script_.empty(); }
    // Called with a description of each unexpected prompt (tests hook ADD_FAILURE here).
    std::function<void(const QString&)> onFailure;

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

private:
    struct Step {
        Kind kind = Kind::MsgBox;
        QString contains;
        QString titleContains;
        std::optional<int> style;
        int number = 0;
        std::optional<QString> text;
        QStringList list;
        std::optional<QColor> colour;
        std::optional<QFont> fontAnswer;
        std::function<int(QWidget*)> act;
    };
    static Step makeStep(Kind kind, const QString& contains, const QString& titleContains,
                         std::optional<int> style);
    ScriptedInteraction& push(Step s);
    // Takes the next step when it matches; otherwise records a failure.
    std::optional<Step> take(Kind kind, const QString& subject, const QString& title, int style,
                             const QString& what);

    std::deque<Step> script_;
    QStringList transcript_;
    QStringList failures_;
};

}  // namespace vl::interaction

#pragma once
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;
class QMenu;

namespace vl::interaction {

// MsgBox buttons, icons and answers, with the values the system passes and tests.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
    vbApplicationModal = 0, vbSystemModal = 4096,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct FileDialogRequest {
    QString title;
    QString initialFolder;   // logical or host folder, as the caller has it
    QString fileName;        // proposed name
    QString filter;          // the system's filter text: "Sons (*.s48;*.wav)|*.s48;*.wav|Tous|*.*"
    int filterIndex = 1;
};

// The one way the program talks to the user. The real service shows Qt dialogs in
// French; tests install a scripted one, so no test ever waits for a person.
class Interaction {
public:
    virtual ~Interaction() = default;

    // MsgBox: prompt, buttons + icon + default button, title; answers a MsgBoxResult.
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    // InputBox: nullopt when cancelled (the system then reads an empty text).
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    // File pickers: empty (or empty list) when cancelled. Paths come back as host paths.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QStringList openFileNames(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
    virtual QString folder(const QString& title, const QString& initialFolder) = 0;
    virtual std::optional<QColor> color(const QColor& initial, const QString& title) = 0;
    virtual std::optional<QFont> font(const QFont& initial, const QString& title) = 0;
    // Runs a window modally; `name` identifies it to a script. Answers the window's
    // result code (QDialog::Accepted/Rejected, or what the window set).
    virtual int showModal(QWidget* window, const QString& name) = 0;
    // A pop-up menu at a global point: answers the index of the chosen action among
    // the menu's actions in order, or -1 when dismissed.
    virtual int popupMenu(QMenu* menu, const QPoint& globalPos, const QString& name) = 0;
    // Opens an http/https address or a local document with the desktop's handler.
    virtual bool openUrl(const QString& urlOrHostPath) = 0;
    // Opens a text file in the desktop's text editor (the system's "Notepad").
    virtual bool openInTextEditor(const QString& hostPath) = 0;
};

// The service in force. Defaults to the real one the first time it is asked for.
Interaction& current();
// Installs `replacement` (not owned) and answers the previous one; nullptr restores the real one.
Interaction* install(Interaction* replacement);

// Installs an interaction for the lifetime of the object.
class ScopedInteraction {
public:
    explicit ScopedInteraction(Interaction& i) : previous_(install(&i)) {}
    ~ScopedInteraction() { install(previous_); }
    ScopedInteraction(const ScopedInteraction&) = delete;
    ScopedInteraction& operator=(const ScopedInteraction&) = delete;

private:
    Interaction* previous_;
};

}  // namespace vl::interaction

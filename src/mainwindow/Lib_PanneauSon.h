#pragma once
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// What start-up and shutdown call of the main window's sound panel: its editor and
// sound-type menus, the question about a changed sound, and the mouse-wheel presses over
// the editor's waveform.
namespace vl::mainwindow {

// Asks whether to keep the changes made to the cue points or the sound of the song left
// in the editor, and stores them. The cue-point editor is not built yet: no change can be
// pending, so nothing is asked or stored.
void GestionChangementDeSon();

// "Editeur standard" (0) or "Editeur simple" (1): checks the chosen menu item only and
// lays the song page out with the chosen editor. The choice is stored with the sound
// panel's own commands, which are not built yet.
void MnuEditeur_Click(int Index);

// Ticks sound type 0 to 3 as the default ("Son mpeg 48000 Hz 256 KBits/s", "Son wave
// 48000 Hz 16 bits", "Son wave 44100 Hz 16 bits", "Son wave 32000 Hz 16 bits"); the
// default sound extension follows the tick. The choice is stored with the sound panel's
// own commands, which are not built yet.
void MnuTypeSon_Click(int Index);

// The presses and releases of the mouse wheel over the editor's waveform: button, shift
// mask, position in twips.
class EvenementMolette : public QObject {
public:
    // Watches `surface`, which owns it.
    explicit EvenementMolette(QWidget* surface);
    std::function<void(int Button, int Shift, float X, float Y)> MouseDown;
    std::function<void(int Button, int Shift, float X, float Y)> MouseUp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
// The editor's source, made by the general initialisation.
extern QPointer<EvenementMolette> PvEventMouseWheelEditeur;
// The sound panel's handlers of that source. The waveform's wheel commands are not built
// yet: nothing happens.
void PvEventMouseWheelEditeur_MouseDown(int Button, int Shift, float X, float Y);
void PvEventMouseWheelEditeur_MouseUp(int Button, int Shift, float X, float Y);

} // namespace vl::mainwindow

#pragma once
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Shape.h"

#include <cstdint>

// The small pre-listening window: the title of the sound, play/stop, pause/resume and stop
// buttons, and a progress bar on which a click plays from the clicked point. It never keeps
// the keyboard focus: the user goes on working in the main window.
namespace vl::sound {

class FrmPlayer : public vl::ui::Form {
public:
    static FrmPlayer& instance();
    // A new run: the window is destroyed (tests).
    static void resetInstance();

    vl::ui::ControlArray<vl::ui::PictureBox> PicturePreEcoute;
    vl::ui::ControlArray<vl::ui::Label> LabelTitrePreEcoute;
    // Buttons 0 play/stop, 1 pause/resume, 2 stop; Tag "ON" while pressed.
    vl::ui::ControlArray<vl::ui::PictureBox> ImagePreEcoute;
    vl::ui::Shape ShapeProgressBarOut;
    vl::ui::Shape ShapeProgressBarIn;

    void Form_Load() override;
    void Form_QueryUnload(bool& Cancel, int UnloadMode) override;
    void Form_Unload(bool& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void ImagePreEcoute_Click(int Index);
    void PicturePreEcoute_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void Form_GotFocus();

    // Shows the played part of the sound as BarresPreEcoute holds it.
    void AfficherProgression();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    FrmPlayer();
    void InitGeneral();
};

// The current output can pre-listen: its DirectX control is set up or its PCX pipe allocated.
bool SortiePreEcouteUtilisable();

} // namespace vl::sound

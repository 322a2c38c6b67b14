#pragma once
#include <cstdint>
#include <vector>

namespace vl::ui {
class Form;
class Control;
} // namespace vl::ui

// The program's skin and the colours, fonts and borders of its windows.
namespace vl::core {

// One style's look: frame size, face colour and frame colour (Windows colour numbers).
struct StyleLook {
    const char* chemin;   // style path suffix, empty for no skin
    const char* couleurs; // colour-set file
    int32_t cadreLarge;
    int32_t couleurFace;
    int32_t couleurCadre;
};
// The style table, 0 to 20.
const StyleLook& StyleDeLook(int32_t style);

// Chooses the style (-1: from the registry), loads the skin, sets the look globals.
void InitGeneralLook(int32_t Style);
// Gives the controls of a window the colours, fonts and borders of the current style
// and of the general look colours.
void LookFenetre(vl::ui::Form& Feuille);

// The general look colours of item 15 of the look dialog while the settings window is
// loaded (the look dialog sets them); read from the settings file otherwise.
struct CouleursGenerales {
    int32_t texte = 0;
    int32_t fond = 0;
};

// The values of a new run, as start-up finds them.
struct LibLookState {
    CouleursGenerales PbCouleursLookDialogue;
};
extern LibLookState libLookState;

inline CouleursGenerales& PbCouleursLookDialogue = libLookState.PbCouleursLookDialogue;

} // namespace vl::core

#pragma once
#include "platform/ui/Control.h"
#include "platform/ui/ControlArray.h"

#include <QCursor>
#include <QString>
#include <QWidget>
#include <cstdint>

namespace vl::ui {
class ComboBox;
class Form;
} // namespace vl::ui

// Small services of every window: the hourglass, list searches, wider drop-down lists,
// the hand pointer, the modifier keys, the folder picker and the open-file filters.
namespace vl::core {

// The values of a new run, as start-up finds them.
struct LibPublicInterfaceState {
    // The modifier keys of the last key event reported (shift mask bits 1, 2 and 4).
    bool PbBShift = false;
    bool PbBCtrl = false;
    bool PbBAlt = false;
};
extern LibPublicInterfaceState libPublicInterfaceState;

inline bool& PbBShift = libPublicInterfaceState.PbBShift;
inline bool& PbBCtrl = libPublicInterfaceState.PbBCtrl;
inline bool& PbBAlt = libPublicInterfaceState.PbBAlt;

// The hourglass over a window; the pointer shows before the caller's long work starts.
void SablierOn(vl::ui::Form& Fenetre);
void SablierOff(vl::ui::Form& Fenetre);
// Selects the first item (from the top, case ignored) equal to the text, or beginning
// with it; answers its index, or -1. A control that is no list or combo: -1, error 5.
int32_t SelectItem(vl::ui::Control& Controle, const QString& Texte, bool Exact);
// Widens the drop-down list (code 0: one and a half times, 1: one and three quarters,
// 2, 3, 4: that many times); with a mode other than 0 the open list shows 30 items.
void ExpandCombo(vl::ui::ComboBox& Combo, int32_t Mode, int32_t CodeLargeur, QWidget* Conteneur = nullptr);
// The drop-down width ExpandCombo sets, in pixels, for a combo this many pixels wide.
int32_t LargeurListeDeroulante(int32_t LargeurPixels, int32_t CodeLargeur);

void trapSettingsPointer(const std::exception& e);
// Tool tip and, with Main, the hand pointer on one element (Index) or every element (-1).
template <class T>
void SettingsPointer(vl::ui::ControlArray<T>& Controles, const QString& ToolTip, const bool& Main,
                     const int16_t& Index)
{
    auto regle = [&](vl::ui::Control& c) {
        if (Main && c.widget())
            c.widget()->setCursor(Qt::PointingHandCursor);
        c.setToolTipText(ToolTip);
    };
    for (int i : Controles.indices()) {
        if (Index != -1 && i != Index)
            continue;
        try {
            regle(Controles[i]);
        } catch (const std::exception& e) {
            trapSettingsPointer(e); // the next element still gets its pointer
        }
    }
}

// The task bar and the desktop are the host's own: this platform leaves them alone.
void AfficherBarreDeTache(bool Afficher);
void AfficherBureau(bool Afficher);
void TouchesEnfoncees(int16_t Shift);

// The folder picker: the chosen folder with its trailing backslash (made when it is
// missing), or "*" when nothing was chosen.
QString FolderSelect(vl::ui::Form* Proprietaire, const QString& CheminDepart, const QString& Titre);

QString FormatsVideosAutorises(int16_t Mode);
QString FormatsSonsAutorises();

} // namespace vl::core

#pragma once
#include "platform/spread/SpreadSheet.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace vl::grids {

using vl::spread::Color;

// The look values that the grids read at every layout, under the names of the look
// window's controls that hold them. The look window keeps them up to date; until it is
// loaded they hold the look the program starts with.
struct ReglagesLook {
    QString ComboLookDivers0 = QStringLiteral("Tahoma");  // grid font
    QString TexteTaillePolice0 = QStringLiteral("10");    // grid font size
    Color ColorPickerFond14 = 0x6B2408;                   // selection background
    Color ColorPickerTexte14 = 0xFFFFFF;                  // selection text
    Color ColorPickerFond20 = 0xF5F2EE;                   // even rows
    Color ColorPickerTexte20 = 0x000000;
    Color ColorPickerFond21 = 0xFFFFFF;                   // odd rows
    Color ColorPickerTexte21 = 0x000000;
    Color ColorPickerFond22 = 0xE0E0E0;                   // area outside the cells
    int16_t CheckModeGrise = 0;                           // "Mode grisé", 1 when ticked
    // The week trees.
    QString ComboLookDivers2 = QStringLiteral("Tahoma");
    QString TexteTaillePolice2 = QStringLiteral("10");
    Color ColorPickerFond15 = 0xFFFFFF;
    Color ColorPickerTexte15 = 0x000000;
    // The ticks of the song list's column chooser `ListeMorceauxColVisibles`, one per
    // entry (129 once the look settings are read).
    std::vector<bool> ListeMorceauxColVisibles;
    // Element 0 of the settings window's `CheckVersionSon`: 1 when sound versions are
    // managed.
    int16_t CheckVersionSon0 = 0;
    // The back colour of the command bars (the system's button face until the look
    // window gives its own).
    Color ColorPickerFond16 = 0x8000000F;
    // `ColorPickerTexte` 23: the colour the template's running-order cells are painted with
    // when a new template empties them.
    Color ColorPickerTexte23 = 0xFFFFFF;
    // `CheckMusTabVisible`: one tick per music sub-tab, ticked when the sub-tab shows.
    std::vector<bool> CheckMusTabVisible = std::vector<bool>(26, true);
};

ReglagesLook& reglagesLook();
// The 129 entries of the column chooser with the ticks a new workstation starts with:
// code, title, version, durations, sound, artists, category, quota, deletion and dates.
std::vector<bool> colonnesVisiblesParDefaut();

// Readers of the settings the layouts name, from the windows that hold them.
QString NomStation(int index);   // entry index of the main window's station list, "" past its end
int NbStationsListe();           // entries of the station list
int StationCourante();           // its selected index + 1
QString TexteMusTypeJournee(int index);
QString TexteMusStrategie(int index);
int NbTexteMusStrategie();
QString TexteMusTranche(int index);
int NbTexteMusTranche();
QString TexteMusGroupeHorloge(int index);
int NbTexteMusGroupeHorloge();
QString TexteMusFCN(int index);
// The label of value `index` (0 to 4) of an attribute: 0 colour (`TexteMusCouleur`),
// 1 power (`TexteMusPuissance`), 2 style, 3 type, 4 tempo.
QString TexteMusAttribut(int attribut, int index);

// Colours: the system's inactive window border, and RGB as the grids take it.
inline constexpr Color kCouleurBordureInactive = 0x8000000B;
constexpr Color RGB(int r, int g, int b) { return Color(r) | (Color(g) << 8) | (Color(b) << 16); }

}  // namespace vl::grids

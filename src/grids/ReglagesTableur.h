#pragma once
#include "platform/spread/SpreadSheet.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace vl::grids {

using vl::spread::Color;

// The look values that the grids read at every layout, under the names of the look
// window's controls that hold them. The look window keeps them up to date; until it is
// loaded they hold the look the program starts with.
// A row of the song sheet that the look settings may hide: its caption, its item id as
// text, and whether it is shown (selected).
struct LigneVisible {
    QString Caption;
    QString Id;
    bool Selected = true;
};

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
    // The clock skeleton grid, its rows and the skeleton lines in general.
    QString ComboLookDivers3 = QStringLiteral("Tahoma");
    QString TexteTaillePolice3 = QStringLiteral("10");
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
    // The nine sound-version slots of the music settings: their names (blank when the slot
    // is not in use) and colours (0 when none is chosen).
    std::array<QString, 9> TexteVersionSon{};
    std::array<Color, 9> ColorPickerVersionsSon{};
    // The property sheets, pair by pair: 16 category captions (text) and the lines, the
    // category rows and the command bars (background); 17 items; 18 read-only items; 19 the
    // help pane.
    Color ColorPickerTexte16 = 11726847;  // 255, 239, 178
    Color ColorPickerFond16 = 12490355;   // 115, 150, 190
    Color ColorPickerTexte17 = 0;
    Color ColorPickerFond17 = 16777215;
    Color ColorPickerTexte18 = 0;
    Color ColorPickerFond18 = 13158600;   // 200, 200, 200
    Color ColorPickerTexte19 = 0;
    Color ColorPickerFond19 = 12490355;
    // "Cellule semaine 1": the background of the template's open running-order cells.
    Color ColorPickerTexte23 = 7303023;   // 111, 111, 111
    // "Masquer l'aide en bas": 1 ticked (the sheets hide their help pane), 0 not ticked.
    int16_t CheckPropertyGrid0 = 1;
    // `CheckMusTabVisible`: one tick per music sub-tab, ticked when the sub-tab shows.
    std::vector<bool> CheckMusTabVisible = std::vector<bool>(26, true);
    // `ListeMorceauxLigVisibles`: the song-sheet rows the user may hide; a row not selected
    // is hidden. Empty until the look settings list them: nothing is hidden.
    std::vector<LigneVisible> ListeMorceauxLigVisibles;
    // The other entries of the look window's colour pairs and font sizes, by entry number:
    // the skeleton's line kinds read them by number (0 music, 1 jingle, 2 liner, 3 feature,
    // 4 news, 5 voice track, 12 notes and free texts, 42 sponsor, 43 auto-promotion, 44 show,
    // 45 announcement, 46 column, 47 speech; sizes 4 music, 5 jingles, liners, sponsors and
    // promotions, 6 the other sound natures, 11 voice tracks, hooks, notes and free texts).
    std::map<int, Color> ColorPickerFond = {
        {0, 0xFFFFFF},  {1, 0xCCF2FF},  {2, 0xDAEFE2},  {3, 0xF7EBDD},  {4, 0xD6E4FC},
        {5, 0xF6E2ED},  {12, 0xF2F2F2}, {42, 0x99E6FF}, {43, 0xB4E0C6}, {44, 0xE6D9F2},
        {45, 0xD9F2F2}, {46, 0xF2E6D9}, {47, 0xE0E0FF}};
    std::map<int, Color> ColorPickerTexte = {{0, 0},  {1, 0},  {2, 0},  {3, 0},  {4, 0},  {5, 0}, {12, 0},
                                             {42, 0}, {43, 0}, {44, 0}, {45, 0}, {46, 0}, {47, 0}};
    std::map<int, QString> TexteTaillePolice = {{4, QStringLiteral("10")}, {5, QStringLiteral("10")},
                                                {6, QStringLiteral("10")}, {11, QStringLiteral("10")}};
};

// A look entry read by its number: back colour, text colour, and font size (the number its
// text begins with, 0 when none). The entries with a named field are read there; an entry
// the look does not hold reads 0.
Color CouleurFondLook(int entree);
Color CouleurTexteLook(int entree);
float TaillePoliceLook(int entree);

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
QString TexteMusSSCat(int index);
// The label of value `index` (0 to 4) of an attribute: 0 colour (`TexteMusCouleur`),
// 1 power (`TexteMusPuissance`), 2 style, 3 type, 4 tempo.
QString TexteMusAttribut(int attribut, int index);

// Colours: the system's inactive window border, and RGB as the grids take it.
inline constexpr Color kCouleurBordureInactive = 0x8000000B;
constexpr Color RGB(int r, int g, int b) { return Color(r) | (Color(g) << 8) | (Color(b) << 16); }

}  // namespace vl::grids

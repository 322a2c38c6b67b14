#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace vl::spread {
class Spread;
}

// The background conversion of sound files: the orders queued on the first sheet of the
// conversion grid are worked through one by one and moved to the sheet of converted files
// or to the sheet of failed conversions.
namespace vl::sound {

inline constexpr int kFeuilleAConvertir = 1;
inline constexpr int kFeuilleConvertis = 2;
inline constexpr int kFeuilleErreurs = 3;
inline constexpr int kNbColonnesConversion = 21;
// Column 2 holds the target file, or on the error sheet the explanation of the failure.
inline constexpr int kColSource = 1;
inline constexpr int kColCible = 2;
inline constexpr int kColTiming = 3;
// Columns 4 to 8 hold the five conversion parameters.
inline constexpr int kColParam1 = 4;

// A tool of a test that takes the converter's place. False with the reason when it fails.
// When none is set, every order goes through ConvertSon with its five parameters.
using Convertisseur = std::function<bool(const QString& Source, const QString& Cible, const QString& Timing,
                                         QString& Explication)>;
Convertisseur& convertisseur();

// The grid the orders are queued in; the main window's by default.
std::function<vl::spread::Spread&()>& grilleConversion();

// Rows of the current sheet up to the last one holding a text.
int NbLignesDonnees(const vl::spread::Spread& Grille);

// The notice shown when a run ends.
struct StructureNoticeConversion {
    bool Visible = false;
    QString Titre;
    QString Texte;
    bool Erreur = false;
};

// The values of a new run, as start-up finds them.
struct LibConversionState {
    std::array<StructureNoticeConversion, 1> PopupControlConvert{};
};
extern LibConversionState libConversionState;

inline auto& PopupControlConvert = libConversionState.PopupControlConvert;
void AfficherPopupConvert(int Index, const QString& Texte, bool Erreur);

// Works through the orders of the first sheet, yielding between orders, and ends with the
// notice of the number of conversions and errors. Orders not done stay on the first sheet,
// which is left current. Mode 0 is the run of the background timer.
void ConversionDesSons(int16_t Mode);

// Lays out the conversion queue's grid: the common look, then its three sheets (files to
// convert, files converted, conversion errors).
void InitGeneralTableurMusique_01_Morceau_03_Conversion();

} // namespace vl::sound

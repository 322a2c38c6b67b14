#pragma once
#include "core/forms/Lib_Resize_Controles.h"
#include "core/forms/TamponLigne.h"
#include "platform/spread/Spread.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <QString>
#include <cstdint>
#include <memory>

// The skeleton window "Squelette des horloges": up to 30 clock skeletons, one per sheet of
// its grid, each line a row. Its routines move a line between its record of file 30, the
// sheet's line buffer (TamponLigne) and its row, colour a row and give it its icon, write
// its duration cell, compute the timing of a sheet and lay the sheets out.
namespace vl::skeleton {

// The columns of a skeleton sheet. 1 to 11 show the line; the hidden ones carry the rest.
namespace col {
inline constexpr int Icone = 1, Timing = 2, Duree = 3, Nature1 = 4, Nature2 = 5, Pastille = 6, Libelle = 7,
                     OpenAir = 8, Live = 9, Recycling = 10, Bed = 11;
inline constexpr int TypeLigne = 20, SousType = 21, Code1 = 22, Code2 = 23, Code3 = 24, NoPeripherique = 25,
                     NoParametre = 26, TimingTexte = 27, Mode = 28, SujetAutorise = 29,
                     ArtistesAutorises = 51, SousCategorie = 60, BedOuiNon = 61, BedMorceau = 62,
                     BedTitre = 63, DureeMaxAttente = 69;
inline constexpr int NatureDuree = 70, DureeUtile = 71, DureeSecondes = 72, Coeff = 73, TimingSecondes = 74,
                     FromTiming = 75, CumulTiming = 76;
inline constexpr int ModeComblage = 80, MethodeComblage = 81, ChoixCategorieComblage = 82,
                     EcartMaximumSecondes = 83, EcartComplement = 84;
inline constexpr int Classe = 90, DureeEstimee = 91, IconeTiming = 92, TexteComblage = 93;
inline constexpr int Nombre = 93;
} // namespace col
inline constexpr int kNbLignesSheet = 300;

class FrmMusSquelette : public vl::ui::Form {
    // Made before the controls that show them.
    std::unique_ptr<vl::spread::Spread> grille_;
    std::unique_ptr<vl::spread::Spread> copie_;

public:
    // Loaded by the first opening of a clock and kept to the end of the run.
    static FrmMusSquelette& instance();
    ~FrmMusSquelette() override;

    // ---- Controls
    vl::spread::Spread& fpSpreadSquelette;
    // Hidden: the rows copied or cut, every hidden field with them.
    vl::spread::Spread& fpSpreadCopierCouper;
    // The clock's duration, one label per sheet (index = sheet - 1).
    vl::ui::ControlArray<vl::ui::Label> LabelDureeHorloge;

    // ---- Set-up and layout (FrmMusSquelette.cpp, FrmMusSquelette_Disposition.cpp)
    void Form_Load() override;
    void Form_Resize() override;
    void CreationDesObjets();
    void InitGeneralTableur(int16_t NoSheetMin, int16_t NoSheetMax);
    void InitGeneralTableurLargeurColonne(int16_t NoSheetMin, int16_t NoSheetMax);

    // ---- The line buffer and the record (FrmMusSquelette_Tampon.cpp)
    void ChargerSqueletteLigne_00_00_RAZ_Buffer(int16_t NoSheet);
    void ChargerSqueletteLigne_00_02_01_Record2Buffer(int16_t NoBase, int16_t NoStation, int16_t NoSheet,
                                                      int32_t NoLig);
    void ChargerSqueletteLigne_00_02_04_Buffer2Record(int16_t NoSheet, int32_t NoLig);

    // ---- The rows (FrmMusSquelette_Lignes.cpp)
    void ChargerSqueletteLigne_00_02_02_Buffer2Grid(int16_t NoSheet, int32_t NoLig);
    void ChargerSqueletteLigne_00_02_03_Grid2Buffer(int16_t NoSheet, int32_t NoLig);
    void ChargerSqueletteLigne_00_AfficherIcone(int32_t NoLig, int16_t NoSheet, int16_t NoIcone);
    void ChargerSqueletteLigne_00_ColorierLigne(int32_t NoLig, int16_t NoSheet);

    // ---- Durations and timing (FrmMusSquelette_Timing.cpp)
    void ChargerSqueletteLigne_90_Afficher_Duree(int16_t NoSheet, int32_t NoLig);
    void ChargerSqueletteResume_99_CalculerTiming(int16_t NoSheet);
    static int16_t ChargerSqueletteResume_99_DetermineNoIconeTiming(int32_t Secondes);
    static int32_t ChargerSqueletteLigne_00_Chaine2DureeEnSeconde(const QString& Texte);

private:
    FrmMusSquelette();
    vl::mainwindow::GrilleSurPage hoteSquelette_;
    vl::mainwindow::GrilleSurPage hoteCopierCouper_;
};

// The pictures of the rows' first column in the background form's picture lists: the 14
// timing pictures and the line icons up to 19 (a line without a duration of its own).
// Drawn once per run of the background form.
void PreparerImagesSquelette();

} // namespace vl::skeleton

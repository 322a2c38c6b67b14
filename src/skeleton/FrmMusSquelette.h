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

    // ---- Sound lines (FrmMusSquelette_Son.cpp)
    // The label of the line being shown or dropped: the palette's press leaves the pressed
    // item's text here, the sound-line display a sponsor's or promotion's label.
    QString LibelleLigneCourante;
    // A sound item of the palette described in the sheet's buffer (reads, never writes).
    void ChargerSqueletteLigne_00_01_Data_Son2Buffer(int16_t NoBase, int16_t NoStation, int16_t NoSheet,
                                                     int32_t NoLig, const QString& SongId,
                                                     const QString& ArtisteId, const QString& CategorieId,
                                                     const QString& SujetId, bool FlagVoiceTrack, bool FlagHook,
                                                     bool FlagSponsor, bool FlagPromo);
    // Completes the row of the sound line held in the buffer, by sub-type and code kind.
    void ChargerSqueletteLigne_01_Son(int16_t NoBase, int16_t NoStation, int32_t NoSheet, int32_t NoLig);
    void ChargerSqueletteLigne_01_Son_01_Categorie(int16_t NoBase, int16_t NoStation, int16_t NoSheet,
                                                   int32_t NoLig);
    void ChargerSqueletteLigne_01_Son_02_Artiste(int16_t NoBase, int16_t NoStation, int16_t NoSheet,
                                                 int32_t NoLig);
    void ChargerSqueletteLigne_01_Son_03_Sujet(int16_t NoBase, int16_t NoStation, int16_t NoSheet,
                                               int32_t NoLig);
    void ChargerSqueletteLigne_01_Son_04_Hook(int16_t NoSheet, int32_t NoLig);
    void ChargerSqueletteLigne_01_Son_05_Note(int16_t NoSheet, int32_t NoLig);
    void ChargerSqueletteLigne_01_Son_06_Texte(int16_t NoSheet, int32_t NoLig);
    void ChargerSqueletteLigne_01_Son_07_VT(int16_t NoSheet, int32_t NoLig);
    // The parts of a sound line's row that a property change rewrites.
    void ChargerSqueletteLigne_01_Son_08_Son(int16_t NoSheet, int32_t NoLig);
    void ChargerSqueletteLigne_01_Son_08_Son_Duree(int16_t NoSheet, int32_t NoLig);
    void ChargerSqueletteLigne_01_Son_08_Son_Texte(int16_t NoSheet, int32_t NoLig);
    // A web stream switched to a duration or to a fixed timing.
    void ChargerSqueletteLigne_01_Son_09_Flx_Duree(int16_t NoSheet, int32_t NoLig);
    void ChargerSqueletteLigne_01_Son_09_Flx_Timing(int16_t NoSheet, int32_t NoLig);
    // After a property of the line of row NoLig changed in the property sheet: the parts of
    // the row its kind (the buffer's TypeProprietes) shows, the re-timing, the sheet edited.
    void ProprieteLigneSonModifiee(int16_t NoSheet, int32_t NoLig);
    // Sponsor and auto-promotion lines.
    void ChargerSqueletteLigne_06_Spo(int16_t NoBase, int16_t NoStation, int16_t NoSheet, int32_t NoLig);
    void ChargerSqueletteLigne_06_Spo_Detail(int16_t NoSheet, int32_t NoLig);
    void ChargerSqueletteLigne_07_Pro(int16_t NoBase, int16_t NoStation, int16_t NoSheet, int32_t NoLig);
    void ChargerSqueletteLigne_07_Pro_Detail(int16_t NoSheet, int32_t NoLig);
    // Estimated length in seconds of a promotion line (the mean of its category's songs, 30
    // without any) and of a sponsor line (the mean of its entries' songs, 10 without any).
    int32_t DureePromo(int16_t NoBase, int16_t NoStation, const QString& CodePromo);
    int32_t DureeSponsor(int16_t NoBase, int16_t NoStation, const QString& CodeSponsor);

private:
    FrmMusSquelette();
    vl::mainwindow::GrilleSurPage hoteSquelette_;
    vl::mainwindow::GrilleSurPage hoteCopierCouper_;
};

// While one lives, DureePromo and DureeSponsor answer each (base, station, code) once and
// give the same answer again: one skeleton load or one drop asks each promotion and each
// sponsor once. Nested scopes share the outer one's answers; the last to end drops them.
class MemoireDureesSquelette {
public:
    MemoireDureesSquelette();
    ~MemoireDureesSquelette();
    MemoireDureesSquelette(const MemoireDureesSquelette&) = delete;
    MemoireDureesSquelette& operator=(const MemoireDureesSquelette&) = delete;
};

// The pictures of the rows' first column in the background form's picture lists: the 14
// timing pictures and the line icons up to 19 (a line without a duration of its own).
// Drawn once per run of the background form.
void PreparerImagesSquelette();

} // namespace vl::skeleton

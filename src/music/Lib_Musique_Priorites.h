#pragma once
#include "grids/StructuresData.h"
#include "settings/FrmSetup.h"

#include <QString>
#include <array>
#include <cstdint>

// The scheduling rules of the category and the subject shown, in memory, and the texts they
// are stored as in the data blocks of the category's and subject's coded-list records, where
// the outside music scheduler reads them. The texts are a stored format: every position and
// width counts.
namespace vl::music {

struct DelaiJourHeureMinute {
    int16_t Jour = 0;
    int16_t Heure = 0;
    int16_t Minute = 0;
    bool operator==(const DelaiJourHeureMinute&) const = default;
};

struct DelaiHeureMinute {
    int16_t Heure = 0;
    int16_t Minute = 0;
    bool operator==(const DelaiHeureMinute&) const = default;
};

// The five criteria of the link and affinity rules are always, in this order: 1 "Couleur",
// 2 "Puissance", 3 "Style", 4 "Type", 5 "Tempo".
inline constexpr int kNbCriteres = 5;
inline constexpr int kNbRegles = vl::settings::kNbRegles;
inline constexpr int kNbStrategies = 9;

// The rule parameters of one strategy of a category or subject.
struct StructurePriorites {
    // Rule r (1 to 75): 0 inactive, 1 inviolable, 2 to 99 may give way at that level.
    std::array<int16_t, kNbRegles + 1> Valeur{};
    int16_t PourcentagePile = 0;            // how much of the rotation stack is searched, 1 to 100
    DelaiJourHeureMinute SeparationMorceau;
    DelaiJourHeureMinute SeparationReserve; // kept and stored, shown nowhere
    DelaiJourHeureMinute SeparationArtiste;
    DelaiJourHeureMinute SeparationAlbum;
    DelaiJourHeureMinute SeparationTitre;
    // Separations of the programming orders that optimise durations or quotas; categories only.
    DelaiJourHeureMinute OptDureeMorceau;
    DelaiJourHeureMinute OptDureeArtiste;
    DelaiJourHeureMinute OptDureeAlbum;
    DelaiJourHeureMinute OptDureeTitre;
    DelaiHeureMinute VerifHierArtiste;
    DelaiHeureMinute VerifHierMorceau;
    DelaiHeureMinute VerifHierTitre;
    DelaiHeureMinute VerifJourAvantArtiste;
    DelaiHeureMinute VerifJourAvantMorceau;
    DelaiHeureMinute VerifJourAvantTitre;
    int16_t PassagesNombre = 0;
    DelaiHeureMinute PassagesApres;
    DelaiHeureMinute PassagesAvant;
    std::array<int16_t, kNbCriteres + 1> LiaisonMin{}; // by criterion 1 to 5, 3 to 15
    std::array<int16_t, kNbCriteres + 1> LiaisonMax{};
    // Affinite[c][a][b]: "O" when a title ending on value a of criterion c may be followed by
    // one starting on value b; indexes 1 to 5.
    std::array<std::array<std::array<char, kNbCriteres + 1>, kNbCriteres + 1>, kNbCriteres + 1> Affinite{};
    // The weekly verification, index i for day J-(i+2).
    std::array<int16_t, 6> VerifSemaineTitreHeure{};
    std::array<int16_t, 6> VerifSemaineTitreMinute{};
    std::array<int16_t, 6> VerifSemaineArtisteHeure{};
    std::array<int16_t, 6> VerifSemaineArtisteMinute{};
    std::array<int16_t, 6> VerifSemaineMorceauHeure{};
    std::array<int16_t, 6> VerifSemaineMorceauMinute{};
    bool operator==(const StructurePriorites&) const = default;
};

// The values of a new run, as start-up finds them.
struct LibMusiquePrioritesState {
    // The nine strategies (1 to 9) of the category and of the subject shown; never shared.
    std::array<StructurePriorites, kNbStrategies + 1> PbPrioritesCategorie{};
    std::array<StructurePriorites, kNbStrategies + 1> PbPrioritesSujet{};
    // The strategy both rule windows show, 1 to 9.
    int16_t PbINoStrategie = 1;
};
extern LibMusiquePrioritesState libMusiquePrioritesState;

inline auto& PbPrioritesCategorie = libMusiquePrioritesState.PbPrioritesCategorie;
inline auto& PbPrioritesSujet = libMusiquePrioritesState.PbPrioritesSujet;
inline int16_t& PbINoStrategie = libMusiquePrioritesState.PbINoStrategie;
inline auto& PrioritesCategorie = PbPrioritesCategorie;
inline auto& PrioritesSujet = PbPrioritesSujet;
inline int16_t& PbIStrategie = PbINoStrategie;

// The site's default value of each rule (1 to 75), the source of a new category's rules.
inline auto& PbIPrioriteDefaut = vl::settings::PbIPrioriteParDefaut;

// The category's programming settings per weekday (1 Monday to 7 Sunday) are those of the
// category's sheet record.
inline auto& PbIOrdreJourNormale = vl::grids::StructureDataCategorie.OrdreProgrammation;
inline auto& PbIOrdreJourDurees = vl::grids::StructureDataCategorie.OrdreOptDurees;
inline auto& PbIOrdreJourQuotas = vl::grids::StructureDataCategorie.OrdreOptQuotas;
inline auto& PbINbPassagesJour = vl::grids::StructureDataCategorie.NbPassagesJour;

// Every strategy of the category back to the defaults: the site's default rule values, the
// whole stack searched, no delay, links 3 to 15, every affinity allowed.
void SelectLigneMusMasterPrioritesCategorieRAZData();
// The same for the subject, whose rules all start inactive.
void SelectLigneMusMasterPrioritesSujetRAZData();

// The sections of the rule blocks, for the category (0) or the subject (1); any other kind
// gives the empty text. Sections 1, 2, 3, 6 and 7 go into the main block (positions 1, 661,
// 753, 933, 623), 4 and 5 into the companion block (1, 792), 8 and 9 into the category's
// third block (1, 218; the subject has none). A value outside its field is held to the
// nearest value the field can take, so that every section keeps its length.
QString ChaineParametresPriorites_1(int16_t Nature);
QString ChaineParametresPriorites_2(int16_t Nature);
QString ChaineParametresPriorites_3(int16_t Nature);
QString ChaineParametresPriorites_4(int16_t Nature);
QString ChaineParametresPriorites_5(int16_t Nature);
QString ChaineParametresPriorites_6(int16_t Nature);
QString ChaineParametresPriorites_7(int16_t Nature);
QString ChaineParametresPriorites_8(int16_t Nature);
QString ChaineParametresPriorites_9(int16_t Nature);

} // namespace vl::music

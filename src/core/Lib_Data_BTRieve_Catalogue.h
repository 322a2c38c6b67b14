#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The database catalogue: for every file number 0 to 60, what the file is called, whether
// each station has its own copy, and how the engine builds it (record length, page size,
// keys). Plain data with no dependency beyond Qt, so that the tools that create a base and
// the engine's own tests name and build files exactly as the program does.
namespace vl::core {

inline constexpr int kNbFichiersBTR = 61; // file numbers 0 to 60
inline constexpr int kNbSegmentsBTR = 8;  // key segments per catalogue entry
inline constexpr int kTailleCreationBTR = 160;

// Btrieve key flags used by the catalogue.
inline constexpr int32_t kCleDoublons = 1;
inline constexpr int32_t kCleModifiable = 2;
inline constexpr int32_t kCleBinaire = 4;
inline constexpr int32_t kCleSegmentee = 16;
inline constexpr int32_t kCleEtendue = 256;
inline constexpr int32_t kCleSansCasse = 1024;
inline constexpr int32_t kFichierCompression = 8;

struct CatalogueSegment {
    int32_t position = 0; // 1-based
    int32_t longueur = 0;
    int32_t drapeaux = 0;
};

struct CatalogueLigne {
    int16_t fichier = -1;
    const char* description = ""; // UTF-8
    const char* nom = "";         // seven characters, "ZERE" + three digits
    char parStation = ' ';        // 'O' one file per station, 'N' one per base
    char indicateur2 = ' ';
    int32_t longueurEnreg = 0;
    int32_t taillePage = 0;
    int32_t nbCles = 0;
    CatalogueSegment segments[kNbSegmentsBTR]{};
};

// Files 38, 39, 50 and 55 to 59 have no row; 51 and 52 are only filled into the program's
// catalogue when the G-Selector link is in use.
// clang-format off
inline constexpr std::array kCatalogueBTR = {
    CatalogueLigne{0, "Paramétrage", "ZERE000", 'N', 'N', 1000, 1024, 1, {{1, 10, 2}}},
    CatalogueLigne{1, "Commerciaux", "ZERE001", 'N', 'N', 300, 1024, 2, {{1, 8, 2}, {9, 10, 1027}}},
    CatalogueLigne{2, "Secteurs d'activité", "ZERE002", 'N', 'N', 100, 512, 2, {{1, 10, 2}, {11, 10, 1027}}},
    CatalogueLigne{3, "Clients", "ZERE003", 'N', 'N', 900, 1024, 2, {{1, 8, 2}, {9, 10, 1027}}},
    CatalogueLigne{4, "Produits", "ZERE004", 'N', 'N', 100, 512, 2, {{1, 10, 2}, {11, 10, 1027}}},
    CatalogueLigne{5, "Entêtes des contrats", "ZERE005", 'O', 'N', 150, 512, 4,
        {{1, 16, 2}, {3, 14, 2}, {11, 6, 2}, {40, 40, 1027}}},
    CatalogueLigne{6, "Entêtes des spots", "ZERE006", 'O', 'N', 400, 512, 2, {{1, 8, 2}, {9, 10, 1027}}},
    CatalogueLigne{7, "Dates de programmation des passages des spots", "ZERE007", 'O', 'N', 100, 512, 4,
        {{1, 21, 2}, {9, 13, 3}, {26, 10, 19}, {9, 13, 3}, {36, 21, 3}}},
    CatalogueLigne{8, "V 3.4 KWS", "ZERE008", 'N', 'N', 1000, 1024, 2, {{1, 15, 2}, {16, 16, 3}}},
    CatalogueLigne{9, "Paramétrage (Backup)", "ZERE009", 'N', 'N', 1000, 1024, 1, {{1, 10, 2}}},
    CatalogueLigne{10, "Publicité: Données programmées", "ZERE010", 'O', 'N', 400, 512, 1, {{1, 14, 2}}},
    CatalogueLigne{11, "Gestion des droits des utilisateurs", "ZERE011", 'N', 'N', 350, 1536, 1,
        {{1, 83, 2}}},
    CatalogueLigne{12, "Publicité: Système Tiers: Campagnes", "ZERE012", 'N', 'N', 300, 1536, 7,
        {{1, 18, 2}, {19, 50, 3}, {69, 8, 3}, {77, 8, 3}, {135, 1, 3}, {136, 7, 3}, {137, 6, 3}}},
    CatalogueLigne{13, "Publicité: Système Tiers: Spots", "ZERE013", 'N', 'N', 300, 1536, 5,
        {{1, 33, 2}, {49, 12, 3}, {1, 3, 19}, {34, 15, 3}, {1, 48, 3}, {170, 15, 3}}},
    CatalogueLigne{14, "Publicité: Système Tiers: Messages", "ZERE014", 'N', 'N', 300, 1536, 3,
        {{1, 18, 2}, {19, 1, 3}, {20, 9, 3}}},
    CatalogueLigne{15, "Publicité: Système Tiers: Produits", "ZERE015", 'N', 'N', 100, 1536, 2,
        {{1, 53, 2}, {54, 10, 3}}},
    CatalogueLigne{16, "Publicité: Système Tiers: Clients", "ZERE016", 'N', 'N', 100, 1536, 2,
        {{1, 53, 2}, {54, 8, 3}}},
    CatalogueLigne{17, "V 3.4 Planification", "ZERE017", 'O', 'N', 1000, 2048, 2, {{1, 14, 2}, {15, 8, 3}}},
    CatalogueLigne{18, "V 3.4 Log Pub", "ZERE018", 'O', 'N', 250, 512, 3,
        {{1, 14, 3}, {15, 16, 3}, {31, 16, 3}}},
    CatalogueLigne{19, "Télé: Système Tiers: NinSight", "ZERE019", 'N', 'N', 1000, 4096, 3,
        {{1, 8, 2}, {9, 10, 3}, {19, 50, 3}}},
    CatalogueLigne{20, "Artistes", "ZERE020", 'O', 'N', 300, 1024, 4,
        {{1, 5, 2}, {6, 10, 3}, {16, 20, 1027}, {46, 1, 19}, {16, 20, 3}}},
    CatalogueLigne{21, "Voix, Groupe, Sonorité, Catégorie, ...", "ZERE021", 'O', 'N', 980, 1024, 2,
        {{1, 10, 2}, {1, 5, 1043}, {11, 10, 1027}}},
    CatalogueLigne{22, "Morceaux", "ZERE022", 'O', 'N', 900, 2048, 6,
        {{1, 8, 2}, {9, 5, 3}, {19, 5, 3}, {64, 5, 3}, {69, 5, 3}, {24, 20, 1027}}},
    CatalogueLigne{23, "Piles de morceaux par sujet", "ZERE023", 'O', 'N', 100, 512, 3,
        {{1, 8, 3}, {9, 11, 3}, {9, 5, 19}, {51, 20, 1027}}},
    CatalogueLigne{24, "Piles de morceaux par catégorie", "ZERE024", 'O', 'N', 100, 512, 3,
        {{1, 8, 3}, {9, 11, 3}, {9, 5, 19}, {51, 20, 1027}}},
    CatalogueLigne{25, "Priorités", "ZERE025", 'O', 'N', 250, 512, 1, {{1, 10, 2}}},
    CatalogueLigne{26, "Table des morceaux pour le magnétophone", "ZERE026", 'O', 'N', 150, 512, 4,
        {{1, 8, 3}, {9, 19, 3}, {28, 14, 3}, {42, 39, 1027}}},
    CatalogueLigne{27, "Conducteur publicité", "ZERE027", 'O', 'N', 50, 512, 2, {{1, 14, 2}, {15, 8, 3}}},
    CatalogueLigne{28, "Evénements musicaux réellement diffusés", "ZERE028", 'O', 'N', 150, 512, 3,
        {{1, 16, 2}, {97, 8, 3}, {109, 14, 3}}},
    CatalogueLigne{29, "Morceaux (Clés complémentaires)", "ZERE029", 'O', 'N', 100, 512, 3,
        {{1, 18, 3}, {1, 10, 1043}, {19, 20, 1027}, {11, 8, 3}}},
    CatalogueLigne{30, "Squelette des horloges", "ZERE030", 'O', 'N', 250, 512, 1, {{1, 8, 2}}},
    CatalogueLigne{31, "Pointeurs de start, stop, loop, ...", "ZERE031", 'O', 'N', 50, 512, 1, {{1, 11, 2}}},
    CatalogueLigne{32, "Renseignements complémentaires sur les morceaux", "ZERE032", 'O', 'N', 250, 1024, 1,
        {{1, 10, 2}}},
    CatalogueLigne{33, "Historique des artistes et groupes programmés", "ZERE033", 'O', 'N', 100, 512, 3,
        {{1, 16, 2}, {17, 19, 3}, {36, 19, 3}}},
    CatalogueLigne{34, "Historique des morceaux programmés", "ZERE034", 'O', 'N', 200, 1024, 6,
        {{9, 14, 3}, {1, 22, 3}, {23, 54, 1027}, {77, 19, 3}, {96, 19, 3}, {115, 14, 3}}},
    CatalogueLigne{35, "Historique des événements programmés", "ZERE035", 'O', 'N', 400, 1024, 3,
        {{1, 19, 2}, {253, 6, 3}, {1, 10, 19}, {14, 6, 3}}},
    CatalogueLigne{36, "V 3.4 Sponsors des émissions", "ZERE036", 'O', 'N', 100, 512, 3,
        {{6, 5, 1026}, {1, 10, 1026}, {11, 8, 1027}}},
    CatalogueLigne{37, "V 3.4 Informations sur les sons", "ZERE037", 'N', 'N', 500, 1024, 3,
        {{1, 8, 2}, {9, 12, 3}, {21, 12, 3}}},
    // 38: no file
    // 39: no file
    CatalogueLigne{40, "V 3.4 Morceaux non diffusés", "ZERE040", 'O', 'N', 900, 1024, 2,
        {{1, 8, 3}, {9, 14, 3}}},
    CatalogueLigne{41, "V 3.4 Convert Entête", "ZERE041", 'N', 'N', 900, 2048, 3,
        {{1, 10, 2}, {11, 50, 1027}, {61, 14, 1027}}},
    CatalogueLigne{42, "V 3.4 Convert Détail", "ZERE042", 'N', 'N', 900, 2048, 1, {{1, 20, 2}}},
    CatalogueLigne{43, "V 3.4 Podcast: Emission", "ZERE043", 'O', 'N', 4000, 4096, 2,
        {{1, 8, 2}, {9, 60, 1027}}},
    CatalogueLigne{44, "V 3.4 Podcast: Articles des Emissions", "ZERE044", 'O', 'N', 4000, 4096, 3,
        {{1, 8, 2}, {9, 21, 3}, {30, 60, 1027}}},
    CatalogueLigne{45, "V 3.4 Podcast: Images des Emissions ou des Articles",
        "ZERE045", 'O', 'N', 4000, 4096, 1,
        {{1, 8, 2}}},
    CatalogueLigne{46, "V 3.4 Equivalence entre les morceaux", "ZERE046", 'N', 'N', 512, 1024, 1,
        {{1, 5, 2}}},
    CatalogueLigne{47, "V 3.4 Historique de Diffusion: Codes et Libellés", "ZERE047", 'O', 'O', 4082, 4096, 1,
        {{1, 11, 2}}},
    CatalogueLigne{48, "V 3.4 Table des titres", "ZERE048", 'O', 'N', 100, 512, 2,
        {{1, 8, 2}, {9, 43, 1027}}},
    CatalogueLigne{49, "V 3.4 Historique de Diffusion: Ecarts", "ZERE049", 'O', 'N', 450, 512, 1,
        {{1, 8, 2}}},
    // 50: no file
    CatalogueLigne{51, "V 2016 G-Selector: Songs / Links", "ZERE051", 'O', 'N', 3000, 3072, 3,
        {{1, 17, 2}, {18, 8, 3}, {26, 36, 3}}},
    CatalogueLigne{52, "V 2016 G-Selector: Equivalence VL / GS", "ZERE052", 'O', 'N', 150, 512, 3,
        {{1, 9, 3}, {10, 9, 3}, {99, 36, 3}}},
    CatalogueLigne{53, "V.2017 Player: Conducteur musical", "ZERE053", 'O', 'N', 500, 1024, 2,
        {{1, 16, 2}, {17, 8, 3}}},
    CatalogueLigne{54, "V.2017 Player: Historique théorique morceau et artiste",
        "ZERE054", 'O', 'N', 150, 512, 4,
        {{1, 16, 2}, {17, 20, 3}, {37, 17, 3}, {54, 17, 3}}},
    // 55: no file
    // 56: no file
    // 57: no file
    // 58: no file
    // 59: no file
    CatalogueLigne{60, "V.2018 Consolidation", "ZERE060", 'N', 'O', 250, 2048, 1, {{1, 10, 2}}},
};
// clang-format on

// The row of a file number, or nullptr for an empty slot or a number outside 0 to 60.
constexpr const CatalogueLigne* catalogueLigne(int fichier)
{
    for (const auto& l : kCatalogueBTR)
        if (l.fichier == fichier)
            return &l;
    return nullptr;
}

// Read from the row itself rather than through catalogueLigne: g++ 12 under its null
// sanitizer cannot compare the address of a constant with null at compile time, and the
// record types check their lengths against this at compile time.
constexpr int32_t catalogueLongueurEnreg(int fichier)
{
    for (const auto& l : kCatalogueBTR)
        if (l.fichier == fichier)
            return l.longueurEnreg;
    return 0;
}

// The checks every row must pass: keys counted by their last segment, segments inside the
// record, record within a page, a page size the engine knows, at most 7 keys and 8 segments,
// string keys only, and one duplicates/modifiable setting per key.
constexpr bool catalogueLigneValide(const CatalogueLigne& l)
{
    if (l.longueurEnreg <= 0 || l.longueurEnreg > l.taillePage)
        return false;
    const int32_t pages[] = {512, 1024, 1536, 2048, 3072, 4096};
    bool pageOk = false;
    for (int32_t p : pages)
        pageOk = pageOk || p == l.taillePage;
    if (!pageOk || l.nbCles < 1 || l.nbCles > 7)
        return false;
    int cles = 0;
    int segs = 0;
    int32_t flagsCle = -1;
    for (const auto& s : l.segments) {
        if (s.longueur == 0) {
            if (s.position != 0 || s.drapeaux != 0)
                return false;
            continue;
        }
        ++segs;
        if (s.position < 1 || s.position + s.longueur - 1 > l.longueurEnreg)
            return false;
        if (s.drapeaux & (kCleBinaire | kCleEtendue))
            return false;
        if (!(s.drapeaux & kCleModifiable))
            return false;
        const int32_t dm = s.drapeaux & (kCleDoublons | kCleModifiable);
        if (flagsCle >= 0 && dm != flagsCle)
            return false;
        flagsCle = (s.drapeaux & kCleSegmentee) ? dm : -1;
        if (!(s.drapeaux & kCleSegmentee))
            ++cles;
    }
    // A segmented last segment would leave its key open.
    return flagsCle < 0 && cles == l.nbCles && segs <= kNbSegmentsBTR;
}

constexpr bool catalogueValide()
{
    int precedent = -1;
    for (const auto& l : kCatalogueBTR) {
        if (l.fichier <= precedent || l.fichier >= kNbFichiersBTR)
            return false;
        precedent = l.fichier;
        if (!catalogueLigneValide(l))
            return false;
    }
    return true;
}
static_assert(catalogueValide(), "database catalogue");

// The file name of a catalogued file for a 0-based station index: the base name trimmed,
// ".bt6", and for a per-station file the station letter (A for index 0) in fifth place.
// Empty for an empty slot or a station index outside 0 to 9 on a per-station file.
QString catalogueNomFichier(int fichier, int indexStation);

// The 160-byte create buffer of the engine's create operation for a catalogued file
// (file definition, then nine key definitions, little-endian); all zeros for an
// empty slot.
std::array<uint8_t, kTailleCreationBTR> catalogueDefinitionCreation(int fichier, bool compression);

} // namespace vl::core

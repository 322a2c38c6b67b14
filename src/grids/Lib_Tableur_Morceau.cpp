// The song list grid: four sheets, the songs with their chosen columns, their sounds, their
// equivalents per station and their substitutes.
#include "core/Globals.h"
#include "grids/Lib_Tableur.h"
#include "grids/ReglagesTableur.h"
#include "grids/TableurOutils.h"

#include <cmath>

namespace vl::grids {

using namespace outils;

namespace {

const QString kProc = QStringLiteral("InitGeneralTableurMusique_01_Morceau");

// Header texts of sheet 1, by column; columns not listed get no header.
struct Entete {
    int premiere, derniere;
    const char* texte;
};
constexpr Entete kEntetesMorceau[] = {
    {1, 1, "Id"}, {2, 3, "Versions du son"}, {4, 5, "Titre"}, {6, 6, "Jeu"}, {7, 7, "Son"},
    {8, 8, "Versions du son"}, {16, 17, "Artiste(s)"}, {18, 19, "Catégorie"}, {20, 20, "Quota"},
    {21, 21, "Suppr."}, {22, 22, "Création"}, {23, 23, "Modification"}, {24, 24, "1ère Diff."},
    {25, 25, "Dern Diff."}, {26, 26, "Live"}, {27, 27, "Année"}, {28, 28, "Open Air"}, {29, 29, "Quota"},
    {30, 31, "Artiste"}, {32, 33, "Catégorie"}, {34, 34, "Sonorités"}, {35, 35, "Voix"},
    {36, 36, "Durée secondes"}, {37, 37, "Intro affichée"}, {38, 38, "Intro secondes"},
    {39, 42, "Durée théorique"}, {50, 50, "Validité Stations"}, {51, 51, "Validité Tranches"},
    {52, 52, "Validité Type"}, {53, 53, "Validité Deb"}, {54, 54, "Validité Fin"}, {55, 55, "Validité Sem"},
    {56, 56, "Fréquence"}, {57, 57, "Climat"}, {58, 58, "Nature"}, {59, 59, "Album"}, {60, 60, "Exclusion"},
    {61, 61, "Lot"}, {62, 62, "Début"}, {63, 63, "Fin"}, {64, 64, "Auteur"}, {65, 65, "Compositeur"},
    {66, 66, "Interprete"}, {67, 67, "Label"}, {68, 68, "Distributeur"}, {70, 70, "Couleur"},
    {71, 73, "Puissance"}, {74, 74, "Style"}, {75, 75, "Type"}, {76, 78, "Tempo"}, {79, 87, "Morceau Interdit"},
    {88, 88, "Live"}, {89, 89, "Open Air"}, {90, 90, "Quota"}, {91, 91, "Année"}, {92, 92, "Protégé"},
    {93, 93, "No Semaine Du Mois"}, {94, 94, "Loop"}, {96, 101, "Son"}, {102, 102, "Validité"},
    {112, 112, "Coefficient"}, {113, 113, "Nb Diff."}, {114, 114, "1ère Diffusion"}, {115, 115, "Création"},
    {116, 116, "Modification"}, {117, 117, "Entête"}, {118, 118, "Pied"}, {119, 119, "Sujet"},
    {120, 122, "Classification"}, {123, 124, "Association"}, {125, 125, "Internet"}, {126, 126, "Lib Export"},
    {127, 127, "URL"}, {128, 128, "Podcast"}, {130, 134, "N/A"}, {135, 135, "BPM"}, {136, 136, "Version"},
    {137, 139, "Diffusion"}, {140, 140, "Prog"}, {141, 141, "Fill"}, {142, 143, "Video"},
    {144, 145, "Scénario"}, {148, 151, "Morceau Protégé"}, {152, 153, "Web"}, {154, 159, "Orvana/Belvane"},
    {160, 161, "SystTiers"}, {162, 170, "Versions Son"}, {171, 174, "Diffusion"},
};

// What the grid reports for the current column when the fit sizes the columns beyond 21:
// the header's own need, a twentieth of it, never below half a unit, so that a shown
// column is wide enough for its header.
double mesureLargeur(Spread& g)
{
    g.setRow(0);
    const double m = std::max(0.5, g.MaxTextCellWidth() / 20.0);
    g.setRow(-1);
    return m;
}

void feuilleMorceau(Spread& g, int16_t Init, int16_t Fit)
{
    etape(kProc, [&] {
        g.setSheetName(QStringLiteral("Morceau"));
        g.setMaxCols(174);
        for (const Entete& e : kEntetesMorceau)
            for (int c = e.premiere; c <= e.derniere; ++c)
                entete(g, c, QString::fromUtf8(e.texte));
    });
    if (oui(Init)) {
        etape(kProc, [&] {
            g.setMaxRows(0);
            static constexpr std::pair<int, double> kLargeurs[] = {
                {1, 9}, {2, 2}, {3, 9}, {8, 9}, {4, 50}, {5, 20}, {6, 5}, {7, 3}, {16, 23}, {17, 20}, {18, 20},
                {19, 2}, {20, 10}, {21, 4}, {22, 10}, {23, 10}, {24, 10}, {25, 10}, {26, 5}, {27, 5}, {28, 5},
                {29, 5}, {113, 4}};
            for (auto [c, w] : kLargeurs)
                g.setColWidth(c, w);
        });
    }
    const int16_t versionSon = reglagesLook().CheckVersionSon0;
    etape(kProc, [&] {
        aligner(g, 1, HAlign::Left);
        caseACocher(g, 2);
        if (versionSon == 1)
            cacher(g, 2, false);
        else if (versionSon == 0)
            cacher(g, 2, true);
        cacher(g, 3);
        cacher(g, 8);
        aligner(g, 4, HAlign::Left);
        aligner(g, 5, HAlign::Left);
        aligner(g, 6, HAlign::Right);
        caseACocher(g, 7);
        for (int c = 9; c <= 15; ++c)
            cacher(g, c);
        for (int c = 16; c <= 18; ++c)
            aligner(g, c, HAlign::Left);
        aligner(g, 19, HAlign::Center);
        aligner(g, 20, HAlign::Left);
        caseACocher(g, 21);
        for (int c = 22; c <= 29; ++c)
            aligner(g, c, HAlign::Center);
        aligner(g, 113, HAlign::Right);
        nombre(g, 113);
        for (int c = 160; c <= 170; ++c)
            cacher(g, c);
    });
    if (!oui(Fit))
        return;
    etape(kProc, [&] {
        const ReglagesLook& look = reglagesLook();
        const bool setupCharge = vl::core::PbBFrmSetupCharge;
        const int nbEntrees = int(look.ListeMorceauxColVisibles.size());
        auto coche = [&](int e) { return e >= 0 && e < nbEntrees && look.ListeMorceauxColVisibles[size_t(e)]; };
        static constexpr int kRetrecis[] = {5, 16, 17, 18, 19};
        static constexpr double kDepart[] = {20, 23, 20, 20, 2};
        double largeurs[5];
        for (int i = 0; i < 5; ++i) {
            largeurs[i] = kDepart[i];
            g.setColWidth(kRetrecis[i], largeurs[i]);
        }
        for (int retrecissement = 0;;) {
            double somme = LargeurTwips(g, 0);
            int compteur = 0;
            bool cache1 = false;
            for (int c = 1; c <= g.MaxCols(); ++c) {
                colonne(g, c);
                bool cache = false;
                if (!setupCharge) {
                    cache = c > 21;
                } else if (c > nbEntrees) {
                    cache = true;
                } else if (c == 1) {
                    ++compteur;
                    cache = !coche(compteur - 1);
                    cache1 = cache;
                } else if (c == 2) {
                    if (versionSon == 0)
                        cache = true;
                    else if (versionSon == 1)
                        cache = !coche(compteur - 1);
                    else
                        cache = cache1;
                } else if (c == 3 || (c >= 8 && c <= 15)) {
                    cache = true;
                } else {
                    ++compteur;
                    cache = !coche(compteur - 1);
                }
                if (c > 21)
                    g.setColWidth(c, mesureLargeur(g) * (c == 113 ? 15 : 20));
                colonne(g, c);
                g.setColHidden(cache);
                if (!cache && c != 4)
                    somme += LargeurTwips(g, c);
            }
            const double titre = LargeurLibre(g, somme) / 120.0;
            if (titre >= 20) {
                g.setColWidth(4, titre);
                break;
            }
            if (++retrecissement >= 5)
                break;
            for (int i = 0; i < 5; ++i) {
                largeurs[i] *= 0.9;
                g.setColWidth(kRetrecis[i], largeurs[i]);
            }
        }
        for (int c = 22; c <= 25; ++c)
            g.setColWidth(c, 10);
        for (int c = 26; c <= 29; ++c)
            g.setColWidth(c, 5);
    });
}

void feuilleSon(Spread& g, int16_t Sheet, int16_t Init, int16_t Fit)
{
    int t4 = 0, t5 = 0;
    etape(kProc, [&] {
        g.setSheet(1);
        t4 = LargeurTwips(g, 4);
        t5 = LargeurTwips(g, 5);
        g.setSheet(Sheet);
    });
    etape(kProc, [&] {
        g.setSheetName(QStringLiteral("Son"));
        g.setMaxCols(8);
        static const char* kEntetes[] = {"Id", "Titre", "Titre", "Jeu", "Durée son", "Date Modification",
                                         "Date Création", "Fichier son"};
        for (int c = 1; c <= 8; ++c)
            entete(g, c, QString::fromUtf8(kEntetes[c - 1]));
    });
    if (oui(Init))
        etape(kProc, [&] {
            g.setMaxRows(0);
            static constexpr double kLargeurs[] = {9, 30, 20, 5, 8, 15, 15, 30};
            for (int c = 1; c <= 8; ++c)
                g.setColWidth(c, kLargeurs[c - 1]);
        });
    etape(kProc, [&] {
        for (int c = 1; c <= 3; ++c)
            aligner(g, c, HAlign::Left);
        aligner(g, 4, HAlign::Right);
        aligner(g, 5, HAlign::Right);
        nombre(g, 5);
        aligner(g, 6, HAlign::Center);
        aligner(g, 7, HAlign::Center);
        aligner(g, 8, HAlign::Left);
    });
    if (oui(Fit))
        etape(kProc, [&] {
            double somme = LargeurTwips(g, 0) + t4 + t5;
            for (int c = 1; c <= g.MaxCols(); ++c)
                if (c != 2 && c != 3 && c != 8)
                    somme += LargeurTwips(g, c);
            const double w = LargeurLibre(g, somme) / 120.0;
            if (w > 0) {
                g.setColWidth(2, t4 / 120.0);
                g.setColWidth(3, t5 / 120.0);
                g.setColWidth(8, w);
            }
        });
}

void feuilleEquivalence(Spread& g, int16_t Init, int16_t Fit)
{
    int nbStations = 0;
    etape(kProc, [&] {
        g.setSheetName(QStringLiteral("Equivalence"));
        g.setMaxCols(21);
        nbStations = NbStationsListe();
    });
    if (oui(Init))
        etape(kProc, [&] {
            g.setMaxRows(0);
            entete(g, 1, QStringLiteral("Id"));
            entete(g, 2, QStringLiteral("Titre"));
            g.setColWidth(1, 9);
            g.setColWidth(2, 40);
            for (int i = 0; i < nbStations && i + 3 <= 21; ++i)
                entete(g, i + 3, NomStation(i));
            for (int c = nbStations + 3; c <= 21; ++c)
                entete(g, c, QString());
        });
    if (oui(Fit))
        etape(kProc, [&] {
            const double somme = LargeurTwips(g, 0) + LargeurTwips(g, 1) + LargeurTwips(g, 2);
            const int32_t libre = LargeurLibre(g, somme);
            double w = nbStations > 0 ? libre / 120.0 / nbStations : 0.0;
            if (w > 0) {
                w = std::max(w, 40.0);
                for (int c = 3; c <= nbStations + 2 && c <= 21; ++c)
                    g.setColWidth(c, w);
            }
            for (int c = nbStations + 3; c <= 21; ++c)
                cacher(g, c);
        });
}

void feuilleSubstitution(Spread& g, int16_t Init, int16_t Fit)
{
    etape(kProc, [&] {
        g.setSheetName(QStringLiteral("Substitution"));
        g.setMaxCols(199);
        for (int c = 1; c <= 100; ++c)
            entete(g, c, QStringLiteral("Song ") + (c < 10 ? QStringLiteral("0") : QString()) + QString::number(c));
        for (int c = 101; c <= 199; ++c)
            entete(g, c, QString());
    });
    if (oui(Init))
        etape(kProc, [&] { g.setMaxRows(0); });
    if (oui(Fit))
        etape(kProc, [&] {
            for (int c = 1; c <= 100; ++c)
                g.setColWidth(c, 20);
            for (int c = 101; c <= 199; ++c)
                cacher(g, c);
        });
}

}  // namespace

void InitGeneralTableurMusique_01_Morceau(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    Spread* pg = nullptr;
    etape(kProc, [&] {
        pg = &Grilles::instance().fpSpreadMusique(NoTableur);
        pg->setSheet(Sheet);
    });
    if (!pg)
        return;
    Spread& g = *pg;
    etape(kProc, [&] { g.setReDraw(false); });
    switch (Sheet) {
    case 1: feuilleMorceau(g, Init, Fit); break;
    case 2: feuilleSon(g, Sheet, Init, Fit); break;
    case 3: feuilleEquivalence(g, Init, Fit); break;
    case 4: feuilleSubstitution(g, Init, Fit); break;
    default: break;
    }
    etape(kProc, [&] { g.setReDraw(true); });
}

}  // namespace vl::grids

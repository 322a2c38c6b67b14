// The list grids of the music tab's records: artists, categories and subjects, clocks,
// exclusions, the coded reference lists, podcasts, banks, sponsorings, scheduler links and
// auto-promotions.
#include "grids/Lib_Tableur.h"
#include "grids/ReglagesTableur.h"
#include "grids/TableurOutils.h"

#include <initializer_list>

namespace vl::grids {

using namespace outils;

namespace {

Spread* prendre(const QString& proc, int16_t NoTableur, int16_t Sheet)
{
    Spread* g = nullptr;
    etape(proc, [&] {
        g = &Grilles::instance().fpSpreadMusique(NoTableur);
        g->setSheet(Sheet);
    });
    return g;
}

void entetes(Spread& g, std::initializer_list<std::pair<int, const char*>> liste)
{
    for (auto [c, t] : liste)
        entete(g, c, QString::fromUtf8(t));
}

void largeurs(Spread& g, std::initializer_list<std::pair<int, double>> liste)
{
    for (auto [c, w] : liste)
        g.setColWidth(c, w);
}

// The common fit: the columns named are summed with the row-header column, and each
// sharing column gets its share of the free width at 120 twips a unit.
void partager(Spread& g, std::initializer_list<int> sommees, std::initializer_list<int> partageuses,
              int32_t minimum = 0)
{
    double somme = LargeurTwips(g, 0);
    for (int c : sommees)
        somme += LargeurTwips(g, c);
    const double w = LargeurLibre(g, somme, minimum) / 120.0 / double(partageuses.size());
    for (int c : partageuses)
        g.setColWidth(c, w);
}

// ---- Categories and subjects ------------------------------------------------------------

void categorieOuSujet(bool categorie, int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    const QString proc = categorie ? QStringLiteral("InitGeneralTableurMusique_03_Categorie")
                                   : QStringLiteral("InitGeneralTableurMusique_03_Sujet");
    if (Spread* pg = prendre(proc, NoTableur, Sheet)) {
        Spread& g = *pg;
        etape(proc, [&] { g.setReDraw(false); });
        const int nbCols = categorie ? 43 : 9;
        const int premiereCachee = categorie ? 30 : 7;
        etape(proc, [&] {
            g.setMaxCols(nbCols);
            if (categorie) {
                entetes(g, {{1, "Id"}, {2, "Catégorie"}, {3, "Actif"}});
                for (int c = 4; c <= 10; ++c)
                    entete(g, c, QStringLiteral("Ordre de programmation"));
                for (int c = 11; c <= 18; ++c)
                    entete(g, c, QStringLiteral("Programmation: Opt. des durées"));
                for (int c = 19; c <= 26; ++c)
                    entete(g, c, QStringLiteral("Programmation: Opt. des quotas"));
                for (int c = 33; c <= 39; ++c)
                    entete(g, c, QStringLiteral("Nb Passage/Jour"));
                entetes(g, {{27, "Couleur"}, {28, "Nb"}, {29, "Durée"}, {30, "Durée"}, {40, "Filler1"},
                            {41, "Filler2"}, {42, "Filler3"}});
            } else {
                entetes(g, {{1, "Id"}, {2, "Sujet"}, {3, "Actif"}, {4, "Couleur"}, {5, "Nb"}, {6, "Durée"},
                            {7, "Durée"}, {8, "Filler1"}, {9, "Filler2"}});
            }
        });
        if (oui(Init))
            etape(proc, [&] {
                g.setMaxRows(0);
                if (categorie) {
                    largeurs(g, {{1, 6}, {2, 50}, {3, 4}, {11, 4}, {19, 4}, {27, 4}, {28, 4}, {29, 5}, {30, 10},
                                 {40, 100}, {41, 100}, {42, 100}});
                    for (int c : {4, 12, 20, 33})
                        for (int d = 0; d < 7; ++d)
                            g.setColWidth(c + d, 3);
                } else {
                    largeurs(g, {{1, 6}, {2, 50}, {3, 4}, {4, 4}, {5, 4}, {6, 5}, {7, 10}, {8, 100}, {9, 100}});
                }
            });
        etape(proc, [&] {
            aligner(g, 1, HAlign::Left);
            aligner(g, 2, HAlign::Left);
            caseACocher(g, 3);
            if (categorie) {
                for (int c : {4, 12, 20, 33})
                    for (int d = 0; d < 7; ++d)
                        nombre(g, c + d);
                for (int c : {11, 19, 31, 32, 43})
                    caseACocher(g, c);
                aligner(g, 27, HAlign::Left);
                nombre(g, 28);
                aligner(g, 29, HAlign::Right);
                aligner(g, 30, HAlign::Right);
            } else {
                aligner(g, 4, HAlign::Left);
                nombre(g, 5);
                aligner(g, 6, HAlign::Right);
                aligner(g, 7, HAlign::Right);
            }
        });
        if (oui(Fit))
            etape(proc, [&] {
                double somme = LargeurTwips(g, 0);
                for (int c = 1; c <= g.MaxCols(); ++c) {
                    if (c >= premiereCachee)
                        cacher(g, c);
                    else if (c != 2)
                        somme += LargeurTwips(g, c);
                }
                g.setColWidth(2, LargeurLibre(g, somme, categorie ? 3000 : 0) / 120.0);
            });
        etape(proc, [&] { g.setReDraw(true); });
    }
    InitGeneralTableurMusique_Detail(NoTableur, Sheet, Init, Fit);
}

// ---- The coded reference lists ---------------------------------------------------------

enum class Famille { Coloree, Groupe, Album, Simple };

void listeCodee(const QString& proc, Famille famille, int16_t NoTableur, int16_t Sheet, int16_t Init,
                int16_t Fit, const std::function<QString()>& libelle)
{
    if (Spread* pg = prendre(proc, NoTableur, Sheet)) {
        Spread& g = *pg;
        const int nbCols = famille == Famille::Coloree ? 167 : famille == Famille::Groupe ? 30
                                                                   : famille == Famille::Album ? 4 : 3;
        etape(proc, [&] { g.setMaxCols(nbCols); });
        etape(proc, [&] {
            entete(g, 1, QStringLiteral("Id"));
            entete(g, 2, libelle());
        });
        etape(proc, [&] {
            if (famille == Famille::Coloree) {
                entetes(g, {{3, "Couleur"}, {4, "Visible"}, {5, "Suppr."}});
            } else {
                entete(g, 3, QStringLiteral("Suppr."));
                if (famille == Famille::Album)
                    entete(g, 4, QStringLiteral("SysTiers"));
            }
        });
        if (oui(Init))
            etape(proc, [&] {
                g.setMaxRows(0);
                if (famille == Famille::Coloree)
                    largeurs(g, {{1, 6}, {2, 50}, {3, 5}, {4, 5}, {5, 4}});
                else
                    largeurs(g, {{1, 6}, {2, 50}, {3, 4}});
            });
        etape(proc, [&] {
            aligner(g, 1, HAlign::Left);
            aligner(g, 2, HAlign::Left);
            if (famille == Famille::Coloree) {
                aligner(g, 3, HAlign::Left);
                caseACocher(g, 4);
                caseACocher(g, 5);
            } else {
                caseACocher(g, 3);
            }
        });
        etape(proc, [&] {
            const int premiereCachee = famille == Famille::Coloree ? 6 : 4;
            for (int c = premiereCachee; c <= g.MaxCols(); ++c)
                cacher(g, c);
        });
        if (oui(Fit))
            etape(proc, [&] {
                if (famille == Famille::Coloree)
                    partager(g, {1, 3, 4, 5}, {2});
                else
                    partager(g, {1, 3}, {2});
            });
    }
    InitGeneralTableurMusique_Detail(NoTableur, Sheet, Init, Fit);
}

std::function<QString()> fixe(const char* texte)
{
    return [texte] { return QString::fromUtf8(texte); };
}

}  // namespace

// ---- Artists ------------------------------------------------------------------------------

void InitGeneralTableurMusique_02_Artiste(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_02_Artiste");
    if (Spread* pg = prendre(proc, NoTableur, Sheet)) {
        Spread& g = *pg;
        etape(proc, [&] { g.setReDraw(false); });
        etape(proc, [&] {
            g.setMaxCols(63);
            entetes(g, {{1, "Id"}, {2, "Libellé Tri"}, {3, "Artiste"}, {4, "Libellé Export"}, {5, "Nb"},
                        {6, "Durée"}, {7, "Music-Story"}, {8, "Suppr."}});
        });
        if (oui(Init))
            etape(proc, [&] {
                g.setMaxRows(0);
                largeurs(g, {{1, 6}, {2, 10}, {3, 50}, {4, 30}, {5, 4}, {6, 5}, {7, 10}, {8, 4}});
            });
        etape(proc, [&] {
            for (int c = 1; c <= 4; ++c)
                aligner(g, c, HAlign::Left);
            nombre(g, 5);
            aligner(g, 6, HAlign::Right);
            nombre(g, 7);
            caseACocher(g, 8);
        });
        if (oui(Fit))
            etape(proc, [&] {
                double somme = LargeurTwips(g, 0);
                for (int c = 1; c <= g.MaxCols(); ++c) {
                    if (c > 8)
                        cacher(g, c);
                    else if (c != 3)
                        somme += LargeurTwips(g, c);
                }
                g.setColWidth(3, LargeurLibre(g, somme) / 120.0);
            });
        etape(proc, [&] { g.setReDraw(true); });
    }
    InitGeneralTableurMusique_Detail(NoTableur, Sheet, Init, Fit);
}

void InitGeneralTableurMusique_03_Categorie(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    categorieOuSujet(true, NoTableur, Sheet, Init, Fit);
}

void InitGeneralTableurMusique_03_Sujet(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    categorieOuSujet(false, NoTableur, Sheet, Init, Fit);
}

// ---- Clocks ---------------------------------------------------------------------------------

void InitGeneralTableurMusique_04_Horloge(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_04_Horloge");
    Spread* pg = prendre(proc, NoTableur, Sheet);
    if (!pg)
        return;
    Spread& g = *pg;
    etape(proc, [&] {
        g.setMaxCols(12);
        entetes(g, {{1, "Id"}, {2, "Horloge"}, {3, "Nature"}, {4, "Nature"}, {5, "Actif"}, {6, "Groupe"},
                    {7, "Groupe"}, {8, "Couleur"}, {9, "Suppr."}, {10, "Position"}, {11, "Couleur"},
                    {12, "Stations"}});
    });
    if (oui(Init))
        etape(proc, [&] {
            g.setMaxRows(0);
            static constexpr double kLargeurs[] = {6, 50, 4, 7, 4, 4, 15, 6, 4, 4, 6, 10};
            for (int c = 1; c <= 12; ++c)
                g.setColWidth(c, kLargeurs[c - 1]);
        });
    etape(proc, [&] {
        aligner(g, 1, HAlign::Left);
        aligner(g, 2, HAlign::Left);
        cacher(g, 3);
        aligner(g, 4, HAlign::Left);
        caseACocher(g, 5);
        cacher(g, 6);
        aligner(g, 7, HAlign::Left);
        aligner(g, 8, HAlign::Left);
        caseACocher(g, 9);
        for (int c = 10; c <= 12; ++c)
            cacher(g, c);
    });
    if (oui(Fit))
        etape(proc, [&] {
            double somme = LargeurTwips(g, 0);
            for (int c = 1; c <= g.MaxCols(); ++c)
                if (c != 2 && c < 10)
                    somme += LargeurTwips(g, c);
            g.setColWidth(2, LargeurLibre(g, somme) / 120.0);
        });
}

// ---- Exclusions ----------------------------------------------------------------------------

void InitGeneralTableurMusique_06_Exclusion(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_06_Exclusion");
    if (Spread* pg = prendre(proc, NoTableur, Sheet)) {
        Spread& g = *pg;
        etape(proc, [&] {
            g.setMaxCols(5);
            entetes(g, {{1, "Id"}, {2, "Exclusion"}, {3, "Suppr."}, {4, "Chaine"}, {5, "SystTiers"}});
        });
        if (oui(Init))
            etape(proc, [&] {
                g.setMaxRows(0);
                largeurs(g, {{1, 6}, {2, 50}, {3, 4}, {4, 100}});
            });
        etape(proc, [&] {
            aligner(g, 1, HAlign::Left);
            aligner(g, 2, HAlign::Left);
            caseACocher(g, 3);
            cacher(g, 4);
            cacher(g, 5);
        });
        if (oui(Fit))
            etape(proc, [&] { partager(g, {1, 3}, {2}); });
    }
    InitGeneralTableurMusique_Detail(NoTableur, Sheet, Init, Fit);
}

void InitGeneralTableurMusique_06_Exclusion_Detail(const QString& Heures, int16_t Init)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_06_Exclusion_Detail");
    Spread& g = Grilles::instance().fpSpreadExclusion();
    etape(proc, [&] {
        g.setSheet(1);
        g.setReDraw(false);
    });
    etape(proc, [&] {
        g.setMaxCols(7);
        entetes(g, {{1, "Lun"}, {2, "Mar"}, {3, "Mer"}, {4, "Jeu"}, {5, "Ven"}, {6, "Sam"}, {7, "Dim"}});
    });
    if (oui(Init)) {
        etape(proc, [&] {
            g.setMaxRows(24);
            g.setColWidth(0, 4);
            for (int h = 0; h < 24; ++h)
                g.SetText(0, h + 1, QStringLiteral("%1H").arg(h, 2, 10, QLatin1Char('0')));
            for (int c = 1; c <= 7; ++c) {
                g.setColWidth(c, 4.9);
                caseACocher(g, c);
            }
        });
    } else {
        etape(proc, [&] {
            int position = 0;
            for (int d = 1; d <= 7; ++d)
                for (int h = 0; h < 24; ++h) {
                    ++position;
                    const QChar ch = position <= Heures.size() ? Heures.at(position - 1) : QChar();
                    g.SetText(d, h + 1, (ch == u'O' || ch == u'o') ? QStringLiteral("1") : QStringLiteral("0"));
                }
        });
    }
    etape(proc, [&] { g.setReDraw(true); });
}

// ---- The coded reference lists --------------------------------------------------------------

#define VL_LISTE_CODEE(Nom, FamilleListe, Libelle)                                                   \
    void Nom(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)                             \
    {                                                                                                 \
        listeCodee(QStringLiteral(#Nom), Famille::FamilleListe, NoTableur, Sheet, Init, Fit, Libelle); \
    }

VL_LISTE_CODEE(InitGeneralTableurMusique_07_Groupe, Groupe, fixe("Groupe"))
VL_LISTE_CODEE(InitGeneralTableurMusique_08_Sonorite, Coloree, fixe("Sonorité"))
VL_LISTE_CODEE(InitGeneralTableurMusique_09_Voix, Coloree, fixe("Voix"))
VL_LISTE_CODEE(InitGeneralTableurMusique_10_Frequence, Coloree, [] { return TexteMusFCN(0); })
VL_LISTE_CODEE(InitGeneralTableurMusique_11_Climat, Coloree, [] { return TexteMusFCN(1); })
VL_LISTE_CODEE(InitGeneralTableurMusique_12_Nature, Coloree, [] { return TexteMusFCN(2); })
VL_LISTE_CODEE(InitGeneralTableurMusique_13_Album, Album, fixe("Album"))
VL_LISTE_CODEE(InitGeneralTableurMusique_14_Lot, Simple, fixe("Lot"))
VL_LISTE_CODEE(InitGeneralTableurMusique_15_Debut, Simple, fixe("Début"))
VL_LISTE_CODEE(InitGeneralTableurMusique_16_Fin, Simple, fixe("Fin"))
VL_LISTE_CODEE(InitGeneralTableurMusique_17_Auteur, Simple, fixe("Auteur"))
VL_LISTE_CODEE(InitGeneralTableurMusique_18_Compositeur, Simple, fixe("Compositeur"))
VL_LISTE_CODEE(InitGeneralTableurMusique_19_Interprete, Simple, fixe("Interprète"))
VL_LISTE_CODEE(InitGeneralTableurMusique_20_Label, Simple, fixe("Label"))
VL_LISTE_CODEE(InitGeneralTableurMusique_21_Distributeur, Simple, fixe("Distributeur"))

#undef VL_LISTE_CODEE

// ---- Podcasts, banks, sponsorings, scheduler links, auto-promotions --------------------------

void InitGeneralTableurMusique_22_Podcast(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_22_Podcast");
    if (Spread* pg = prendre(proc, NoTableur, Sheet)) {
        Spread& g = *pg;
        etape(proc, [&] {
            g.setMaxCols(33);
            entetes(g, {{1, "Id"}, {2, "Emission"}, {3, "Sujet"}, {4, "Catégorie"}, {5, "Actif"}, {6, "Suppr."},
                        {7, "Stations"}, {8, "WebMaster"}, {9, "CopyRight"}, {10, "Editeur"}, {11, "Journaliste"},
                        {12, "Serveur"}, {13, "Port"}, {14, "User"}, {15, "PW"}, {16, "Cnx Active"},
                        {17, "Nb Retry"}, {18, "Time Out"}, {19, "Cnx Secure"}, {20, "Dossier"}, {21, "Lien"},
                        {22, "Image"}, {23, "Image"}, {24, "XML Type"}, {25, "Fichier XML"},
                        {26, "Fichier FTP"}, {27, "FXIFS"}, {30, "Type de transfert"}, {31, "Nature"},
                        {33, "Description"}});
        });
        if (oui(Init))
            etape(proc, [&] {
                g.setMaxRows(0);
                largeurs(g, {{1, 9}, {2, 50}, {3, 30}, {4, 30}, {5, 4}, {6, 4}});
            });
        etape(proc, [&] {
            for (int c = 1; c <= 4; ++c)
                aligner(g, c, HAlign::Left);
            for (int c : {5, 6, 16, 19})
                caseACocher(g, c);
        });
        if (oui(Fit))
            etape(proc, [&] {
                for (int c = 7; c <= g.MaxCols(); ++c)
                    cacher(g, c);
                partager(g, {1, 3, 4, 5, 6}, {2});
            });
    }
    InitGeneralTableurMusique_Detail(NoTableur, Sheet, Init, Fit);
}

void InitGeneralTableurMusique_23_Banque(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_23_Banque");
    if (Spread* pg = prendre(proc, NoTableur, Sheet)) {
        Spread& g = *pg;
        etape(proc, [&] {
            g.setMaxCols(2);
            entetes(g, {{1, "Id"}, {2, "Banque"}});
        });
        if (oui(Init))
            etape(proc, [&] {
                g.setMaxRows(0);
                largeurs(g, {{1, 6}, {2, 50}});
            });
        etape(proc, [&] {
            aligner(g, 1, HAlign::Left);
            aligner(g, 2, HAlign::Left);
        });
        if (oui(Fit))
            etape(proc, [&] {
                double somme = LargeurTwips(g, 0);
                for (int c = 1; c <= g.MaxCols(); ++c)
                    if (c != 2)
                        somme += LargeurTwips(g, c);
                g.setColWidth(2, LargeurLibre(g, somme) / 120.0);
            });
    }
    InitGeneralTableurMusique_Detail(NoTableur, Sheet, Init, Fit);
}

void InitGeneralTableurMusique_24_Sponsoring(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_24_Sponsoring");
    if (Spread* pg = prendre(proc, NoTableur, Sheet)) {
        Spread& g = *pg;
        etape(proc, [&] {
            g.setMaxCols(9);
            entetes(g, {{1, "Id"}, {2, "Libellé"}, {3, "Morceau par défaut"}, {4, "Morceau par défaut"},
                        {5, "Catégorie par défaut"}, {6, "Actif"}});
        });
        if (oui(Init))
            etape(proc, [&] {
                g.setMaxRows(0);
                largeurs(g, {{1, 6}, {2, 25}, {3, 25}, {5, 25}, {4, 15}, {6, 4}});
            });
        etape(proc, [&] {
            for (int c = 1; c <= 5; ++c)
                aligner(g, c, HAlign::Left);
            caseACocher(g, 6);
            for (int c = 7; c <= 9; ++c)
                cacher(g, c);
        });
        if (oui(Fit))
            etape(proc, [&] { partager(g, {1, 4, 6}, {2, 3, 5}); });
    }
    InitGeneralTableurMusique_Detail(NoTableur, Sheet, Init, Fit);
}

void InitGeneralTableurMusique_25_GSelector(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_25_GSelector");
    Spread* pg = prendre(proc, NoTableur, Sheet);
    if (!pg)
        return;
    Spread& g = *pg;
    etape(proc, [&] { g.setSheetName(NomStation(Sheet - 1)); });
    etape(proc, [&] { g.setMaxCols(7); });
    etape(proc, [&] {
        g.setColHeaderRows(2);
        // The two header rows read as one title over each group of columns.
        g.setColHeadersAutoText(int(vl::spread::HeaderAutoText::Blank));
        g.setSelForeColor(kCouleurBordureInactive);
        g.setSelBackColor(kCouleurBordureInactive);
        g.setCol(-1);
        for (int r : {vl::spread::SpreadHeader, vl::spread::SpreadHeader + 1}) {
            g.setRow(r);
            g.setRowMerge(vl::spread::MergeMode::Always);
        }
        static const char* kHaut[] = {"Nat.", "Velmora", "Velmora", "G-Selector", "G-Selector", "G-Selector",
                                      "G-Selector"};
        static const char* kBas[] = {"", "Id", "Libellé", "S/L", "Id", "Libellé", "GUID"};
        for (int c = 1; c <= 7; ++c) {
            g.SetText(c, vl::spread::SpreadHeader, QString::fromUtf8(kHaut[c - 1]));
            g.SetText(c, vl::spread::SpreadHeader + 1, QString::fromUtf8(kBas[c - 1]));
        }
    });
    if (oui(Init))
        etape(proc, [&] {
            g.setMaxRows(0);
            largeurs(g, {{1, 4}, {2, 9}, {3, 30}, {4, 4}, {5, 6}, {6, 30}, {7, 30}});
        });
    etape(proc, [&] {
        aligner(g, 1, HAlign::Center);
        aligner(g, 2, HAlign::Left);
        aligner(g, 3, HAlign::Left);
        aligner(g, 4, HAlign::Center);
        aligner(g, 5, HAlign::Right);
        aligner(g, 6, HAlign::Left);
        aligner(g, 7, HAlign::Left);
    });
    if (oui(Fit))
        etape(proc, [&] { partager(g, {1, 2, 4, 5, 7}, {3, 6}); });
}

void InitGeneralTableurMusique_26_Promo(int16_t NoTableur, int16_t Sheet, int16_t Init, int16_t Fit)
{
    const QString proc = QStringLiteral("InitGeneralTableurMusique_26_Promo");
    if (Spread* pg = prendre(proc, NoTableur, Sheet)) {
        Spread& g = *pg;
        etape(proc, [&] {
            g.setMaxCols(4);
            entetes(g, {{1, "Id"}, {2, "Libellé"}, {3, "Catégorie"}});
        });
        if (oui(Init))
            etape(proc, [&] {
                g.setMaxRows(0);
                largeurs(g, {{1, 6}, {2, 25}, {3, 25}});
            });
        etape(proc, [&] {
            for (int c = 1; c <= 3; ++c)
                aligner(g, c, HAlign::Left);
            cacher(g, 4);
        });
        if (oui(Fit))
            etape(proc, [&] { partager(g, {1}, {2, 3}); });
    }
    InitGeneralTableurMusique_Detail(NoTableur, Sheet, Init, Fit);
}

}  // namespace vl::grids

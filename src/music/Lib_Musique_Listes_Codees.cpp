// The search of the coded reference lists (categories, clocks, the strategy lists, the simple
// lists, sponsoring, auto-promotion and subjects) and the rows of those lists.
#include "core/FrmMsg.h"
#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/forms/FrmMenu.h"
#include "core/forms/Frm_MainBis.h"
#include "core/forms/Grilles.h"
#include "music/Lib_Library.h"
#include "music/Lib_Musique.h"
#include "music/Lib_Musique_Cadence.h"
#include "music/Lib_Musique_Durees.h"
#include "music/Lib_Musique_Listes_Codees.h"
#include "platform/clock/Clock.h"
#include "platform/text/Cp1252.h"
#include "settings/FrmSetup.h"

#include <QSet>

#include <optional>

namespace vl::music {

using namespace vl::core;

namespace {

constexpr int16_t kFichierCodes = 21;
constexpr int16_t kFichierMorceaux = 22;
constexpr int kLargeurBorne = 40;

const Module kMusique{"Lib_Musique"};

// Characters Debut to Fin (1-based, inclusive) of a data block.
QString zone(const QString& bloc, int debut, int fin)
{
    return bloc.mid(debut - 1, fin - debut + 1);
}

// A flag cell: "1" for "O" or "Y" in either case, else "0".
QString drapeau(const QString& bloc, int position)
{
    const QString c = vl::text::upper1252(zone(bloc, position, position));
    return c == QLatin1String("O") || c == QLatin1String("Y") ? QStringLiteral("1") : QStringLiteral("0");
}

// The back colour of one cell from the digits of a colour value; a value the grid refuses
// leaves the cell as it was.
void couleur(vl::spread::Spread& g, int col, int32_t ligne, const QString& chiffres)
{
    try {
        g.setCol(col);
        g.setRow(ligne);
        g.setBackColor(static_cast<vl::spread::Color>(vbValLong(chiffres)));
    } catch (const std::exception&) {
        // The cell keeps its colour.
    }
}

// The data block of the record Genre + Code of file 21, or Defaut when it cannot be read.
QString bloc(int16_t base, int16_t station, const QString& genre, const QString& code, const QString& defaut,
             const QString& ident)
{
    QString cle = genre + code;
    if (AppelBase(base, station, kFichierCodes, 5, 0, cle, ident) != 0)
        return defaut;
    return Current<kFichierCodes>().dataBlock();
}

// Number, average and total of a category's or subject's songs: blank number and average
// for none.
void moyennes(vl::spread::Spread& g, int32_t NoLig, const QString& principal, int colNb)
{
    const int32_t nb = vbValLong(zone(principal, 637, 640));
    const int32_t total = vbValLong(zone(principal, 641, 648));
    g.SetText(colNb, NoLig, nb != 0 ? QString::number(nb) : QString());
    g.SetText(colNb + 1, NoLig, nb != 0 ? TexteDureeMoyenne(nb, total) : QString());
    g.SetText(colNb + 2, NoLig, QString::number(total));
}

void ligneCategorie(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int32_t NoLig)
{
    const QString ident = kMusique("AfficherDataDansGrille").text();
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
    const RecordCode& r = Current<kFichierCodes>();
    const QString code = r.code();
    const bool categorie = r.kind() == QLatin1String("CATEG");
    const QString libelle = categorie ? r.label().trimmed() : QString();
    QString principal = r.dataBlock();
    const QString blancs(940, u' ');
    QString bloc2 = blancs;
    QString bloc3 = blancs;
    if (categorie) {
        principal = bloc(NoBase, NoStation, QStringLiteral("CATEG"), code, principal, ident);
        bloc2 = bloc(NoBase, NoStation, QStringLiteral("CAT_2"), code, blancs, ident);
        bloc3 = bloc(NoBase, NoStation, QStringLiteral("CAT_3"), code, blancs, ident);
    }
    g.SetText(1, NoLig, code);
    g.SetText(2, NoLig, libelle);
    g.SetText(3, NoLig, drapeau(principal, 622));
    for (int i = 0; i < 7; ++i) {
        g.SetText(4 + i, NoLig, zone(principal, 623 + 2 * i, 624 + 2 * i));
        g.SetText(12 + i, NoLig, zone(bloc2, 792 + 2 * i, 793 + 2 * i));
        g.SetText(20 + i, NoLig, zone(bloc3, 218 + 2 * i, 219 + 2 * i));
        const QString passages = zone(principal, 933 + i, 933 + i);
        // The character's code less 32; a blank gives 0.
        const QByteArray octet = vl::text::toCp1252(zone(principal, 933 + i, 933 + i));
        g.SetText(33 + i, NoLig, QString::number(octet.isEmpty() ? 0 : static_cast<uint8_t>(octet.at(0)) - 32));
    }
    g.SetText(11, NoLig, drapeau(bloc2, 806));
    g.SetText(19, NoLig, drapeau(bloc3, 217));
    couleur(g, 27, NoLig, zone(principal, 649, 658));
    moyennes(g, NoLig, principal, 28);
    g.SetText(31, NoLig, drapeau(principal, 659));
    g.SetText(32, NoLig, drapeau(principal, 660));
    g.SetText(40, NoLig, principal);
    g.SetText(41, NoLig, bloc2);
    g.SetText(42, NoLig, bloc3);
    g.SetText(43, NoLig, drapeau(principal, 940));
}

void ligneSujet(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int32_t NoLig)
{
    const QString ident = kMusique("AfficherDataDansGrille").text();
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
    const RecordCode& r = Current<kFichierCodes>();
    const QString code = r.code();
    const QString libelle = r.label().trimmed();
    const QString principal = r.dataBlock();
    QString bloc2(940, u' ');
    if (r.kind() == QLatin1String("THEME"))
        bloc2 = bloc(NoBase, NoStation, QStringLiteral("THE_2"), code, bloc2, ident);
    g.SetText(1, NoLig, code);
    g.SetText(2, NoLig, libelle);
    g.SetText(3, NoLig, drapeau(principal, 622));
    couleur(g, 4, NoLig, zone(principal, 649, 658));
    moyennes(g, NoLig, principal, 5);
    g.SetText(8, NoLig, principal);
    g.SetText(9, NoLig, bloc2);
}

void ligneHorloge(int16_t, int16_t, int16_t NoTableur, int32_t NoLig)
{
    const Identity id = kMusique("AfficherDataDansGrille");
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
    const RecordCode& r = Current<kFichierCodes>();
    const QString b = r.dataBlock();
    static const char* const kNatures[] = {"Linéaire", "Aléatoire", "Cyclique", "Emission"};
    const int nature = QStringLiteral("LACE").indexOf(zone(b, 1, 1).isEmpty() ? QChar(u'-') : b.at(0));
    const int n = nature < 0 ? 0 : nature;
    const int16_t groupe = DetermineNoGroupe(zone(b, 71, 71), zone(b, 74, 74));
    guard(id, [&] {
        g.SetText(1, NoLig, r.code());
        g.SetText(2, NoLig, r.label().trimmed());
        g.SetText(3, NoLig, QString::number(n));
        g.SetText(4, NoLig, QString::fromUtf8(kNatures[n]));
        g.SetText(5, NoLig, zone(b, 7, 7) == QLatin1String("N") ? QStringLiteral("0") : QStringLiteral("1"));
        g.SetText(6, NoLig, N2S(groupe, 2, 0, QStringLiteral("0")));
    });
    guard(id, [&] {
        auto& groupes = vl::settings::FrmSetup::instance().TexteMusGroupeHorloge;
        if (!groupes)
            return;
        g.SetText(7, NoLig, (*groupes)(groupe).Text());
    });
    couleur(g, 8, NoLig, zone(b, 60, 69));
    couleur(g, 11, NoLig, zone(b, 75, 84));
    guard(id, [&] {
        g.SetText(10, NoLig, N2S(vbValLong(zone(b, 2, 3)), 2, 0, QStringLiteral("0")));
        QString stations = zone(b, 85, 94).leftJustified(10, u' ');
        for (QChar& c : stations)
            if (c != u'N')
                c = u'O';
        g.SetText(12, NoLig, stations);
    });
}

void ligneStrategie(int16_t, int16_t, int16_t NoTableur, int32_t NoLig)
{
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
    const RecordCode& r = Current<kFichierCodes>();
    const QString b = r.dataBlock();
    g.SetText(1, NoLig, r.code());
    g.SetText(2, NoLig, r.label().trimmed());
    couleur(g, 3, NoLig, zone(b, 200, 209));
    g.SetText(4, NoLig, zone(b, 210, 210) == QLatin1String("N") ? QStringLiteral("0") : QStringLiteral("1"));
    for (int s = 0; s < 9; ++s) {
        const int p = 1 + 12 * s;
        const int c = 6 + 18 * s;
        g.SetText(c, NoLig, QString::number(vbValLong(zone(b, p, p + 2))));
        g.SetText(c + 1, NoLig, zone(b, p + 3, p + 3) == QLatin1String("M") ? QStringLiteral("0")
                                                                             : QStringLiteral("1"));
        g.SetText(c + 2, NoLig, QString::number(vbValLong(zone(b, p + 4, p + 6))));
        for (int e = 0; e < 5; ++e)
            g.SetText(c + 3 + e, NoLig, zone(b, p + 7 + e, p + 7 + e));
        for (int e = 0; e < 10; ++e) {
            const int q = 109 + 10 * s + e;
            g.SetText(c + 8 + e, NoLig, zone(b, q, q));
        }
    }
}

void ligneSimple(int16_t, int16_t, int16_t NoTableur, int32_t NoLig)
{
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
    const RecordCode& r = Current<kFichierCodes>();
    const QString b = r.dataBlock();
    g.SetText(1, NoLig, r.code());
    g.SetText(2, NoLig, r.label().trimmed());
    switch (NoTableur) {
    case 5:
        g.SetText(4, NoLig, zone(b, 1, 168));
        g.SetText(5, NoLig, zone(b, 169, 178).trimmed());
        break;
    case 6:
        for (int i = 0; i < 27; ++i)
            g.SetText(4 + i, NoLig, zone(b, 1 + 2 * i, 2 + 2 * i));
        break;
    case 12:
        g.SetText(4, NoLig, zone(b, 1, 10).trimmed());
        break;
    default:
        break;
    }
}

// The label of a category of ListeCategories, or nothing when the list does not hold it.
std::optional<QString> libelleCategorie(const QString& code)
{
    if (code.trimmed().isEmpty())
        return std::nullopt;
    auto& liste = vl::mainwindow::Frm_MainBis::instance().ListeCategories;
    for (int i = 0; i < liste.ListCount(); ++i) {
        const QString item = liste.List(i);
        if (item.mid(30, 5) == code)
            return item.left(30).trimmed();
    }
    return std::nullopt;
}

void ligneSponsor(int16_t NoBase, int16_t NoStation, int16_t NoTableur, int32_t NoLig)
{
    const Identity id = kMusique("AfficherDataDansGrille");
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
    const RecordCode& r = Current<kFichierCodes>();
    const QString b = r.dataBlock();
    const QString morceau = zone(b, 2, 9);
    const QString categorie = zone(b, 10, 14);
    g.SetText(1, NoLig, r.code());
    g.SetText(2, NoLig, r.label().trimmed());
    for (int c : {3, 4, 5})
        g.SetText(c, NoLig, QString());
    g.SetText(6, NoLig, zone(b, 1, 1) == QLatin1String("O") ? QStringLiteral("1") : QStringLiteral("0"));
    g.SetText(7, NoLig, morceau);
    guard(id, [&] {
        if (morceau.trimmed().isEmpty())
            return;
        int16_t avecVersion = 0;
        const QString titre = LibMorceau(NoBase, NoStation, morceau, avecVersion);
        g.SetText(3, NoLig, titre);
        if (!titre.isEmpty())
            g.SetText(4, NoLig, Current<kFichierMorceaux>().versionLabel().trimmed());
    });
    g.SetText(5, NoLig, QStringLiteral("Catégorie: ") + categorie);
    g.SetText(8, NoLig, categorie);
    if (const auto libelle = libelleCategorie(categorie))
        g.SetText(5, NoLig, *libelle);
    g.SetText(9, NoLig, zone(b, 15, 24));
}

void lignePromo(int16_t, int16_t, int16_t NoTableur, int32_t NoLig)
{
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
    const RecordCode& r = Current<kFichierCodes>();
    const QString categorie = zone(r.dataBlock(), 1, 5);
    g.SetText(1, NoLig, r.code());
    g.SetText(2, NoLig, r.label().trimmed());
    const auto libelle = libelleCategorie(categorie);
    g.SetText(3, NoLig, libelle ? *libelle : QStringLiteral("Catégorie: ") + categorie);
    g.SetText(4, NoLig, categorie);
}

const char* const kPrefixesNature[] = {"JIN", "LIN", "RUB", "INF", "EMI", "ANN", "CHR", "SPE"};

// Whether a category passes the nature filter of the lists.
bool categorieRetenue(const QString& code)
{
    const QString prefixe = code.left(3);
    if (prefixe == QLatin1String("PRE"))
        return false;
    const int filtre = vl::menus::PbIFiltreNature;
    if (filtre == 1) {
        for (const char* p : kPrefixesNature)
            if (prefixe == QLatin1String(p))
                return false;
        return true;
    }
    if (filtre >= 2 && filtre <= 9)
        return prefixe == QLatin1String(kPrefixesNature[filtre - 2]);
    return true;
}

// Whether a clock passes the clock list's type and group filters.
bool horlogeRetenue(const QString& bloc)
{
    const int type = vl::menus::PbIFiltreHorlogeType;
    if (type >= 1 && type <= 4 && zone(bloc, 1, 1) != QString(QStringLiteral("LACE").at(type - 1)))
        return false;
    const int groupe = vl::menus::PbIFiltreHorlogeGroupe;
    return groupe < 1 || DetermineNoGroupe(zone(bloc, 71, 71), zone(bloc, 74, 74)) + 1 == groupe;
}

} // namespace

void RechercheDansLaBase_03_CSHEGSVFCNALDFACILDBS(int16_t NoBase, int16_t NoStation, int16_t NoTableur,
                                                  int16_t ChampRecherche, int16_t ModeRecherche,
                                                  const QString& ChaineCherchee, const QString& Genre)
{
    const Identity id = kMusique("RechercheDansLaBase_03_CSHEGSVFCNALDFACILDBS");
    const QString ident = id.text();
    auto& bis = vl::mainwindow::Frm_MainBis::instance();
    auto& triee = bis.ListeTriee;
    const bool trie = NoTableur == 2 || NoTableur == 29;
    Cadence cadence;
    guard(id, [&] {
        if (trie)
            triee.Clear();
        if ((NoTableur == 23 || NoTableur == 25) && bis.ListeCategories.ListCount() == 0)
            ChargerListeCategories(NoBase, NoStation);
    });
    vl::spread::Spread* grille = nullptr;
    guard(id, [&] {
        grille = &vl::grids::Grilles::instance().fpSpreadMusique(NoTableur);
        grille->setSheet(1);
        grille->setReDraw(false);
        grille->setMaxRows(0);
    });
    if (!grille)
        return;
    vl::spread::Spread& g = *grille;
    const auto ajouterLigne = [&] {
        const int32_t ligne = g.MaxRows() + 1;
        g.setMaxRows(ligne);
        bool suppr = false;
        AfficherDataDansGrille(NoBase, NoStation, NoTableur, ligne, suppr);
    };
    guard(id, [&] {
        const bool contient = ModeRecherche == 1;
        const QString cherche = vl::text::upper1252(ChaineCherchee);
        QSet<QString> gardes;
        QString zero(1, QChar(0));
        QString ff(1, QChar(0xFF));
        bool arret = false;
        for (int passe = 0; passe <= 1 && !arret; ++passe) {
            QString texte;
            if (!contient)
                texte = passe == 0 ? cherche : vl::text::lower1252(ChaineCherchee);
            KeyRangeWalk parcours(NoBase, NoStation, kFichierCodes, ChampRecherche == 0 ? 1 : 0, ident);
            parcours.setBornes(Genre + Calibre(texte, zero, kLargeurBorne), Genre + Calibre(texte, ff, kLargeurBorne));
            parcours.Arret = [&] { return arret = PbBStopRecherche; };
            parcours.parcourir([&](const QString&) {
                guard(id, [&] {
                    const RecordCode& r = Current<kFichierCodes>();
                    const QString libelle = r.label().trimmed();
                    if (cadence.due()) {
                        tolerate(id, [&] { FrmMsg::instance().LabelMsgInit().setCaption(libelle); });
                        vl::clock::doEvents();
                    }
                    if (contient && !vl::text::upper1252(libelle).contains(cherche))
                        return;
                    const QString code = r.code();
                    if (gardes.contains(code))
                        return;
                    gardes.insert(code);
                    if (NoTableur == 2 && !categorieRetenue(code))
                        return;
                    if (NoTableur == 3 && !horlogeRetenue(r.dataBlock()))
                        return;
                    if (trie) {
                        triee.AddItem(r.label() + code);
                        return;
                    }
                    ajouterLigne();
                });
                return true;
            });
            if (ChampRecherche == 1 || contient || ChaineCherchee.isEmpty())
                break;
        }
    });
    if (trie)
        guard(id, [&] {
            const QString genre = NoTableur == 2 ? QStringLiteral("CATEG") : QStringLiteral("THEME");
            const int n = triee.ListCount();
            g.setRowsHint(n);
            for (int i = 0; i < n; ++i)
                guard(id, [&] {
                    QString cle = genre + triee.List(i).mid(30, 5);
                    if (AppelBase(NoBase, NoStation, kFichierCodes, 5, 0, cle, ident) != 0) {
                        ErreurBTrieve(NoBase, kFichierCodes, cle, ident, false, false);
                        return;
                    }
                    ajouterLigne();
                });
            g.setRowsHint(0);
        });
    guard(id, [&] { MontrerListeRemplie(NoTableur, true); });
}

void InstallerListesCodees(RecherchesMusique& r, std::array<LigneMusique, 30>& l)
{
    r.ListeCodee = RechercheDansLaBase_03_CSHEGSVFCNALDFACILDBS;
    l[2] = ligneCategorie;
    l[29] = ligneSujet;
    l[3] = ligneHorloge;
    for (int t : {7, 8, 9, 10, 11})
        l[static_cast<size_t>(t)] = ligneStrategie;
    for (int t : {5, 6, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22})
        l[static_cast<size_t>(t)] = ligneSimple;
    l[23] = ligneSponsor;
    l[25] = lignePromo;
}

} // namespace vl::music

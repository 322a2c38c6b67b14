// The sound lines of a skeleton: a sound item of the palette described in the line buffer,
// the row of every sound line kind (categories and given songs, artists, subjects, voice
// tracks, hooks, on-air notes, free texts, sponsors and auto-promotions), the parts of the
// row that a property change rewrites, and the estimated lengths of promotion and sponsor
// lines. Nothing here writes to the database.
#include "skeleton/FrmMusSquelette.h"

#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Titre.h"
#include "grids/ReglagesTableur.h"
#include "music/Lib_Musique_Durees.h"
#include "platform/reset/ResetRegistry.h"
#include "skeleton/FrmMusSquelette_Outils.h"

#include <map>
#include <tuple>

namespace vl::skeleton {

using namespace outils;
using vl::core::AppelBase;
using vl::core::Current;
using vl::core::vbVal;
using vl::spread::Color;
using vl::spread::MergeMode;

namespace {

// ---- Answers of DureePromo and DureeSponsor kept while a load or a drop runs

struct DureesSqueletteState {
    int profondeur = 0;
    // (kind 'P' promotion or 'S' sponsor, base, station, code on five characters)
    std::map<std::tuple<char, int16_t, int16_t, QString>, int32_t> reponses;
};
DureesSqueletteState dureesState;
const vl::reset::Registration kResetDurees("DureesSquelette", vl::reset::Stage::Values,
                                           [] { vl::reset::renew(dureesState); });

// ---- Small readings

QString fixe(const QString& texte, int largeur)
{
    return texte.left(largeur).leftJustified(largeur, u' ');
}

// A numeric field read for the value of its digits; blank or not a number counts as 0.
int64_t nombre(const QString& champ)
{
    return vl::core::vbRound(vbVal(champ));
}

QString secondes(int32_t s)
{
    return QString::number(s);
}

// A song's length as the scheduler counts it: its theoretical duration when switched on.
int32_t dureeDuMorceau(const vl::core::RecordMorceau& m, bool* theorique = nullptr)
{
    const bool t = m.theoreticalDurationActive() == QLatin1String("O");
    if (theorique)
        *theorique = t;
    return static_cast<int32_t>(t ? nombre(m.theoreticalDuration()) : nombre(m.durationHigh() + m.durationLow()));
}

// The song count and total seconds a subject's or category's data block carries, and its colour.
int32_t nombreDeMorceaux(const QString& bloc)
{
    return static_cast<int32_t>(nombre(bloc.mid(636, 4)));
}
int32_t totalDesMorceaux(const QString& bloc)
{
    return static_cast<int32_t>(nombre(bloc.mid(640, 8)));
}
Color couleurDuBloc(const QString& bloc)
{
    const int64_t c = nombre(bloc.mid(648, 10));
    return c > 0 && c <= 0xFFFFFFFFLL ? static_cast<Color>(c) : 0;
}

// The average of a promotion's or sponsor's songs: (s + 0.5) / n, a half to the even neighbour.
int32_t moyenneEstimee(int64_t somme, int64_t n)
{
    return static_cast<int32_t>(vl::core::vbRound((static_cast<double>(somme) + 0.5) / static_cast<double>(n)));
}

// The sound natures other than music, by the three letters after "CATEG".
const char* const kNatures[] = {"JIN", "LIN", "RUB", "INF", "EMI", "ANN", "CHR", "SPE"};

bool estNature(const QString& trois)
{
    for (const char* n : kNatures)
        if (trois == QLatin1String(n))
            return true;
    return false;
}

// Sub-type, first code key and whether the code has a nature at all, from the first three
// characters of a song's or category's code. Songs whose code begins with none of the
// nine have none; a category of none of the eight sound natures is music.
struct Nature {
    bool connue = false;
    QString sousType;
    QString code1;
};
Nature natureDuCode(const QString& code, bool morceau)
{
    const QString trois = code.left(3);
    if (estNature(trois))
        return {true, QStringLiteral("Bre"), QStringLiteral("CATEG") + trois};
    if (!morceau || (trois.size() == 3 && trois >= QLatin1String("000") && trois <= QLatin1String("999")))
        return {true, QStringLiteral("Mus"), QStringLiteral("CATEG")};
    return {};
}

void couleurs(TypeTamponLigne& t, int entree)
{
    t.CouleurFond = static_cast<int32_t>(vl::grids::CouleurFondLook(entree));
    t.CouleurTexte = static_cast<int32_t>(vl::grids::CouleurTexteLook(entree));
}

void taille(TypeTamponLigne& t, int entree)
{
    t.TaillePolice = vl::grids::TaillePoliceLook(entree);
}

QString ident(const char* proc)
{
    return kFrmMusSquelette(proc).text();
}

void signaler(int16_t NoBase, int16_t fichier, const QString& cle, const char* proc)
{
    const bool non = false;
    vl::core::ErreurBTrieve(NoBase, fichier, cle, ident(proc), non, non);
}

// The hidden duration columns of a line that counts with its duration (or, for an on-air
// note, with none), then the coefficient and the empty timings.
void colonnesDuree(vl::spread::Spread& g, int32_t NoLig, const QString& lettre, const QString& duree)
{
    g.SetText(col::NatureDuree, NoLig, lettre);
    g.SetText(col::DureeUtile, NoLig, duree);
    g.SetText(col::DureeSecondes, NoLig, duree);
    g.SetText(col::Coeff, NoLig, QStringLiteral("1"));
    g.SetText(col::TimingSecondes, NoLig, QString());
    g.SetText(col::FromTiming, NoLig, QString());
}

void taillePolice(vl::spread::Spread& g, int32_t NoLig, float taille)
{
    g.setCol(col::Libelle);
    g.setRow(NoLig);
    g.setFontSize(taille);
}

void fondPastille(vl::spread::Spread& g, int32_t NoLig, Color c)
{
    g.setCol(col::Pastille);
    g.setRow(NoLig);
    g.setBackColor(c);
}

} // namespace

MemoireDureesSquelette::MemoireDureesSquelette()
{
    ++dureesState.profondeur;
}

MemoireDureesSquelette::~MemoireDureesSquelette()
{
    if (--dureesState.profondeur <= 0) {
        dureesState.profondeur = 0;
        dureesState.reponses.clear();
    }
}

// ---- Palette sound items

void FrmMusSquelette::ChargerSqueletteLigne_00_01_Data_Son2Buffer(int16_t NoBase, int16_t NoStation,
                                                                  int16_t NoSheet, int32_t NoLig,
                                                                  const QString& SongId, const QString& ArtisteId,
                                                                  const QString& CategorieId, const QString& SujetId,
                                                                  bool FlagVoiceTrack, bool FlagHook,
                                                                  bool FlagSponsor, bool FlagPromo)
{
    const char* const proc = "ChargerSqueletteLigne_00_01_Data_Son2Buffer";
    const QString appelant = ident(proc);
    TypeTamponLigne* pt = nullptr;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }))
        return;
    TypeTamponLigne& t = *pt;
    t.NoLigne = NoLig;
    t.ClasseLigne = QStringLiteral("S");
    int32_t duree = 0;
    QString libelle;
    bool marque = false;

    const QString morceau = fixe(SongId, 8);
    const QString sujet = fixe(SujetId, 5);
    const QString artiste = fixe(ArtisteId, 5);
    const QString categorie = fixe(CategorieId, 5);

    // Reads a subject, artist or category record for its label and average duration.
    const auto moyenne = [&](int16_t fichier, const QString& cle, const char* placeholder, const QString& code) {
        QString k = cle;
        const int16_t s = AppelBase(NoBase, NoStation, fichier, 5, 0, k, appelant);
        if (s == 0) {
            if (fichier == 20) {
                const vl::core::RecordArtiste& a = Current<20>();
                duree = vl::music::DureeMoyenneEnSecondes(static_cast<int32_t>(nombre(a.detailCount())),
                                                          static_cast<int32_t>(nombre(a.detailTotal())));
                libelle = QString(a.name()).trimmed();
            } else {
                const vl::core::RecordCode& r = Current<21>();
                const QString bloc = r.dataBlock();
                duree = vl::music::DureeMoyenneEnSecondes(nombreDeMorceaux(bloc), totalDesMorceaux(bloc));
                libelle = QString(r.label()).trimmed();
            }
            return;
        }
        if (s != 4)
            signaler(NoBase, fichier, cle, proc);
        duree = 0;
        libelle = QString::fromUtf8(placeholder) + code.trimmed();
    };

    etape(proc, [&] {
        if (FlagVoiceTrack) {
            t.TypeLigne = QStringLiteral("Son");
            t.SousType = QStringLiteral("Bre");
            t.Code1 = QStringLiteral("CATEGINT");
            t.Code2 = QStringLiteral("CATEGPRE");
            t.Code3.clear();
            t.Mode.clear();
            duree = 10;
            libelle = QStringLiteral("Voice Track à importer ou à enregistrer");
        } else if (FlagHook) {
            t.TypeLigne = QStringLiteral("Son");
            t.SousType = QStringLiteral("Bre");
            t.Code1 = QStringLiteral("CATEGINT");
            t.Code2 = QStringLiteral("CATEGHOO");
            t.Code3.clear();
            t.Mode.clear();
            duree = 5;
            libelle = QStringLiteral("Extrait d'un titre à venir");
        } else if (FlagSponsor || FlagPromo) {
            const QString code = SongId;
            t.TypeLigne = QStringLiteral("Son");
            t.SousType = FlagSponsor ? QStringLiteral("Spo") : QStringLiteral("Pro");
            t.Code1 = FlagSponsor ? QStringLiteral("SPONS") : QStringLiteral("PROMO");
            t.Code2.clear();
            t.Code3 = t.Code1 + code;
            t.Mode.clear();
            duree = FlagSponsor ? DureeSponsor(NoBase, NoStation, code) : DureePromo(NoBase, NoStation, code);
        } else if (!SongId.trimmed().isEmpty()) {
            const Nature n = natureDuCode(morceau, true);
            t.TypeLigne = QStringLiteral("Son");
            if (n.connue) {
                t.SousType = n.sousType;
                t.Code1 = n.code1;
                t.Code3 = QStringLiteral("DISQU") + morceau;
            }
            t.Mode.clear();
            QString cle = morceau;
            const int16_t s = AppelBase(NoBase, NoStation, 22, 5, 0, cle, appelant);
            if (s == 0) {
                const vl::core::RecordMorceau& m = Current<22>();
                if (n.connue)
                    t.Code2 = QStringLiteral("CATEG") + fixe(m.categoryCode(), 5);
                duree = dureeDuMorceau(m, &marque);
                libelle = vl::core::TitreDuMorceau(m.title(), m.versionLabel(), true, false).trimmed();
                t.CodeEntete = m.headerFooterCodes(0);
                t.CodePied = m.headerFooterCodes(1);
            } else {
                if (s != 4)
                    signaler(NoBase, 22, morceau, proc);
                t.Code2 = QStringLiteral("CATEG");
                duree = 0;
                libelle = QStringLiteral("Morceau: ") + morceau.trimmed();
                t.CodeEntete = QString();
                t.CodePied = QString();
            }
        } else if (!SujetId.trimmed().isEmpty()) {
            t.TypeLigne = QStringLiteral("Son");
            t.SousType = QStringLiteral("Mus");
            t.Code1 = QStringLiteral("THEME");
            t.Code2 = QStringLiteral("THEME") + sujet;
            t.Code3.clear();
            t.Mode.clear();
            moyenne(21, QStringLiteral("THEME") + sujet, "Sujet: ", sujet);
        } else if (!ArtisteId.trimmed().isEmpty()) {
            t.TypeLigne = QStringLiteral("Son");
            t.SousType = QStringLiteral("Mus");
            t.Code1 = QStringLiteral("ARTIS");
            t.Code2 = QStringLiteral("ARTIS") + artiste;
            t.Code3.clear();
            t.Mode.clear();
            moyenne(20, artiste, "Artiste: ", artiste);
        } else if (!CategorieId.trimmed().isEmpty()) {
            const Nature n = natureDuCode(categorie, false);
            t.TypeLigne = QStringLiteral("Son");
            t.SousType = n.sousType;
            t.Code1 = n.code1;
            t.Code2 = QStringLiteral("CATEG") + categorie;
            t.Code3.clear();
            t.Mode.clear();
            moyenne(21, QStringLiteral("CATEG") + categorie, "Catégorie: ", categorie);
        }
    });
    etape(proc, [&] {
        bool heures = false;
        bool heuresAuto = false;
        const QString texte =
            vl::core::Tps2MinSec(duree, 2, QStringLiteral("0"), appelant, heures, heuresAuto).replace(u':', u'.').trimmed();
        t.DureeTexte = texte;
        t.Duree = duree;
        t.MarqueTiming = marque;
        t.Timing = 0;
        t.TimingTexte = texte;
        t.LibelleLigne = libelle;
    });
}

// ---- The dispatcher

void FrmMusSquelette::ChargerSqueletteLigne_01_Son(int16_t NoBase, int16_t NoStation, int32_t NoSheet, int32_t NoLig)
{
    const char* const proc = "ChargerSqueletteLigne_01_Son";
    TypeTamponLigne* pt = nullptr;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }))
        return;
    TypeTamponLigne& t = *pt;
    const auto sheet = static_cast<int16_t>(NoSheet);
    const QString blanc = QStringLiteral(" ");

    etape(proc, [&] {
        t.ClasseLigne = QStringLiteral("S");
        t.CodeCategorie = fixe(t.Code2.mid(5), 5);
        if (!t.Code3.trimmed().isEmpty())
            t.CodeMorceau = fixe(t.Code3.mid(5), 8);
    });

    // By sub-type: nature, look, timing-picture flag; sponsors and promotions their length
    // and label.
    etape(proc, [&] {
        struct Aspect {
            const char* nature;
            const char* nature1;
            int couleur;
            int taille;
            const char* icone; // nullptr: unchanged
        };
        static const Aspect kBre[] = {
            {"JIN", "Jingle", 1, 5, nullptr},   {"LIN", "Liner", 2, 5, nullptr},
            {"RUB", "Rubrique", 3, 6, "O"},     {"INF", "Information", 4, 6, "O"},
            {"EMI", "Emission", 44, 6, "O"},    {"ANN", "Annonce", 45, 6, "O"},
            {"CHR", "Chronique", 46, 6, "O"},   {"SPE", "Speak", 47, 6, "O"},
        };
        const auto appliquer = [&](const char* nature1, int couleur, int tailleEntree, const char* icone) {
            t.Nature1 = QString::fromUtf8(nature1);
            couleurs(t, couleur);
            taille(t, tailleEntree);
            if (icone)
                t.IconeTiming = icone;
        };
        const QString& st = t.SousType;
        if (st == QLatin1String("Pro") || st == QLatin1String("Spo")) {
            const bool promo = st == QLatin1String("Pro");
            appliquer(promo ? "Promo" : "Sponsor", promo ? 43 : 42, 5, "N");
            const QString code = t.Code3.mid(5).trimmed();
            etape(proc, [&] {
                t.Duree = promo ? DureePromo(NoBase, NoStation, code) : DureeSponsor(NoBase, NoStation, code);
            });
            LibelleLigneCourante = (promo ? QStringLiteral("Promo: ") : QStringLiteral("Sponsor: ")) + code;
            etape(proc, [&] {
                QString cle = t.Code3;
                if (AppelBase(NoBase, NoStation, 21, 5, 0, cle, ident(proc)) == 0)
                    LibelleLigneCourante = QString(Current<21>().label()).trimmed();
            });
            t.LibelleLigne = LibelleLigneCourante;
        } else if (st == QLatin1String("Mus")) {
            appliquer("Musique", 0, 4, "O");
        } else if (st == QLatin1String("Bre")) {
            const QString nature = t.Code1.mid(5).trimmed();
            for (const Aspect& a : kBre)
                if (nature == QLatin1String(a.nature)) {
                    appliquer(a.nature1, a.couleur, a.taille, a.icone);
                    break;
                }
        }
    });

    // By code kind: the fields of the row's kind, the row's colours, its display routine.
    etape(proc, [&] {
        const QString c1 = t.Code1.trimmed();
        const QString c2 = t.Code2.trimmed();
        const auto colorier = [&] { ChargerSqueletteLigne_00_ColorierLigne(NoLig, sheet); };
        const auto element = [&](int couleur, const char* nature1) {
            couleurs(t, couleur);
            taille(t, 11);
            t.Nature1 = QString::fromUtf8(nature1);
            t.IconeTiming = "N";
        };
        if (c1 == QLatin1String("PROMO")) {
            colorier();
            ChargerSqueletteLigne_07_Pro(NoBase, NoStation, sheet, NoLig);
        } else if (c1 == QLatin1String("SPONS")) {
            colorier();
            ChargerSqueletteLigne_06_Spo(NoBase, NoStation, sheet, NoLig);
        } else if (c1 == QLatin1String("CATEG") ||
                   (c1.size() == 8 && c1.startsWith(QLatin1String("CATEG")) && estNature(c1.mid(5)))) {
            colorier();
            ChargerSqueletteLigne_01_Son_01_Categorie(NoBase, NoStation, sheet, NoLig);
        } else if (c1 == QLatin1String("THEME")) {
            if (t.Code2.left(5) != QLatin1String("THEME"))
                return;
            t.Nature1 = QStringLiteral("Musique");
            t.Nature2 = QStringLiteral("Sujet");
            t.CodeSujet = fixe(t.Code2.mid(5), 5);
            colorier();
            ChargerSqueletteLigne_01_Son_03_Sujet(NoBase, NoStation, sheet, NoLig);
        } else if (c1 == QLatin1String("ARTIS")) {
            if (t.Code2.left(5) != QLatin1String("ARTIS"))
                return;
            t.Nature1 = QStringLiteral("Musique");
            if (t.Code3.left(5) == QLatin1String("DISQU")) {
                t.Nature2 = QStringLiteral("Morceau");
                t.CodeMorceau = fixe(t.Code3.mid(5), 8);
                colorier();
                ChargerSqueletteLigne_01_Son_01_Categorie(NoBase, NoStation, sheet, NoLig);
            } else {
                t.Nature2 = QStringLiteral("Artiste");
                t.CodeArtiste = fixe(t.Code2.mid(5), 5);
                colorier();
                ChargerSqueletteLigne_01_Son_02_Artiste(NoBase, NoStation, sheet, NoLig);
            }
        } else if (c1 == QLatin1String("CATEGINT")) {
            if (c2 == QLatin1String("CATEGPRE")) {
                element(5, "Voice Track");
                if (t.Duree == 0)
                    t.Duree = 10;
                colorier();
                ChargerSqueletteLigne_01_Son_07_VT(sheet, NoLig);
            } else if (c2 == QLatin1String("CATEGHOO")) {
                element(0, "Hook");
                if (t.Duree == 0)
                    t.Duree = 5;
                t.LibelleLigne = QStringLiteral("Extrait d'un titre à venir");
                colorier();
                ChargerSqueletteLigne_01_Son_04_Hook(sheet, NoLig);
            } else if (c2 == QLatin1String("CATEGBKN")) {
                element(12, "Note");
                t.LibelleLigne = QStringLiteral("Note qui sera affichée à l'antenne");
                colorier();
                ChargerSqueletteLigne_01_Son_05_Note(sheet, NoLig);
            }
        } else if (c1 == QLatin1String("CATEGTXT")) {
            element(12, "Texte Libre");
            colorier();
            ChargerSqueletteLigne_01_Son_06_Texte(sheet, NoLig);
        }
    });
    ChargerSqueletteLigne_90_Afficher_Duree(sheet, NoLig);
}

// ---- Categories and given songs

void FrmMusSquelette::ChargerSqueletteLigne_01_Son_01_Categorie(int16_t NoBase, int16_t NoStation, int16_t NoSheet,
                                                                int32_t NoLig)
{
    const char* const proc = "ChargerSqueletteLigne_01_Son_01_Categorie";
    const QString appelant = ident(proc);
    TypeTamponLigne* pt = nullptr;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }))
        return;
    TypeTamponLigne& t = *pt;
    Color k = 0;
    const QString type = t.Code1.trimmed();
    const bool liner = type == QLatin1String("CATEGLIN");
    if (liner || type == QLatin1String("CATEGJIN"))
        t.IconeTiming = "N";
    vl::spread::Spread& g = fpSpreadSquelette;
    const bool adresse = adresser(g, proc, NoSheet, NoLig);

    if (t.CodeMorceau.trimmed().isEmpty()) {
        etape(proc, [&] {
            QString cle = QStringLiteral("CATEG") + QString(t.CodeCategorie);
            const int16_t s = AppelBase(NoBase, NoStation, 21, 5, 0, cle, appelant);
            if (s == 0) {
                const vl::core::RecordCode& r = Current<21>();
                t.LibelleLigne = QString(r.label()).trimmed();
                if (t.LibelleLigne.isEmpty())
                    t.LibelleLigne = QStringLiteral("Catégorie: ") + QString(t.CodeCategorie);
                const QString bloc = r.dataBlock();
                t.Duree = vl::music::DureeMoyenneEnSecondes(nombreDeMorceaux(bloc), totalDesMorceaux(bloc));
                k = couleurDuBloc(bloc);
            } else if (s == 4) {
                t.Duree = 0;
                t.DureeEstimee = "O";
                t.LibelleLigne = QStringLiteral("Catégorie '") + QString(t.CodeCategorie) +
                                 QStringLiteral("' non trouvée");
            } else {
                signaler(NoBase, 21, QStringLiteral("CATEG") + QString(t.CodeCategorie), proc);
            }
        });
        t.Nature2 = QStringLiteral("Catégorie");
    } else {
        etape(proc, [&] {
            QString cle = t.CodeMorceau;
            const int16_t s = AppelBase(NoBase, NoStation, 22, 5, 0, cle, appelant);
            if (s == 0) {
                const vl::core::RecordMorceau& m = Current<22>();
                t.LibelleLigne = vl::core::TitreDuMorceau(m.title(), m.versionLabel(), true, false).trimmed();
                if (t.LibelleLigne.isEmpty())
                    t.LibelleLigne = QStringLiteral("Morceau: ") + QString(t.CodeMorceau);
                bool theorique = false;
                t.Duree = dureeDuMorceau(m, &theorique);
                t.MarqueTiming = theorique;
                QString categ = QStringLiteral("CATEG") + fixe(m.categoryCode(), 5);
                const QString cleCateg = categ;
                const int16_t sc = AppelBase(NoBase, NoStation, 21, 5, 0, categ, appelant);
                if (sc == 0)
                    k = couleurDuBloc(Current<21>().dataBlock());
                else if (sc != 4)
                    signaler(NoBase, 21, cleCateg, proc);
            } else if (s == 4) {
                t.DureeEstimee = "O";
                t.Duree = 0;
                t.LibelleLigne =
                    QStringLiteral("Titre '") + QString(t.CodeMorceau) + QStringLiteral("' non trouvé");
            } else {
                signaler(NoBase, 22, t.CodeMorceau, proc);
            }
        });
        t.Nature2 = QStringLiteral("Morceau");
    }
    if (k == 0)
        k = static_cast<Color>(t.CouleurFond);
    if (!adresse)
        return;
    etape(proc, [&] { fondPastille(g, NoLig, k); });
    etape(proc, [&] {
        g.SetText(col::Libelle, NoLig, t.LibelleLigne);
        g.SetText(col::IconeTiming, NoLig, t.IconeTiming);
        g.SetText(col::Nature1, NoLig, t.Nature1);
        g.SetText(col::Nature2, NoLig, t.Nature2);
        g.SetText(col::Classe, NoLig, t.ClasseLigne);
        g.SetText(col::DureeEstimee, NoLig, t.DureeEstimee);
    });
    etape(proc, [&] {
        // A liner does not count in the timing.
        if (liner)
            t.Duree = 0;
        colonnesDuree(g, NoLig, liner ? QString() : QStringLiteral("D"), secondes(t.Duree));
        taillePolice(g, NoLig, t.TaillePolice);
    });
    if (!liner && t.Duree == 0)
        ChargerSqueletteLigne_00_AfficherIcone(NoLig, NoSheet, 19);
}

// ---- Artists and subjects

void FrmMusSquelette::ChargerSqueletteLigne_01_Son_03_Sujet(int16_t NoBase, int16_t NoStation, int16_t NoSheet,
                                                            int32_t NoLig)
{
    const char* const proc = "ChargerSqueletteLigne_01_Son_03_Sujet";
    TypeTamponLigne* pt = nullptr;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }))
        return;
    TypeTamponLigne& t = *pt;
    Color couleur = 0;
    etape(proc, [&] {
        const QString cle0 = QStringLiteral("THEME") + QString(t.CodeSujet);
        QString cle = cle0;
        const int16_t s = AppelBase(NoBase, NoStation, 21, 5, 0, cle, ident(proc));
        if (s == 0) {
            const vl::core::RecordCode& r = Current<21>();
            t.LibelleLigne = QString(r.label()).trimmed();
            if (t.LibelleLigne.isEmpty())
                t.LibelleLigne = QStringLiteral("Sujet: ") + QString(t.CodeSujet);
            const QString bloc = r.dataBlock();
            t.Duree = vl::music::DureeMoyenneEnSecondes(nombreDeMorceaux(bloc), totalDesMorceaux(bloc));
            couleur = couleurDuBloc(bloc);
            return;
        }
        if (s != 4)
            signaler(NoBase, 21, cle0, proc);
        t.LibelleLigne = QStringLiteral("Sujet: ") + QString(t.CodeSujet);
        t.DureeEstimee = "O";
        t.Duree = 0;
    });
    if (couleur == 0)
        couleur = static_cast<Color>(t.CouleurFond);
    vl::spread::Spread& g = fpSpreadSquelette;
    if (!adresser(g, proc, NoSheet, NoLig))
        return;
    etape(proc, [&] { fondPastille(g, NoLig, couleur); });
    etape(proc, [&] {
        g.SetText(col::Libelle, NoLig, t.LibelleLigne);
        g.SetText(col::IconeTiming, NoLig, t.IconeTiming);
        g.SetText(col::Nature1, NoLig, t.Nature1);
        g.SetText(col::Nature2, NoLig, t.Nature2);
        g.SetText(col::Classe, NoLig, t.ClasseLigne);
        g.SetText(col::DureeEstimee, NoLig, t.DureeEstimee);
        colonnesDuree(g, NoLig, QStringLiteral("D"), secondes(t.Duree));
        taillePolice(g, NoLig, t.TaillePolice);
    });
    if (t.Duree == 0)
        ChargerSqueletteLigne_00_AfficherIcone(NoLig, NoSheet, 19);
}

void FrmMusSquelette::ChargerSqueletteLigne_01_Son_02_Artiste(int16_t NoBase, int16_t NoStation, int16_t NoSheet,
                                                              int32_t NoLig)
{
    const char* const proc = "ChargerSqueletteLigne_01_Son_02_Artiste";
    TypeTamponLigne* pt = nullptr;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }))
        return;
    TypeTamponLigne& t = *pt;
    etape(proc, [&] {
        QString cle = t.CodeArtiste;
        const int16_t s = AppelBase(NoBase, NoStation, 20, 5, 0, cle, ident(proc));
        if (s == 0) {
            const vl::core::RecordArtiste& a = Current<20>();
            // A blank name stays blank: an artist has no placeholder once found.
            t.LibelleLigne = QString(a.name()).trimmed();
            t.Duree = vl::music::DureeMoyenneEnSecondes(static_cast<int32_t>(nombre(a.detailCount())),
                                                        static_cast<int32_t>(nombre(a.detailTotal())));
            return;
        }
        if (s != 4)
            signaler(NoBase, 20, t.CodeArtiste, proc);
        t.LibelleLigne = QStringLiteral("Artiste: ") + QString(t.CodeArtiste);
        t.DureeEstimee = "O";
        t.Duree = 0;
    });
    vl::spread::Spread& g = fpSpreadSquelette;
    if (!adresser(g, proc, NoSheet, NoLig))
        return;
    etape(proc, [&] {
        g.SetText(col::Libelle, NoLig, t.LibelleLigne);
        g.SetText(col::IconeTiming, NoLig, t.IconeTiming);
        g.SetText(col::Nature1, NoLig, t.Nature1);
        g.SetText(col::Nature2, NoLig, t.Nature2);
        g.SetText(col::Classe, NoLig, t.ClasseLigne);
        g.SetText(col::DureeEstimee, NoLig, t.DureeEstimee);
        colonnesDuree(g, NoLig, QStringLiteral("D"), secondes(t.Duree));
        taillePolice(g, NoLig, t.TaillePolice);
    });
    if (t.Duree == 0)
        ChargerSqueletteLigne_00_AfficherIcone(NoLig, NoSheet, 19);
}

// ---- Lines without a record: hooks, notes, free texts, voice tracks

namespace {

// The row of an element line: its nature once across the two nature columns and the colour
// cell, its label, its marks, its duration columns (none for an on-air note), its label size.
void ligneElement(FrmMusSquelette& f, const char* proc, int16_t NoSheet, int32_t NoLig, bool avecDuree)
{
    const TypeTamponLigne* pt = nullptr;
    vl::spread::Spread& g = f.fpSpreadSquelette;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }) || !adresser(g, proc, NoSheet, NoLig))
        return;
    const TypeTamponLigne& t = *pt;
    etape(proc, [&] {
        g.setRow(NoLig);
        g.setRowMerge(MergeMode::Always);
    });
    etape(proc, [&] {
        for (int c : {col::Nature1, col::Nature2, col::Pastille})
            g.SetText(c, NoLig, t.Nature1);
        g.SetText(col::Libelle, NoLig, t.LibelleLigne);
        g.SetText(col::IconeTiming, NoLig, t.IconeTiming);
        g.SetText(col::Classe, NoLig, t.ClasseLigne);
        g.SetText(col::DureeEstimee, NoLig, t.DureeEstimee);
        if (avecDuree)
            colonnesDuree(g, NoLig, QStringLiteral("D"), secondes(t.Duree));
        else
            colonnesDuree(g, NoLig, QString(), QString());
    });
    etape(proc, [&] { taillePolice(g, NoLig, t.TaillePolice); });
}

} // namespace

void FrmMusSquelette::ChargerSqueletteLigne_01_Son_04_Hook(int16_t NoSheet, int32_t NoLig)
{
    ligneElement(*this, "ChargerSqueletteLigne_01_Son_04_Hook", NoSheet, NoLig, true);
}

void FrmMusSquelette::ChargerSqueletteLigne_01_Son_05_Note(int16_t NoSheet, int32_t NoLig)
{
    ligneElement(*this, "ChargerSqueletteLigne_01_Son_05_Note", NoSheet, NoLig, false);
}

void FrmMusSquelette::ChargerSqueletteLigne_01_Son_06_Texte(int16_t NoSheet, int32_t NoLig)
{
    ligneElement(*this, "ChargerSqueletteLigne_01_Son_06_Texte", NoSheet, NoLig, true);
}

void FrmMusSquelette::ChargerSqueletteLigne_01_Son_07_VT(int16_t NoSheet, int32_t NoLig)
{
    ligneElement(*this, "ChargerSqueletteLigne_01_Son_07_VT", NoSheet, NoLig, true);
}

// ---- Property changes

void FrmMusSquelette::ChargerSqueletteLigne_01_Son_08_Son(int16_t NoSheet, int32_t NoLig)
{
    const char* const proc = "ChargerSqueletteLigne_01_Son_08_Son";
    const TypeTamponLigne* pt = nullptr;
    vl::spread::Spread& g = fpSpreadSquelette;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }) || !adresser(g, proc, NoSheet, NoLig))
        return;
    const TypeTamponLigne& t = *pt;
    const auto oui = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    etape(proc, [&] {
        const Fixe5* const attributs[] = {
            &t.SujetAutorise,       &t.SonoritesAutorisees,  &t.VoixAutorisees,     &t.Liste1Autorisees,
            &t.Liste2Autorisees,    &t.Liste3Autorisees,     &t.CouleursAutorisees, &t.CouleursInterdites,
            &t.PuissancesAutorisees, &t.PuissancesInterdites, &t.StylesAutorises,    &t.StylesInterdits,
            &t.TypesAutorises,      &t.TypesInterdits,       &t.TemposAutorises,    &t.TemposInterdits};
        int c = 29;
        for (const Fixe5* a : attributs)
            g.SetText(c++, NoLig, a->str());
        for (int i = 0; i < 5; ++i)
            g.SetText(51 + i, NoLig, t.ArtistesAutorises[size_t(i)].str());
        g.SetText(66, NoLig, t.DureeSouhaitee.str());
        g.SetText(67, NoLig, QString::number(t.DureeSouhaiteeMin));
        g.SetText(68, NoLig, QString::number(t.DureeSouhaiteeMax));
        g.SetText(45, NoLig, t.BpmSouhaite.str());
        g.SetText(49, NoLig, t.OpenAir.str());
        g.SetText(50, NoLig, t.Live.str());
        g.SetText(57, NoLig, t.Indicateur240.str());
        g.SetText(58, NoLig, t.Recycling.str());
        g.SetText(59, NoLig, t.Indicateur242.str());
        g.SetText(col::SousCategorie, NoLig, QString::number(t.SousCategorie));
        g.SetText(col::BedOuiNon, NoLig, t.Bed ? QStringLiteral("O") : QStringLiteral("N"));
        g.SetText(col::BedMorceau, NoLig, t.BedMorceau.str());
        g.SetText(col::BedTitre, NoLig, t.BedTitre);
        g.SetText(col::OpenAir, NoLig, oui(t.OpenAir == "O"));
        g.SetText(col::Live, NoLig, oui(t.Live == "O"));
        g.SetText(col::Recycling, NoLig, oui(t.Recycling == "O"));
        g.SetText(col::Bed, NoLig, oui(t.Bed));
    });
}

void FrmMusSquelette::ChargerSqueletteLigne_01_Son_08_Son_Duree(int16_t NoSheet, int32_t NoLig)
{
    const char* const proc = "ChargerSqueletteLigne_01_Son_08_Son_Duree";
    const TypeTamponLigne* pt = nullptr;
    vl::spread::Spread& g = fpSpreadSquelette;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }) || !adresser(g, proc, NoSheet, NoLig))
        return;
    etape(proc, [&] { colonnesDuree(g, NoLig, QStringLiteral("D"), secondes(pt->Duree)); });
}

void FrmMusSquelette::ChargerSqueletteLigne_01_Son_08_Son_Texte(int16_t NoSheet, int32_t NoLig)
{
    const char* const proc = "ChargerSqueletteLigne_01_Son_08_Son_Texte";
    const TypeTamponLigne* pt = nullptr;
    vl::spread::Spread& g = fpSpreadSquelette;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }) || !adresser(g, proc, NoSheet, NoLig))
        return;
    etape(proc, [&] { g.SetText(col::Libelle, NoLig, pt->LibelleLigne); });
}

namespace {

// A web stream switched to a length (the timing moves to the length when it had none) or to
// a fixed timing (the length moves to the timing), and its duration columns rewritten.
void basculerFlux(FrmMusSquelette& f, const char* proc, int16_t NoSheet, int32_t NoLig, bool versTiming)
{
    TypeTamponLigne* pt = nullptr;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }))
        return;
    TypeTamponLigne& t = *pt;
    int32_t& garde = versTiming ? t.Timing : t.Duree;
    int32_t& autre = versTiming ? t.Duree : t.Timing;
    if (garde == 0) {
        garde = autre;
        autre = 0;
    }
    vl::spread::Spread& g = f.fpSpreadSquelette;
    if (!adresser(g, proc, NoSheet, NoLig))
        return;
    etape(proc, [&] {
        if (!versTiming) {
            colonnesDuree(g, NoLig, QStringLiteral("D"), secondes(t.Duree));
            return;
        }
        // Only the switch to a timing empties the visible length; the re-timing after a
        // switch to a length writes it again.
        colonnesDuree(g, NoLig, QStringLiteral("T"), QString());
        g.SetText(col::Duree, NoLig, QString());
        g.SetText(col::TimingSecondes, NoLig, secondes(t.Timing));
    });
}

} // namespace

void FrmMusSquelette::ChargerSqueletteLigne_01_Son_09_Flx_Duree(int16_t NoSheet, int32_t NoLig)
{
    basculerFlux(*this, "ChargerSqueletteLigne_01_Son_09_Flx_Duree", NoSheet, NoLig, false);
}

void FrmMusSquelette::ChargerSqueletteLigne_01_Son_09_Flx_Timing(int16_t NoSheet, int32_t NoLig)
{
    basculerFlux(*this, "ChargerSqueletteLigne_01_Son_09_Flx_Timing", NoSheet, NoLig, true);
}

void FrmMusSquelette::ProprieteLigneSonModifiee(int16_t NoSheet, int32_t NoLig)
{
    const char* const proc = "ProprieteLigneSonModifiee";
    TypeTamponLigne* pt = nullptr;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }))
        return;
    TypeTamponLigne& t = *pt;
    bool retimer = false;
    switch (t.TypeProprietes) {
    case 1:
        ChargerSqueletteLigne_01_Son_08_Son(NoSheet, NoLig);
        break;
    case 2:
        ChargerSqueletteLigne_01_Son_08_Son_Duree(NoSheet, NoLig);
        ChargerSqueletteLigne_01_Son_08_Son_Texte(NoSheet, NoLig);
        retimer = true;
        break;
    case 3:
        ChargerSqueletteLigne_01_Son_08_Son_Duree(NoSheet, NoLig);
        retimer = true;
        break;
    case 4:
        ChargerSqueletteLigne_01_Son_08_Son_Texte(NoSheet, NoLig);
        break;
    case 5:
        ChargerSqueletteLigne_01_Son_08_Son_Texte(NoSheet, NoLig);
        ChargerSqueletteLigne_01_Son_08_Son_Duree(NoSheet, NoLig);
        retimer = true;
        break;
    case 250:
        if (t.NatureDuree == QLatin1String("D"))
            ChargerSqueletteLigne_01_Son_09_Flx_Duree(NoSheet, NoLig);
        else if (t.NatureDuree == QLatin1String("T"))
            ChargerSqueletteLigne_01_Son_09_Flx_Timing(NoSheet, NoLig);
        retimer = true;
        break;
    default:
        break;
    }
    if (retimer) {
        vl::spread::Spread& g = fpSpreadSquelette;
        etape(proc, [&] { g.setReDraw(false); });
        ChargerSqueletteResume_99_CalculerTiming(NoSheet);
        ChargerSqueletteLigne_90_Afficher_Duree(NoSheet, NoLig);
        etape(proc, [&] { g.setReDraw(true); });
    }
    t.Modifie = true;
}

// ---- Sponsors and auto-promotions

namespace {

struct GenreAnnonce {
    const char* ligne;
    const char* detail;
    const char* classe;
    int couleur;
    const char* nature;
};
const GenreAnnonce kSponsor{"ChargerSqueletteLigne_06_Spo", "ChargerSqueletteLigne_06_Spo_Detail", "O", 42,
                            "Sponsor"};
const GenreAnnonce kPromo{"ChargerSqueletteLigne_07_Pro", "ChargerSqueletteLigne_07_Pro_Detail", "M", 43, "Promo"};

} // namespace

namespace {

// Class letter, look and length of a sponsor or promotion line, then its row. A line that
// already has a length keeps it and the estimate is not asked.
void ligneAnnonce(FrmMusSquelette& f, const GenreAnnonce& genre, int16_t NoBase, int16_t NoStation, int16_t NoSheet,
                  int32_t NoLig)
{
    const char* const proc = genre.ligne;
    TypeTamponLigne* pt = nullptr;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }))
        return;
    TypeTamponLigne& t = *pt;
    const bool promo = &genre == &kPromo;
    etape(proc, [&] {
        t.ClasseLigne = QString::fromLatin1(genre.classe);
        couleurs(t, genre.couleur);
        taille(t, 5);
    });
    etape(proc, [&] {
        if (t.Duree == 0) {
            const QString code = t.Code3.mid(5, 5);
            t.Duree = promo ? f.DureePromo(NoBase, NoStation, code) : f.DureeSponsor(NoBase, NoStation, code);
        }
    });
    f.ChargerSqueletteLigne_00_ColorierLigne(NoLig, NoSheet);
    if (promo)
        f.ChargerSqueletteLigne_07_Pro_Detail(NoSheet, NoLig);
    else
        f.ChargerSqueletteLigne_06_Spo_Detail(NoSheet, NoLig);
    f.ChargerSqueletteLigne_90_Afficher_Duree(NoSheet, NoLig);
}

} // namespace

void FrmMusSquelette::ChargerSqueletteLigne_06_Spo(int16_t NoBase, int16_t NoStation, int16_t NoSheet, int32_t NoLig)
{
    ligneAnnonce(*this, kSponsor, NoBase, NoStation, NoSheet, NoLig);
}

void FrmMusSquelette::ChargerSqueletteLigne_07_Pro(int16_t NoBase, int16_t NoStation, int16_t NoSheet, int32_t NoLig)
{
    ligneAnnonce(*this, kPromo, NoBase, NoStation, NoSheet, NoLig);
}

namespace {

void detailAnnonce(FrmMusSquelette& f, const GenreAnnonce& genre, int16_t NoSheet, int32_t NoLig)
{
    const char* const proc = genre.detail;
    TypeTamponLigne* pt = nullptr;
    if (!etape(proc, [&] { pt = &TamponSheet(NoSheet); }))
        return;
    TypeTamponLigne& t = *pt;
    etape(proc, [&] {
        t.IconeTiming = "N";
        t.Nature1 = QString::fromLatin1(genre.nature);
        t.Nature2.clear();
        t.LibelleLigne = f.LibelleLigneCourante;
        t.DureeEstimee = "N";
    });
    vl::spread::Spread& g = f.fpSpreadSquelette;
    if (!adresser(g, proc, NoSheet, NoLig))
        return;
    etape(proc, [&] {
        g.setRow(NoLig);
        g.setRowMerge(MergeMode::Always);
    });
    etape(proc, [&] {
        g.SetText(col::Libelle, NoLig, t.LibelleLigne);
        g.SetText(col::IconeTiming, NoLig, t.IconeTiming);
        g.SetText(col::Classe, NoLig, t.ClasseLigne);
        g.SetText(col::DureeEstimee, NoLig, t.DureeEstimee);
        g.SetText(col::Nature1, NoLig, t.Nature1);
        g.SetText(col::Nature2, NoLig, t.Nature2);
        g.SetText(col::Pastille, NoLig, t.Nature2);
        g.SetText(col::SousType, NoLig, t.SousType);
        g.SetText(col::Mode, NoLig, t.Mode);
        g.SetText(46, NoLig, QString());
        g.SetText(47, NoLig, QString());
        colonnesDuree(g, NoLig, QStringLiteral("D"), secondes(t.Duree));
        taillePolice(g, NoLig, t.TaillePolice);
        for (int c = col::OpenAir; c <= col::Bed; ++c)
            g.SetText(c, NoLig, t.LibelleLigne);
    });
}

} // namespace

void FrmMusSquelette::ChargerSqueletteLigne_06_Spo_Detail(int16_t NoSheet, int32_t NoLig)
{
    detailAnnonce(*this, kSponsor, NoSheet, NoLig);
}

void FrmMusSquelette::ChargerSqueletteLigne_07_Pro_Detail(int16_t NoSheet, int32_t NoLig)
{
    detailAnnonce(*this, kPromo, NoSheet, NoLig);
}

// ---- Estimated lengths of promotion and sponsor lines

int32_t FrmMusSquelette::DureePromo(int16_t NoBase, int16_t NoStation, const QString& CodePromo)
{
    const char* const proc = "DureePromo";
    const QString code = fixe(CodePromo, 5);
    const auto cle = std::make_tuple('P', NoBase, NoStation, code);
    if (dureesState.profondeur > 0)
        if (const auto it = dureesState.reponses.find(cle); it != dureesState.reponses.end())
            return it->second;
    int64_t somme = 0;
    int64_t n = 0;
    etape(proc, [&] {
        QString k = QStringLiteral("PROMO") + code;
        // The promotion's own record: whatever fails, it counts as absent.
        if (AppelBase(NoBase, NoStation, 21, 5, 0, k, ident(proc)) != 0)
            return;
        const QString categorie = QString(Current<21>().dataBlock()).left(5);
        if (categorie.trimmed().isEmpty())
            return;
        vl::core::KeyRangeWalk parcours(NoBase, NoStation, 22, 4, ident(proc));
        parcours.setPrefixe(categorie, std::max(5, parcours.longueurCle()));
        parcours.parcourir([&](const QString&) {
            somme += dureeDuMorceau(Current<22>());
            ++n;
            return true;
        });
    });
    const int32_t r = n == 0 ? 30 : moyenneEstimee(somme, n);
    if (dureesState.profondeur > 0)
        dureesState.reponses[cle] = r;
    return r;
}

int32_t FrmMusSquelette::DureeSponsor(int16_t NoBase, int16_t NoStation, const QString& CodeSponsor)
{
    const char* const proc = "DureeSponsor";
    QString blanc = QStringLiteral(" ");
    const QString p = vl::core::Calibre(CodeSponsor, blanc, 5);
    const auto cle = std::make_tuple('S', NoBase, NoStation, p);
    if (dureesState.profondeur > 0)
        if (const auto it = dureesState.reponses.find(cle); it != dureesState.reponses.end())
            return it->second;
    int64_t somme = 0;
    int64_t n = 0;
    etape(proc, [&] {
        vl::core::KeyRangeWalk parcours(NoBase, NoStation, 36, 1, ident(proc));
        parcours.setPrefixe(p, 10);
        parcours.parcourir([&](const QString&) {
            // A song the entry names but the base does not hold is passed over silently.
            QString morceau = Current<36>().songCode();
            if (AppelBase(NoBase, NoStation, 22, 5, 0, morceau, ident(proc)) == 0) {
                somme += dureeDuMorceau(Current<22>());
                ++n;
            }
            return true;
        });
    });
    const int32_t r = n == 0 ? 10 : moyenneEstimee(somme, n);
    if (dureesState.profondeur > 0)
        dureesState.reponses[cle] = r;
    return r;
}

} // namespace vl::skeleton

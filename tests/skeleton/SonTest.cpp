// Sound lines of a skeleton: the palette's sound items in the buffer, the row of every sound
// line kind, the property changes, and the estimated lengths of promotions and sponsors.
#include "skeleton/SqueletteTestSupport.h"

#include "core/KeyRangeWalk.h"
#include "core/forms/Frm_MainBis.h"
#include "grids/ReglagesTableur.h"
#include "platform/recordengine/RecordEngine.h"
#include "support/ScriptedUser.h"

namespace vl::test {
namespace {

using vl::skeleton::FrmMusSquelette;
using vl::skeleton::MemoireDureesSquelette;
using vl::skeleton::TypeTamponLigne;

// The data block of a subject or category: song count, total seconds and colour.
QString bloc(int nb, int total, uint32_t couleur = 0, const QString& debut = {})
{
    QString b = debut.leftJustified(940, u' ');
    b.replace(636, 4, QString::number(nb).rightJustified(4, u'0'));
    b.replace(640, 8, QString::number(total).rightJustified(8, u'0'));
    b.replace(648, 10, QString::number(couleur).rightJustified(10, u'0'));
    return b;
}

class Son : public SqueletteTest {
protected:
    void SetUp() override
    {
        SqueletteTest::SetUp();
        ouvrirBase();
        // Categories of each kind, songs, a subject, artists, promotions and a sponsor.
        code("CATEG", "00001", "Pop", bloc(40, 8200, 0x3366CC));
        code("CATEG", "00002", "Sans couleur", bloc(3, 500));
        code("CATEG", "00003", "", bloc(0, 0));
        code("CATEG", "JIN01", "Jingles", bloc(2, 5, 0x00FF00));
        code("CATEG", "LIN01", "Liners", bloc(4, 40));
        code("CATEG", "INF01", "Flash", bloc(1, 90));
        code("CATEG", "PUB01", "Pub", bloc(1, 30));
        code("THEME", "T0001", "Été", bloc(3, 631, 0xABCDEF));
        code("THEME", "T0002", "", bloc(0, 0));
        code("PROMO", "P0001", "Promo du matin", QStringLiteral("00002"));
        code("PROMO", "P0002", "Promo sans catégorie", QString());
        code("PROMO", "P0003", "Promo vide", QStringLiteral("00003"));
        code("SPONS", "S0001", "Sponsor météo", QString());
        morceau("00000001", "Premier", "00001", "000215", "N", "0000", "JIN00001", "JIN00002", "radio edit");
        morceau("00000002", "Théorique", "00001", "000300", "O", "0120");
        morceau("00000003", "Long", "00002", "006000", "N", "0000");
        morceau("JIN00001", "Jingle A", "JIN01", "000008", "N", "0000");
        morceau("PUB00001", "Hors nature", "PUB01", "000030", "N", "0000");
        morceau("LIN00001", "Liner A", "LIN01", "000012", "N", "0000");
        artiste("A0001", "Artiste Un", 2, 421);
        artiste("A0002", "", 0, 0);
        // The promotion's category 00002 holds 00000003 (6000 s); add two more songs there.
        morceau("00000004", "Deux A", "00002", "000180", "N", "0000");
        morceau("00000005", "Deux B", "00002", "000200", "O", "0150");
        sponsor("S0001", "00001", "00000001");
        sponsor("S0001", "00002", "00000001");
        sponsor("S0001", "00003", "99999999");
        sponsor("S0002", "00004", "99999999");
        vl::core::reportedErrors().clear();
    }

    static void code(const char* genre, const char* c, const char* libelle, const QString& donnees)
    {
        vl::core::RecordCode& r = vl::core::Current<21>();
        r.clear();
        r.kind() = QString::fromLatin1(genre);
        r.code() = QString::fromLatin1(c);
        r.label() = QString::fromUtf8(libelle);
        r.dataBlock() = donnees;
        inserer(21, QString::fromLatin1(genre) + QString::fromLatin1(c));
    }
    static void morceau(const char* c, const char* titre, const char* categ, const char* duree6, const char* theo,
                        const char* theo4, const char* entete = "", const char* pied = "",
                        const char* version = "")
    {
        vl::core::RecordMorceau& m = vl::core::Current<22>();
        m.clear();
        m.code() = QString::fromLatin1(c);
        m.title() = QString::fromUtf8(titre);
        m.categoryCode() = QString::fromLatin1(categ);
        m.durationHigh() = QString::fromLatin1(duree6).left(2);
        m.durationLow() = QString::fromLatin1(duree6).mid(2);
        m.theoreticalDurationActive() = QString::fromLatin1(theo);
        m.theoreticalDuration() = QString::fromLatin1(theo4);
        m.headerFooterCodes()[0] = QString::fromLatin1(entete);
        m.headerFooterCodes()[1] = QString::fromLatin1(pied);
        m.versionLabel() = QString::fromUtf8(version);
        inserer(22, QString::fromLatin1(c));
    }
    static void artiste(const char* c, const char* nom, int nb, int total)
    {
        vl::core::RecordArtiste& a = vl::core::Current<20>();
        a.clear();
        a.code() = QString::fromLatin1(c);
        a.name() = QString::fromUtf8(nom);
        a.detailCount() = QString::number(nb).rightJustified(4, u'0');
        a.detailTotal() = QString::number(total).rightJustified(8, u'0');
        inserer(20, QString::fromLatin1(c));
    }
    static void sponsor(const char* c, const char* id, const char* chanson)
    {
        vl::core::RecordSponsor& s = vl::core::Current<36>();
        s.clear();
        s.sponsorCode() = QString::fromLatin1(c);
        s.detailId() = QString::fromLatin1(id);
        s.songCode() = QString::fromLatin1(chanson);
        inserer(36, QString::fromLatin1(c) + QString::fromLatin1(id));
    }

    // A palette item into sheet 1's buffer, from a reset buffer.
    static TypeTamponLigne& deposer(const char* morceau, const char* artiste, const char* categ, const char* sujet,
                                    bool vt = false, bool hook = false, bool spo = false, bool pro = false)
    {
        FrmMusSquelette& f = fenetre();
        f.ChargerSqueletteLigne_00_00_RAZ_Buffer(1);
        f.ChargerSqueletteLigne_00_01_Data_Son2Buffer(0, 1, 1, 3, QString::fromLatin1(morceau),
                                                     QString::fromLatin1(artiste), QString::fromLatin1(categ),
                                                     QString::fromLatin1(sujet), vt, hook, spo, pro);
        return tampon(1);
    }

    // The sound line in sheet 1's buffer written into row r and completed.
    static void afficher(int r = 3)
    {
        FrmMusSquelette& f = fenetre();
        tampon(1).NoLigne = r;
        f.ChargerSqueletteLigne_00_02_02_Buffer2Grid(1, r);
        f.ChargerSqueletteLigne_01_Son(0, 1, 1, r);
    }
    static QString cell(int c, int r = 3) { return grille().GetText(c, r); }
    static QStringList cells(std::initializer_list<int> cols, int r = 3)
    {
        QStringList l;
        for (int c : cols)
            l << cell(c, r);
        return l;
    }
    static uint32_t fond(int c, int r = 3) { return grille().CellBackColor(c, r); }
    static double taillePolice(int r = 3)
    {
        grille().setSheet(1);
        grille().setCol(7);
        grille().setRow(r);
        return grille().FontSize();
    }
    // Whether column 1 of row r shows picture 19.
    static bool icone19(int r = 3)
    {
        vl::spread::Spread& g = grille();
        const QPixmap p = g.sheetData(1).attrAt(&vl::spread::CellAttributes::picture, 1, r, QPixmap());
        return !p.isNull() &&
               p.toImage() == vl::mainwindow::Frm_MainBis::instance().ImageListIcones(0).Picture(19).toImage();
    }
};

// Each kind of sound item of the palette, as it lands in the buffer.
TEST_F(Son, PaletteItemsFillTheBuffer)
{
    struct Cas {
        const char* nom;
        const char *morceau, *artiste, *categ, *sujet;
        bool vt, hook, spo, pro;
        const char *type, *sousType, *code1, *code2, *code3;
        int duree;
        const char* texte;
        bool marque;
        const char* libelle;
        const char *entete, *pied;
    } const cas[] = {
        {"song with its theoretical length", "00000002", "", "", "", false, false, false, false, "Son", "Mus", "CATEG",
         "CATEG00001", "DISQU00000002", 120, "02.00", true, "Théorique", "        ", "        "},
        {"song with header and footer", "00000001", "", "", "", false, false, false, false, "Son", "Mus", "CATEG",
         "CATEG00001", "DISQU00000001", 215, "03.35", false, "Premier [radio edit]", "JIN00001", "JIN00002"},
        {"song of 100 minutes", "00000003", "", "", "", false, false, false, false, "Son", "Mus", "CATEG",
         "CATEG00002", "DISQU00000003", 6000, "100.00", false, "Long", "        ", "        "},
        {"jingle", "JIN00001", "", "", "", false, false, false, false, "Son", "Bre", "CATEGJIN", "CATEGJIN01",
         "DISQUJIN00001", 8, "00.08", false, "Jingle A", "        ", "        "},
        {"song of no nature", "PUB00001", "", "", "", false, false, false, false, "Son", "", "", "", "", 30, "00.30",
         false, "Hors nature", "        ", "        "},
        {"song gone", "99999999", "", "", "", false, false, false, false, "Son", "Mus", "CATEG", "CATEG",
         "DISQU99999999", 0, "00.00", false, "Morceau: 99999999", "        ", "        "},
        {"news category", "", "", "INF01", "", false, false, false, false, "Son", "Bre", "CATEGINF", "CATEGINF01", "",
         90, "01.30", false, "Flash", "        ", "        "},
        {"category of another prefix is music", "", "", "PUB01", "", false, false, false, false, "Son", "Mus", "CATEG",
         "CATEGPUB01", "", 30, "00.30", false, "Pub", "        ", "        "},
        {"subject without songs", "", "", "", "T0002", false, false, false, false, "Son", "Mus", "THEME",
         "THEMET0002", "", 0, "00.00", false, "", "        ", "        "},
        {"subject gone", "", "", "", "T0009", false, false, false, false, "Son", "Mus", "THEME", "THEMET0009", "", 0,
         "00.00", false, "Sujet: T0009", "        ", "        "},
        {"artist (210.5 to the even 210)", "", "A0001", "", "", false, false, false, false, "Son", "Mus", "ARTIS",
         "ARTISA0001", "", 210, "03.30", false, "Artiste Un", "        ", "        "},
        {"artist gone", "", "A0009", "", "", false, false, false, false, "Son", "Mus", "ARTIS", "ARTISA0009", "", 0,
         "00.00", false, "Artiste: A0009", "        ", "        "},
        {"nothing given", "", "", "", "", false, false, false, false, "", "", "", "", "", 0, "00.00", false, "",
         "        ", "        "},
        {"voice track wins over a song", "00000001", "", "", "", true, false, false, false, "Son", "Bre", "CATEGINT",
         "CATEGPRE", "", 10, "00.10", false, "Voice Track à importer ou à enregistrer", "        ", "        "},
        {"hook", "", "", "", "", false, true, false, false, "Son", "Bre", "CATEGINT", "CATEGHOO", "", 5, "00.05",
         false, "Extrait d'un titre à venir", "        ", "        "},
        {"sponsor without a readable song", "S0002", "", "", "", false, false, true, false, "Son", "Spo", "SPONS", "",
         "SPONSS0002", 10, "00.10", false, "", "        ", "        "},
        {"promotion without an entry", "P0009", "", "", "", false, false, false, true, "Son", "Pro", "PROMO", "",
         "PROMOP0009", 30, "00.30", false, "", "        ", "        "},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const TypeTamponLigne& t = deposer(c.morceau, c.artiste, c.categ, c.sujet, c.vt, c.hook, c.spo, c.pro);
        EXPECT_EQ(t.NoLigne, 3);
        EXPECT_EQ(t.ClasseLigne, QStringLiteral("S"));
        EXPECT_EQ(t.TypeLigne, QString::fromUtf8(c.type));
        EXPECT_EQ(t.SousType, QString::fromUtf8(c.sousType));
        EXPECT_EQ(t.Code1, QString::fromUtf8(c.code1));
        EXPECT_EQ(t.Code2, QString::fromUtf8(c.code2));
        EXPECT_EQ(t.Code3, QString::fromUtf8(c.code3));
        EXPECT_EQ(t.Duree, c.duree);
        EXPECT_EQ(t.DureeTexte, QString::fromUtf8(c.texte));
        EXPECT_EQ(t.TimingTexte, QString::fromUtf8(c.texte));
        EXPECT_EQ(t.Timing, 0);
        EXPECT_EQ(t.MarqueTiming, c.marque);
        EXPECT_EQ(t.LibelleLigne, QString::fromUtf8(c.libelle));
        EXPECT_EQ(t.CodeEntete.str(), QString::fromUtf8(c.entete));
        EXPECT_EQ(t.CodePied.str(), QString::fromUtf8(c.pied));
    }
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// The row of each sound line kind once the dispatcher has run: natures, label, class and
// marks, the duration columns, the colour cell, the label's size and the zero-length icon.
TEST_F(Son, EachSoundLineKindShowsItsRow)
{
    using vl::grids::CouleurFondLook;
    using vl::grids::reglagesLook;
    reglagesLook().TexteTaillePolice[4] = QStringLiteral("9");
    reglagesLook().TexteTaillePolice[5] = QStringLiteral("11");
    reglagesLook().TexteTaillePolice[6] = QStringLiteral("12");
    reglagesLook().TexteTaillePolice[11] = QStringLiteral("8");
    struct Cas {
        const char* nom;
        std::function<void()> preparer;
        // columns 4, 5, 7, 70, 71, 72, 73, 74, 90, 91, 92; the visible duration (column 3)
        QStringList cellules;
        const char* duree;
        int64_t pastille; // -1: not written by the line (the row's colour)
        double taille;
        bool icone;
        bool fusion;
    };
    const auto depuis = [](const char* m, const char* a, const char* c, const char* s) {
        return [=] { deposer(m, a, c, s); };
    };
    const Cas cas[] = {
        {"music category", depuis("", "", "00001", ""),
         {"Musique", "Catégorie", "Pop", "D", "205", "205", "1", "", "S", " ", "O"}, "  3.25", 0x3366CC, 9, false,
         false},
        {"category without colour, 166.67 to 167", depuis("", "", "00002", ""),
         {"Musique", "Catégorie", "Sans couleur", "D", "167", "167", "1", "", "S", " ", "O"}, "  2.47",
         CouleurFondLook(0), 9, false, false},
        {"category with a blank label and no songs", depuis("", "", "00003", ""),
         {"Musique", "Catégorie", "Catégorie: 00003", "D", "0", "0", "1", "", "S", " ", "O"}, "", CouleurFondLook(0), 9,
         true, false},
        {"jingle category: 2.5 to the even 2, no timing picture", depuis("", "", "JIN01", ""),
         {"Jingle", "Catégorie", "Jingles", "D", "2", "2", "1", "", "S", " ", "N"}, "  0.02", 0x00FF00, 11, false,
         false},
        {"liner category counts for nothing", depuis("", "", "LIN01", ""),
         {"Liner", "Catégorie", "Liners", "", "0", "0", "1", "", "S", " ", "N"}, "", CouleurFondLook(2), 11, false,
         false},
        {"missing category",
         [] {
             deposer("", "", "00001", "");
             tampon(1).Code2 = QStringLiteral("CATEG00009");
         },
         {"Musique", "Catégorie", "Catégorie '00009' non trouvée", "D", "0", "0", "1", "", "S", "O", "O"}, "",
         CouleurFondLook(0), 9, true, false},
        {"given song with its theoretical length", depuis("00000002", "", "", ""),
         {"Musique", "Morceau", "Théorique", "D", "120", "120", "1", "", "S", " ", "O"}, "[T] 2.00", 0x3366CC, 9, false,
         false},
        {"given song gone",
         [] {
             deposer("00000001", "", "", "");
             tampon(1).Code3 = QStringLiteral("DISQU99999998");
         },
         {"Musique", "Morceau", "Titre '99999998' non trouvé", "D", "0", "0", "1", "", "S", "O", "O"}, "",
         CouleurFondLook(0), 9, true, false},
        {"song of an artist line",
         [] {
             deposer("", "A0001", "", "");
             tampon(1).Code3 = QStringLiteral("DISQU00000003");
         },
         {"Musique", "Morceau", "Long", "D", "6000", "6000", "1", "", "S", " ", "O"}, "100.00", CouleurFondLook(0), 9,
         false, false},
        {"artist", depuis("", "A0001", "", ""),
         {"Musique", "Artiste", "Artiste Un", "D", "210", "210", "1", "", "S", " ", "O"}, "  3.30", -1, 9, false, false},
        {"artist with a blank name keeps it blank", depuis("", "A0002", "", ""),
         {"Musique", "Artiste", "", "D", "0", "0", "1", "", "S", " ", "O"}, "", -1, 9, true, false},
        {"missing artist", depuis("", "A0009", "", ""),
         {"Musique", "Artiste", "Artiste: A0009", "D", "0", "0", "1", "", "S", "O", "O"}, "", -1, 9, true, false},
        {"subject", depuis("", "", "", "T0001"),
         {"Musique", "Sujet", "Été", "D", "210", "210", "1", "", "S", " ", "O"}, "  3.30", 0xABCDEF, 9, false, false},
        {"subject with a blank label", depuis("", "", "", "T0002"),
         {"Musique", "Sujet", "Sujet: T0002", "D", "0", "0", "1", "", "S", " ", "O"}, "", CouleurFondLook(0), 9, true,
         false},
        {"voice track without a length gets 10 s",
         [] {
             deposer("", "", "", "", true);
             tampon(1).Duree = 0;
         },
         {"Voice Track", "Voice Track", "Voice Track à importer ou à enregistrer", "D", "10", "10", "1", "", "S", " ",
          "N"},
         "  0.10", -1, 8, false, true},
        {"hook keeps its own length, whatever its label",
         [] {
             deposer("", "", "", "", false, true);
             tampon(1).Duree = 7;
             tampon(1).LibelleLigne = QStringLiteral("autre");
         },
         {"Hook", "Hook", "Extrait d'un titre à venir", "D", "7", "7", "1", "", "S", " ", "N"}, "  0.07", -1, 8, false,
         true},
        {"on-air note carries no duration",
         [] {
             deposer("", "", "", "", false, true);
             tampon(1).Code2 = QStringLiteral("CATEGBKN");
             tampon(1).Duree = 4;
         },
         {"Note", "Note", "Note qui sera affichée à l'antenne", "", "", "", "1", "", "S", " ", "N"}, "  0.04", -1, 8,
         false, true},
        {"free text with an empty label",
         [] {
             deposer("", "", "", "", false, true);
             tampon(1).Code1 = QStringLiteral("CATEGTXT");
             tampon(1).Code2.clear();
             tampon(1).LibelleLigne.clear();
             tampon(1).Duree = 0;
         },
         {"Texte Libre", "Texte Libre", "", "D", "0", "0", "1", "", "S", " ", "N"}, "", -1, 8, false, true},
        {"element of another code: only the duration cell",
         [] {
             deposer("", "", "", "", false, true);
             tampon(1).Code2 = QStringLiteral("CATEGXYZ");
         },
         {"", "", "", "", "", "", "", "", "", "", ""}, "  0.05", -1, 10, false, false},
        {"subject line whose second code is no subject",
         [] {
             deposer("", "", "", "T0001");
             tampon(1).Code2 = QStringLiteral("ARTISA0001");
         },
         {"", "", "", "", "", "", "", "", "", "", ""}, "  3.30", -1, 10, false, false},
    };
    fenetre().InitGeneralTableur(1, 1);
    int r = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each line on a row of its own, nothing written there before.
        ++r;
        c.preparer();
        afficher(r);
        EXPECT_EQ(cells({4, 5, 7, 70, 71, 72, 73, 74, 90, 91, 92}, r), c.cellules);
        EXPECT_EQ(cell(3, r), QString::fromUtf8(c.duree));
        if (c.pastille >= 0)
            EXPECT_EQ(fond(6, r), uint32_t(c.pastille));
        else
            EXPECT_EQ(fond(6, r), fond(7, r)) << "the colour cell keeps the row's colour";
        EXPECT_DOUBLE_EQ(taillePolice(r), c.taille);
        EXPECT_EQ(icone19(r), c.icone);
        if (c.fusion) {
            EXPECT_EQ(cell(6, r), cell(4, r));
            EXPECT_TRUE(grille().IsMergedLeft(5, r));
        }
    }
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// The natures, colours and sizes of the sound natures, by sub-type; jingles and liners keep
// the timing-picture flag they had until their category sets it.
TEST_F(Son, TheNatureTextsAndLookFollowTheSubType)
{
    struct Cas {
        const char* code1;
        const char* nature;
        int couleur;
        const char* icone;
    } const cas[] = {
        {"CATEGRUB", "Rubrique", 3, "O"}, {"CATEGINF", "Information", 4, "O"}, {"CATEGEMI", "Emission", 44, "O"},
        {"CATEGANN", "Annonce", 45, "O"}, {"CATEGCHR", "Chronique", 46, "O"},  {"CATEGSPE", "Speak", 47, "O"},
    };
    FrmMusSquelette& f = fenetre();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code1);
        f.ChargerSqueletteLigne_00_00_RAZ_Buffer(1);
        TypeTamponLigne& t = tampon(1);
        t.TypeLigne = QStringLiteral("Son");
        t.SousType = QStringLiteral("Bre");
        t.Code1 = QString::fromLatin1(c.code1);
        t.Code2 = QStringLiteral("CATEG") + QString::fromLatin1(c.code1).mid(5) + QStringLiteral("01");
        t.IconeTiming = "N";
        afficher();
        EXPECT_EQ(t.Nature1, QString::fromUtf8(c.nature));
        EXPECT_EQ(uint32_t(t.CouleurFond), vl::grids::CouleurFondLook(c.couleur));
        EXPECT_EQ(t.IconeTiming.str(), QString::fromLatin1(c.icone));
        EXPECT_EQ(fond(7), uint32_t(t.CouleurFond));
    }
    // A missing category of a nature is still shown with that nature's look.
    EXPECT_EQ(cell(7), QStringLiteral("Catégorie 'SPE01' non trouvée"));
}

// Sponsor and promotion rows, dropped or loaded: the label from the coded list, else the code;
// the length from the estimate; the class letters; the label over columns 7 to 11.
TEST_F(Son, SponsorAndPromotionRows)
{
    FrmMusSquelette& f = fenetre();
    struct Cas {
        const char* nom;
        bool sponsor;
        const char* code;
        int duree;
        const char *libelle, *nature, *classe;
        int couleur;
    } const cas[] = {
        {"sponsor", true, "S0001", 215, "Sponsor météo", "Sponsor", "O", 42},
        {"sponsor without an entry", true, "S0003", 10, "Sponsor: S0003", "Sponsor", "O", 42},
        {"promotion", false, "P0001", 2110, "Promo du matin", "Promo", "M", 43},
        {"promotion without a category", false, "P0002", 30, "Promo sans catégorie", "Promo", "M", 43},
        {"promotion of an empty category", false, "P0003", 30, "Promo vide", "Promo", "M", 43},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f.InitGeneralTableur(1, 1);
        const TypeTamponLigne& t = deposer(c.code, "", "", "", false, false, c.sponsor, !c.sponsor);
        afficher();
        EXPECT_EQ(t.Duree, c.duree);
        EXPECT_EQ(t.LibelleLigne, QString::fromUtf8(c.libelle));
        EXPECT_EQ(f.LibelleLigneCourante, QString::fromUtf8(c.libelle));
        EXPECT_EQ(cells({4, 5, 6, 7, 8, 9, 10, 11, 21, 46, 47, 70, 71, 72, 73, 74, 75, 90, 91, 92}),
                  (QStringList{QString::fromUtf8(c.nature), "", "", c.libelle, c.libelle, c.libelle, c.libelle,
                               c.libelle, c.sponsor ? "Spo" : "Pro", "", "", "D", QString::number(c.duree),
                               QString::number(c.duree), "1", "", "", c.classe, "N", "N"}));
        EXPECT_EQ(fond(7), vl::grids::CouleurFondLook(c.couleur));
        EXPECT_FALSE(cell(3).isEmpty());
    }
    // A line already holding a length keeps it through the line routine; an empty current
    // label gives empty label cells.
    f.InitGeneralTableur(1, 1);
    TypeTamponLigne& t = deposer("S0001", "", "", "", false, false, true);
    t.Duree = 99;
    f.ChargerSqueletteLigne_00_02_02_Buffer2Grid(1, 3);
    f.LibelleLigneCourante.clear();
    f.ChargerSqueletteLigne_06_Spo(0, 1, 1, 3);
    EXPECT_EQ(t.Duree, 99);
    EXPECT_EQ(cells({7, 8, 11, 72}), (QStringList{"", "", "", "99"}));
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// The estimates: (s + 0.5) / n to the even neighbour, theoretical lengths, repeated and
// missing songs, codes fitted to five characters, the defaults.
TEST_F(Son, PromotionAndSponsorEstimates)
{
    FrmMusSquelette& f = fenetre();
    // Category 00002: 6000, 180 and 150 (theoretical) seconds: 6330.5 / 3 = 2110.17.
    EXPECT_EQ(f.DureePromo(0, 1, QStringLiteral("P0001")), 2110);
    EXPECT_EQ(f.DureePromo(0, 1, QStringLiteral("P0009")), 30);
    EXPECT_EQ(f.DureePromo(0, 1, QStringLiteral("P0002")), 30);
    EXPECT_EQ(f.DureePromo(0, 1, QStringLiteral("P0003")), 30);
    // S0001 names 00000001 twice (215 s each) and a missing song: 430.5 / 2 = 215.25.
    EXPECT_EQ(f.DureeSponsor(0, 1, QStringLiteral("S0001")), 215);
    EXPECT_EQ(f.DureeSponsor(0, 1, QStringLiteral("S0001XY")), 215) << "cut to five";
    EXPECT_EQ(f.DureeSponsor(0, 1, QStringLiteral("S00")), 10) << "padded: no S00 sponsor";
    EXPECT_EQ(f.DureeSponsor(0, 1, QStringLiteral("S0002")), 10);
    // Halves go to the even neighbour: one song of 201 s gives 202, one of 200 gives 200.
    code("CATEG", "00010", "Un", bloc(1, 201));
    code("PROMO", "P0010", "Un", QStringLiteral("00010"));
    morceau("00000010", "Un", "00010", "000201", "N", "0000");
    code("CATEG", "00011", "Deux", bloc(1, 200));
    code("PROMO", "P0011", "Deux", QStringLiteral("00011"));
    morceau("00000011", "Deux", "00011", "000200", "N", "0000");
    EXPECT_EQ(f.DureePromo(0, 1, QStringLiteral("P0010")), 202);
    EXPECT_EQ(f.DureePromo(0, 1, QStringLiteral("P0011")), 200);
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// A category of more than 32 767 songs still gives its mean.
TEST_F(Son, APromotionOfAVeryLargeCategory)
{
    code("CATEG", "00020", "Grande", bloc(0, 0));
    code("PROMO", "P0020", "Grande", QStringLiteral("00020"));
    QString k;
    vl::core::BTRieve(0, 19, k, 0, 22, 1, QStringLiteral("Test"));
    ASSERT_EQ(vl::core::PbIStatus, 0);
    for (int i = 0; i < 40000; ++i)
        morceau(QStringLiteral("9%1").arg(i, 7, 10, QLatin1Char('0')).toLatin1().constData(), "x", "00020",
                i % 2 ? "000100" : "000200", "N", "0000");
    vl::core::BTRieve(0, 20, k, 0, 22, 1, QStringLiteral("Test"));
    ASSERT_EQ(vl::core::PbIStatus, 0);
    EXPECT_EQ(fenetre().DureePromo(0, 1, QStringLiteral("P0020")), 150);
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// A scan whose reads keep failing ends after a few tries with what it counted and one report,
// never counting the record a failed read left behind.
TEST_F(Son, AFailingScanEndsWithWhatItCounted)
{
    // The second step forward through category 00002 and every one after it fail.
    int pas = 0;
    int echecs = 0;
    vl::core::installeAppelMoteur([&](int16_t op, void* b, void* d, int32_t* l, void* k, int16_t lk, int16_t n) {
        if (op == 6 && n == 4 && ++pas > 1) {
            ++echecs;
            return int16_t(2);
        }
        return vl::recordengine::BTRCALL(op, b, d, l, k, lk, n);
    });
    ScriptedUser user;
    user.dontCheckAtEnd();
    // The database layer shows each failed call; the walk gives up after a few.
    for (int i = 0; i <= vl::core::KeyRangeWalk::kEchecsMax; ++i)
        user.expectMsgBox(QStringLiteral("Err: 2"), vl::interaction::vbOK);
    const int32_t d = fenetre().DureePromo(0, 1, QStringLiteral("P0001"));
    vl::core::installeAppelMoteur({});
    // The two songs read (6000 and 180 s) and nothing of what the failed reads left behind.
    EXPECT_EQ(d, 3090);
    EXPECT_EQ(echecs, vl::core::KeyRangeWalk::kEchecsMax);
}

// One load asks each promotion's category and each sponsor's entries once, however many
// lines name them, and the answers are those of a run without memory.
TEST_F(Son, OneLoadAsksEachPromotionOnce)
{
    FrmMusSquelette& f = fenetre();
    const int32_t sans = f.DureePromo(0, 1, QStringLiteral("P0001"));
    const int32_t sansSpo = f.DureeSponsor(0, 1, QStringLiteral("S0001"));
    int scans = 0;
    vl::core::installeAppelMoteur([&](int16_t op, void* b, void* d, int32_t* l, void* k, int16_t lk, int16_t n) {
        if (op == 9 && (n == 4 || n == 1))
            ++scans;
        return vl::recordengine::BTRCALL(op, b, d, l, k, lk, n);
    });
    {
        MemoireDureesSquelette memoire;
        for (int r = 1; r <= 6; ++r) {
            deposer(r % 2 ? "P0001" : "S0001", "", "", "", false, false, r % 2 == 0, r % 2 == 1);
            afficher(r);
            EXPECT_EQ(tampon(1).Duree, r % 2 ? sans : sansSpo) << r;
        }
    }
    EXPECT_EQ(scans, 2);
    // Once the load is over, a new question scans again.
    EXPECT_EQ(f.DureePromo(0, 1, QStringLiteral("P0001")), sans);
    vl::core::installeAppelMoteur({});
    EXPECT_EQ(scans, 3);
}

// What a property change rewrites, by the kind of sheet the line showed; the sheet is edited.
TEST_F(Son, APropertyChangeRewritesItsPartOfTheRow)
{
    FrmMusSquelette& f = fenetre();
    struct Cas {
        int type;
        const char* natureDuree;
        // columns 7, 70, 72, 74, 49, 8
        QStringList attendus;
        int duree, timing;
    } const cas[] = {
        {1, "", {"avant", "x", "x", "x", "O", "1"}, 120, 0},
        {2, "", {"nouveau", "D", "120", "", "x", "x"}, 120, 0},
        {3, "", {"avant", "D", "120", "", "x", "x"}, 120, 0},
        {4, "", {"nouveau", "x", "x", "x", "x", "x"}, 120, 0},
        {5, "", {"nouveau", "D", "120", "", "x", "x"}, 120, 0},
        {250, "D", {"avant", "D", "120", "", "x", "x"}, 120, 1800},
        {250, "T", {"avant", "T", "", "1800", "x", "x"}, 120, 1800},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.type << c.natureDuree);
        f.InitGeneralTableur(1, 1);
        for (int col : {7, 70, 72, 74, 49, 8})
            grille().SetText(col, 3, col == 7 ? QStringLiteral("avant") : QStringLiteral("x"));
        f.ChargerSqueletteLigne_00_00_RAZ_Buffer(1);
        TypeTamponLigne& t = tampon(1);
        t.TypeProprietes = int16_t(c.type);
        t.NatureDuree = QString::fromLatin1(c.natureDuree);
        t.LibelleLigne = QStringLiteral("nouveau");
        t.OpenAir = "O";
        t.Duree = c.duree;
        t.Timing = c.timing;
        f.ProprieteLigneSonModifiee(1, 3);
        EXPECT_EQ(cells({7, 70, 72, 74, 49, 8}), c.attendus);
        EXPECT_TRUE(t.Modifie);
    }
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// A web stream switched between a length and a fixed timing moves its value between the two.
TEST_F(Son, AWebStreamSwitchesBetweenLengthAndTiming)
{
    FrmMusSquelette& f = fenetre();
    struct Cas {
        bool versTiming;
        int duree, timing;
        int dureeApres, timingApres;
        QStringList colonnes; // 3, 70 to 75
    } const cas[] = {
        {false, 0, 1800, 1800, 0, {"x", "D", "1800", "1800", "1", "", ""}},
        {false, 120, 1800, 120, 1800, {"x", "D", "120", "120", "1", "", ""}},
        {true, 300, 0, 0, 300, {"", "T", "", "", "1", "300", ""}},
        {false, 0, 0, 0, 0, {"x", "D", "0", "0", "1", "", ""}},
        {true, 0, 0, 0, 0, {"", "T", "", "", "1", "0", ""}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.versTiming << " " << c.duree << " " << c.timing);
        grille().setSheet(1);
        for (int col = 70; col <= 75; ++col)
            grille().SetText(col, 3, QStringLiteral("x"));
        grille().SetText(3, 3, QStringLiteral("x"));
        TypeTamponLigne& t = tampon(1);
        t.Duree = c.duree;
        t.Timing = c.timing;
        if (c.versTiming)
            f.ChargerSqueletteLigne_01_Son_09_Flx_Timing(1, 3);
        else
            f.ChargerSqueletteLigne_01_Son_09_Flx_Duree(1, 3);
        EXPECT_EQ(t.Duree, c.dureeApres);
        EXPECT_EQ(t.Timing, c.timingApres);
        EXPECT_EQ(cells({3, 70, 71, 72, 73, 74, 75}), c.colonnes);
    }
}

// The given-sound properties go to their hidden columns and the four check boxes.
TEST_F(Son, GivenSoundPropertiesGoToTheirColumns)
{
    FrmMusSquelette& f = fenetre();
    TypeTamponLigne& t = tampon(1);
    t.SonoritesAutorisees = QStringLiteral("AB");
    t.TemposInterdits = QStringLiteral("Z");
    for (int i = 0; i < 5; ++i)
        t.ArtistesAutorises[size_t(i)] = QStringLiteral("A000%1").arg(i + 1);
    t.OpenAir = "N";
    t.Live = "O";
    t.Recycling = "x";
    t.Bed = true;
    t.BedMorceau = QStringLiteral("00000001");
    t.BedTitre = QStringLiteral("Fond");
    t.SousCategorie = 5;
    t.DureeSouhaiteeMin = 90;
    f.ChargerSqueletteLigne_01_Son_08_Son(1, 3);
    EXPECT_EQ(cells({30, 44, 54, 55, 49, 50, 58, 60, 61, 62, 63, 67, 8, 9, 10, 11}),
              (QStringList{"AB   ", "Z    ", "A0004", "A0005", "N", "O", "x", "5", "O", "00000001", "Fond", "90", "0",
                           "1", "0", "1"}));
}

// A sheet number outside the thirty is reported and changes nothing.
TEST_F(Son, ASheetOutsideTheThirtyChangesNothing)
{
    FrmMusSquelette& f = fenetre();
    const TypeTamponLigne avant = tampon(1);
    for (int16_t s : {int16_t(0), int16_t(31)}) {
        vl::core::reportedErrors().clear();
        f.ChargerSqueletteLigne_00_01_Data_Son2Buffer(0, 1, s, 3, QStringLiteral("00000001"), {}, {}, {}, false,
                                                     false, false, false);
        f.ChargerSqueletteLigne_01_Son(0, 1, s, 3);
        f.ChargerSqueletteLigne_01_Son_09_Flx_Timing(s, 3);
        EXPECT_EQ(erreurs().size(), 3) << s;
    }
    EXPECT_EQ(tampon(1).Code3, avant.Code3);
    EXPECT_EQ(tampon(1).Duree, avant.Duree);
}

} // namespace
} // namespace vl::test

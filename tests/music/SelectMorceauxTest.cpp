// The song picker: the order in which it chooses what to read, its rows, its ticks and the
// caller's wait.
#include "music/AttenteSelection.h"
#include "music/FrmSelectMorceaux.h"
#include "music/Lib_Library.h"
#include "music/MusiqueTestSupport.h"

#include <QTimer>

using namespace vl::music;
using namespace vl::core;

namespace {

constexpr int kAuPremierPlan = 0x10000;

class SelectMorceaux : public vl::test::Musique {
public:
    vl::test::ScriptedUser& user() { return user_; }

protected:
    static FrmSelectMorceaux& f() { return FrmSelectMorceaux::instance(); }
    static QStringList codes() { return textes(f().ListeMorceauCode); }
    static QStringList cochees() { return codesCoches(f().ListeMorceau, f().ListeMorceauCode); }
    static int ligne(const char* code)
    {
        return static_cast<int>(codes().indexOf(QString::fromLatin1(code)));
    }
    static void morceau(int16_t station, const char* code, const char* titre, const char* categorie,
                        const char* exportation = "", const char* podcast = "")
    {
        RecordMorceau& m = Current<22>();
        m.clear();
        m.code() = QString::fromLatin1(code);
        m.title() = QString::fromUtf8(titre);
        m.categoryCode() = QString::fromLatin1(categorie);
        m.artistCodes()[0] = QStringLiteral("A0001");
        m.podcastActive() = QString::fromLatin1(podcast);
        m.hasExportLabel() = QString::fromLatin1(*exportation ? "O" : "");
        inserer(22, station, QString());
        if (!*exportation)
            return;
        RecordRenseignement& r = Current<32>();
        r.clear();
        r.owner() = QString::fromLatin1(code);
        r.kind() = QStringLiteral("03");
        r.text() = QString::fromUtf8(exportation);
        inserer(32, station, QString());
    }
    static void init(int16_t station, int16_t nature, const QString& categorie, const QString& tenus,
                     int32_t max, bool podcast, const QString& filtre, bool base)
    {
        f().InitMorceaux(0, station, nature, categorie, tenus, max, podcast, filtre, base);
    }
};

// A title filter first, else a category, else the whole nature when asked, else nothing; a single
// held code without category lists that song's category.
TEST_F(SelectMorceaux, TheFillTakesTheFirstCriterionGiven)
{
    struct Cas {
        const char* nom;
        int16_t nature;
        const char* categorie;
        const char* tenus;
        const char* filtre;
        bool base;
        QStringList codes;
        const char* combo;
    } const cas[] = {
        {"title filter",
         0,
         "JIN01",
         "",
         "hello",
         true,
         {"00000003", "00000002", "00000008"},
         "Toutes catégories"},
        {"title filter of jingles", 1, "", "", "jingle du m", true, {"JIN00001"}, "Toutes catégories"},
        {"category of another nature",
         0,
         "JIN01",
         "",
         "",
         true,
         {"JIN00001", "JIN00002"},
         "Toutes catégories"},
        {"whole nature", 1, "", "", "", true, {"JIN00001", "JIN00002"}, "Toutes catégories"},
        {"nothing asked", 0, "", "", "", false, {}, "Toutes catégories"},
        {"held song's category", 1, "", "JIN00002", "", false, {"JIN00001", "JIN00002"}, "Jingles"},
        // Rock is not active on station 1: the combo offers it not, the list holds its song.
        {"held song's inactive category", 0, "", "00000003", "", false, {"00000003"}, "Toutes catégories"},
        {"category given", 0, "00002", "00000003", "", false, {"00000003"}, "Toutes catégories"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f().ListeMorceau.Clear();
        init(1, c.nature, QString::fromLatin1(c.categorie), QString::fromLatin1(c.tenus), 1, false,
             QString::fromUtf8(c.filtre), c.base);
        EXPECT_EQ(codes(), c.codes);
        EXPECT_EQ(f().ComboNature.ListIndex(), c.nature);
        EXPECT_EQ(f().ComboCategorie.Text(), QString::fromUtf8(c.combo));
        EXPECT_EQ(cochees(),
                  c.codes.contains(QString::fromLatin1(c.tenus)) ? QStringList{c.tenus} : QStringList{});
    }
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join(u'\n').toStdString();
}

// A row: the title with the table's accents made plain and its version, the artist, the category
// and the code; a blank title reads "Morceau: " and the code in the row only.
TEST_F(SelectMorceaux, RowsShowTitleArtistCategoryAndCode)
{
    morceau(1, "00000098", "Été exporté", "00002", "Label export");
    morceau(1, "00000099", "", "ZZZZZ");
    init(1, 0, QString(), QString(), 1, false, QString(), true);
    EXPECT_EQ(f().ListeMorceau.List(ligne("00000001")),
              QStringLiteral("Ete indien - Céline Martin - Pop - 00000001"));
    EXPECT_EQ(f().ListeMorceau.List(ligne("00000004")),
              QStringLiteral("Uber alles - éric Blanc - Pop - 00000004"));
    EXPECT_EQ(f().ListeMorceau.List(ligne("00000005")).left(5), QStringLiteral("Ñandú"));
    EXPECT_EQ(f().ListeMorceau.List(ligne("00000002")),
              QStringLiteral("Hello [Radio Edit] - Les Matinaux - Pop - 00000002"));
    EXPECT_EQ(f().ListeMorceauVersion.List(ligne("00000002")), QStringLiteral("Radio Edit"));
    EXPECT_EQ(f().ListeMorceauExport.List(ligne("00000098")), QStringLiteral("Label export"));
    EXPECT_EQ(f().ListeMorceau.List(ligne("00000098")),
              QStringLiteral("Ete exporte - Céline Martin - Rock - 00000098"));
    EXPECT_EQ(f().ListeMorceau.List(ligne("00000099")).left(17), QStringLiteral("Morceau: 00000099"));
    EXPECT_FALSE(codes().contains(QStringLiteral("JIN00001")));
    f().ListeMorceau.Clear();
    init(1, 0, QStringLiteral("ZZZZZ"), QString(), 1, false, QString(), true);
    ASSERT_EQ(codes(), QStringList{"00000099"});
    EXPECT_EQ(Current<22>().code(), QStringLiteral("00000099"));
    EXPECT_EQ(Current<22>().title().trimmed(), QString());
}

// The kept list serves the next call on the same station and is read again for another one.
TEST_F(SelectMorceaux, KeptListServesOnlyTheSameStation)
{
    init(1, 1, QString(), QStringLiteral("JIN00001"), 1, false, QString(), true);
    morceau(1, "JIN00003", "Jingle ajouté", "JIN01");
    init(1, 1, QString(), QStringLiteral("JIN00002"), 1, false, QString(), true);
    EXPECT_EQ(codes(), (QStringList{"JIN00001", "JIN00002"}));
    EXPECT_EQ(cochees(), QStringList{"JIN00002"});
    init(2, 0, QString(), QString(), 1, false, QString(), true);
    EXPECT_EQ(codes(), QStringList{"00000006"});
}

// "Afficher" with the podcast filter and no podcast song asks whether to list the others.
TEST_F(SelectMorceaux, ShowAsksWhenNoSongIsSetUpForPodcasts)
{
    init(1, 1, QString(), QString(), 1, false, QString(), false);
    f().CheckMorceauPodcast.setVisible(true);
    f().CheckMorceauPodcast.setValue(vl::ui::vbChecked);
    user_.expectMsgBox(QStringLiteral("Il n'y a pas de morceaux pour lesquels le Podcast est actif.\r\n\r\n"
                                      "Voulez-vous afficher les morceaux non paramétrés pour le Podcast ?"),
                       vl::interaction::vbYes, {},
                       vl::interaction::vbYesNo | vl::interaction::vbExclamation | kAuPremierPlan);
    f().CommandCharger.setValue(true);
    EXPECT_EQ(codes(), (QStringList{"JIN00001", "JIN00002"}));
    // With one podcast jingle, a later press filters again.
    morceau(1, "JIN00004", "Podcast", "JIN01", "", "O");
    f().CommandCharger.setValue(true);
    EXPECT_EQ(codes(), QStringList{"JIN00004"});
}

// The caller waits until the picker closes; "Valider" needs at least one ticked song.
TEST_F(SelectMorceaux, TheCallerWaitsUntilThePickerAnswers)
{
    struct Cas {
        const char* nom;
        std::function<void(SelectMorceaux&)> geste;
        int32_t reponse;
        bool charge;
    } const cas[] = {
        {"Valider",
         [](SelectMorceaux& t) {
             f().ListeMorceau.setSelected(1, false);
             t.user().expectMsgBox(QStringLiteral("Vous devez sélectionner au moins un morceau."),
                                   vl::interaction::vbOK, {},
                                   vl::interaction::vbExclamation | kAuPremierPlan);
             f().CommandFermer(0).setValue(true);
             EXPECT_TRUE(PbBFrmSelectMorceauxAttente);
             EXPECT_TRUE(f().isVisible());
             f().ListeMorceau.setSelected(0, true);
             f().ListeMorceau.setSelected(1, true);
             f().CommandFermer(0).setValue(true);
         },
         1, true},
        {"Abandonner", [](SelectMorceaux&) { f().CommandFermer(1).setValue(true); }, 2, true},
        {"close box", [](SelectMorceaux&) { EXPECT_FALSE(f().Unload(vl::ui::vbFormControlMenu)); }, 2, true},
        {"quit",
         [](SelectMorceaux&) {
             PbBFermetureEnCours = true;
             f().Unload(vl::ui::vbFormCode);
         },
         2, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PbBFermetureEnCours = false;
        f().ListeMorceau.Clear();
        init(1, 1, QString(), QStringLiteral("JIN00002"), 2, false, QString(), true);
        bool agi = false;
        QTimer::singleShot(0, [&] {
            agi = true;
            c.geste(*this);
        });
        f().Selectionner(&vl::mainwindow::Frm_Main::instance());
        EXPECT_TRUE(agi);
        EXPECT_FALSE(PbBFrmSelectMorceauxAttente);
        EXPECT_FALSE(f().isVisible());
        EXPECT_EQ(f().PbIUserResponse, c.reponse);
        EXPECT_EQ(PbBFrmSelectMorceauxCharge, c.charge);
        EXPECT_EQ(f().PbSIdSelectionne, QStringLiteral("JIN00001JIN00002"));
        EXPECT_EQ(f().PbSLibSelectionne,
                  QStringLiteral("Jingle du matin [Court] - Les Matinaux - Jingles - JIN00001, "
                                 "Jingle du soir - Les Matinaux - Jingles - JIN00002"));
        EXPECT_EQ(f().PbSLibVersionSelectionne, QStringLiteral("Court, "));
    }
    PbBFermetureEnCours = false;
}

// One song at most: a second tick is taken back after the message.
TEST_F(SelectMorceaux, TicksBeyondTheMost)
{
    init(1, 1, QString(), QStringLiteral("JIN00001"), 1, false, QString(), true);
    user_.expectMsgBox(
        QStringLiteral("Nombre maximum de sélection dépassé: 1\r\n\r\nSeuls les 1ers Morceaux seront "
                       "sélectionnés."),
        vl::interaction::vbOK, {}, vl::interaction::vbInformation | kAuPremierPlan);
    f().ListeMorceau.setSelected(1, true);
    EXPECT_EQ(cochees(), QStringList{"JIN00001"});
}

// The key bounds of each nature in the song file.
TEST(MusMorceauxCreateCleInfCleSup, BoundsOfEachNature)
{
    const QString z5(5, QChar(0)), f5(5, QChar(0xFF));
    struct Cas {
        int16_t nature;
        QString bas, haut;
    } const cas[] = {
        {0, "000" + z5, "999" + f5},
        {1, "JIN" + z5, "JIN" + f5},
        {4, "INF" + z5, "INF" + f5},
        {8, "SPE" + z5, "SPE" + f5},
        {9, QString(8, QChar(0)), QString(8, QChar(0xFF))},
        {-1, QString(8, QChar(0)), QString(8, QChar(0xFF))},
    };
    for (const Cas& c : cas) {
        QString bas, haut;
        MusMorceauxCreateCleInfCleSup(c.nature, bas, haut);
        EXPECT_EQ(bas, c.bas) << c.nature;
        EXPECT_EQ(haut, c.haut) << c.nature;
    }
}

} // namespace

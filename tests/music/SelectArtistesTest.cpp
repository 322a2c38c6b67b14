// The artist picker: its fills by start of name, its ticks, its search and the caller's wait.
#include "music/AttenteSelection.h"
#include "music/FrmSelectArtistes.h"
#include "music/Lib_Library.h"
#include "music/MusiqueTestSupport.h"

#include <QCoreApplication>
#include <QTimer>

using namespace vl::music;
using namespace vl::core;

namespace {

// The flag of a box brought to the foreground.
constexpr int kAuPremierPlan = 0x10000;

class SelectArtistes : public vl::test::Musique {
protected:
    static FrmSelectArtistes& f() { return FrmSelectArtistes::instance(); }
    static QStringList noms() { return textes(f().ListeArtiste); }
    static QStringList cochees() { return codesCoches(f().ListeArtiste, f().ListeArtisteCode); }
    static int ligne(const char* nom) { return static_cast<int>(noms().indexOf(QString::fromUtf8(nom))); }
    static void artiste(int16_t station, const char* code, const char* nom)
    {
        RecordArtiste& a = Current<20>();
        a.clear();
        a.code() = QString::fromLatin1(code);
        a.name() = QString::fromUtf8(nom);
        inserer(20, station, QString());
    }
    static const QStringList& tous()
    {
        static const QStringList l{"Artiste: A0003", "Ça && Là",   "Céline Martin", "Èbène", "Eliott",
                                   "Élise Durand",   "éric Blanc", "Les Matinaux",  "Manu",  "Romano"};
        return l;
    }
};

// The whole station, or the names that begin with a start typed in any case; the held codes ticked.
TEST_F(SelectArtistes, FillsByStartOfNameAndTicksTheHeldCodes)
{
    struct Cas {
        const char* debut;
        const char* codes;
        int32_t max;
        QStringList noms;
        QStringList cochees;
    } const cas[] = {
        {"", "A0001     A0002", 3, tous(), {"A0001", "A0002"}},
        {"", "A0001A0002", 1, tous(), {"A0001"}},
        {"les", "a0002", 1, {"Les Matinaux"}, {"A0002"}},
        {"é", "", 5, {"Élise Durand"}, {}},
        // Names whose second letter sorts above every capital are kept inside the range.
        {"c", "", 5, {"Céline Martin"}, {}},
        {" ", "", 5, tous(), {}},
        {"zz", "", 5, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.debut);
        f().InitArtistes(0, 1, QString::fromLatin1(c.codes), c.max, QString::fromUtf8(c.debut));
        EXPECT_EQ(noms(), c.noms);
        EXPECT_EQ(cochees(), c.cochees);
    }
    f().InitArtistes(0, 1, QString(), 1, QString());
    EXPECT_EQ(f().ListeArtisteRecherche.List(ligne("Ça && Là")), QStringLiteral("Ca && La"));
    EXPECT_EQ(f().ListeArtisteRecherche.List(ligne("Élise Durand")), QStringLiteral("Elise Durand"));
    EXPECT_EQ(f().ListeArtisteRecherche.List(0), QStringLiteral("Artiste: A0003"));
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join(u'\n').toStdString();
}

// The lists serve again for the same start on the same base and station, and are read anew for
// another start or another station.
TEST_F(SelectArtistes, KeptListsServeOnlyTheSameStartAndStation)
{
    f().InitArtistes(0, 1, QStringLiteral("A0001"), 1, QString());
    artiste(1, "A0011", "Nouveau");
    artiste(2, "A0012", "Sud seulement");
    f().InitArtistes(0, 1, QStringLiteral("A0002"), 1, QString());
    EXPECT_EQ(noms(), tous());
    EXPECT_EQ(cochees(), QStringList{"A0002"});
    f().InitArtistes(0, 2, QString(), 1, QString());
    EXPECT_EQ(noms(), (QStringList{"Artiste: A0003", "Ça && Là", "Céline Martin", "éric Blanc",
                                   "Les Matinaux", "Sud seulement"}));
    f().InitArtistes(0, 1, QString(), 1, QStringLiteral("n"));
    EXPECT_EQ(noms(), QStringList{"Nouveau"});
}

// One artist at most: a tick moves; more: a message and the new tick taken back.
TEST_F(SelectArtistes, TicksBeyondTheMost)
{
    f().InitArtistes(0, 1, QStringLiteral("A0001"), 1, QString());
    f().ListeArtiste.setSelected(ligne("Manu"), true);
    EXPECT_EQ(cochees(), QStringList{"A0009"});
    f().InitArtistes(0, 1, QStringLiteral("A0001A0002A0004A0005A0006"), 5, QString());
    EXPECT_EQ(cochees().size(), 5);
    user_.expectMsgBox(
        QStringLiteral("Nombre maximum de sélection dépassé: 5\r\n\r\nSeuls les 1ers artistes seront "
                       "sélectionnés."),
        vl::interaction::vbOK, {}, vl::interaction::vbInformation | kAuPremierPlan);
    f().ListeArtiste.setSelected(ligne("Romano"), true);
    EXPECT_EQ(cochees().size(), 5);
    EXPECT_FALSE(f().ListeArtiste.Selected(ligne("Romano")));
}

// Typing scrolls to the first cleaned name at or after the text; an accented letter typed finds
// nothing, since no cleaned name holds one.
TEST_F(SelectArtistes, TypingScrollsOnTheCleanedNames)
{
    // Enough names below for any row to come to the top of the window on screen.
    for (int i = 1; i <= 60; ++i)
        artiste(1, QStringLiteral("Z%1").arg(i, 4, 10, QLatin1Char('0')).toLatin1().constData(),
                QStringLiteral("Zz %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData());
    f().InitArtistes(0, 1, QString(), 1, QString());
    f().Show(vl::ui::vbModeless, &vl::mainwindow::Frm_Main::instance());
    QCoreApplication::processEvents();
    struct Cas {
        const char* texte;
        int haut;
    } const cas[] = {{"elise", ligne("Élise Durand")},
                     {"", 0},
                     {"LES", ligne("Les Matinaux")},
                     {"é", ligne("Les Matinaux")}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        f().TexteRecherche.setText(QString::fromUtf8(c.texte));
        EXPECT_EQ(f().ListeArtiste.TopIndex(), c.haut);
    }
    f().Hide();
}

// The caller waits in its own event loop until the picker answers, is closed, or unloads as the
// program quits.
TEST_F(SelectArtistes, TheCallerWaitsUntilThePickerAnswers)
{
    struct Cas {
        const char* nom;
        std::function<void()> geste;
        int32_t reponse;
        bool charge;
    } const cas[] = {
        {"Valider", [] { f().CommandFermer(0).setValue(true); }, 1, true},
        {"Abandonner", [] { f().CommandFermer(1).setValue(true); }, 2, true},
        {"close box", [] { f().Unload(vl::ui::vbFormControlMenu); }, 2, false},
        {"quit",
         [] {
             PbBFermetureEnCours = true;
             f().Unload(vl::ui::vbFormCode);
         },
         2, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PbBFermetureEnCours = false;
        f().InitArtistes(0, 1, QStringLiteral("A0002A0001"), 2, QString());
        EXPECT_TRUE(PbBFrmSelectArtistesCharge);
        bool agi = false;
        QTimer::singleShot(0, [&] {
            agi = true;
            EXPECT_TRUE(PbBFrmSelectArtistesAttente);
            EXPECT_TRUE(f().isVisible());
            c.geste();
        });
        f().Selectionner(&vl::mainwindow::Frm_Main::instance());
        EXPECT_TRUE(agi);
        EXPECT_FALSE(PbBFrmSelectArtistesAttente);
        EXPECT_FALSE(f().isVisible());
        EXPECT_EQ(f().PbIUserResponse, c.reponse);
        EXPECT_EQ(PbBFrmSelectArtistesCharge, c.charge);
        EXPECT_EQ(f().PbSIdSelectionne, QStringLiteral("A0001A0002"));
        EXPECT_EQ(f().PbSLibSelectionne, QStringLiteral("Céline Martin, Les Matinaux"));
    }
    PbBFermetureEnCours = false;
}

// While a caller waits, a second one is turned away: the list and the wait stay the first caller's.
TEST_F(SelectArtistes, ASecondCallerWhileOneWaitsIsTurnedAway)
{
    f().InitArtistes(0, 1, QString(), 1, QString());
    bool agi = false;
    QTimer::singleShot(0, [&] {
        agi = true;
        f().InitArtistes(0, 1, QString(), 1, QStringLiteral("les"));
        EXPECT_EQ(noms(), tous());
        f().Selectionner(nullptr);
        EXPECT_EQ(f().PbIUserResponse, 2);
        EXPECT_TRUE(PbBFrmSelectArtistesAttente);
        f().ListeArtiste.setSelected(ligne("Manu"), true);
        f().CommandFermer(0).setValue(true);
    });
    f().Selectionner(&vl::mainwindow::Frm_Main::instance());
    EXPECT_TRUE(agi);
    EXPECT_EQ(f().PbIUserResponse, 1);
    EXPECT_EQ(f().PbSIdSelectionne, QStringLiteral("A0009"));
}

// "Valider" names each ticked artist as stored now in the station the list was read from, even
// when the search bar shows another station.
TEST_F(SelectArtistes, ValidateReadsTheNamesOfTheListedStation)
{
    artiste(2, "A0012", "Sud seulement");
    // The next code on the station of the search bar: a read at or after the code would find it.
    artiste(1, "A0013", "Nord seulement");
    f().InitArtistes(0, 2, QStringLiteral("A0012A0001"), 2, QString());
    ASSERT_EQ(cochees(), (QStringList{"A0001", "A0012"}));
    f().CommandFermer_Click(0);
    EXPECT_EQ(f().PbIUserResponse, 1);
    EXPECT_EQ(f().PbSIdSelectionne, QStringLiteral("A0001A0012"));
    EXPECT_EQ(f().PbSLibSelectionne, QStringLiteral("Céline Martin, Sud seulement"));
}

// The search form of a name: letters in place, accents of the table made plain, the rest blanks.
TEST(NettoieLibelleArtiste, EachCharacterInPlace)
{
    struct Cas {
        const char* texte;
        const char* attendu;
    } const cas[] = {
        {"Ça && Là", "Ca && La"}, {"Élise-Marie", "Elise-Marie"},
        {"AC/DC!", "AC/DC!"},     {"\"Œuvre\" n°5", " Ouvre  n 5"},
        {"ñ á ÿ ƒ", "      f"},   {"@tà#", "ata#"},
        {"ØÕÔ ìíîï", "OOO iiii"}, {"", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const QString r = NettoieLibelleArtiste(QString::fromUtf8(c.texte));
        EXPECT_EQ(r.size(), QString::fromUtf8(c.texte).size());
        EXPECT_EQ(r, QString::fromUtf8(c.attendu));
    }
}

} // namespace

// What the advertising lists and sheets show of their data: an ended campaign's deletion
// proposal, telephone numbers, break positions, voices and week counts; and the picture
// editor following a record.
#include "settings/SettingsTestSupport.h"

#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Public_Erreur.h"
#include "music/Lib_Library.h"
#include "platform/paths/Paths.h"
#include "settings/FrmDetailDonnees.h"
#include "settings/FrmSetup.h"

#include <QDir>
#include <QFile>

using namespace vl::music;

namespace {

class PubliciteAffichage : public vl::test::SettingsTest {
protected:
    void SetUp() override { vl::core::reportedErrors().clear(); }
};

QDateTime jour(int a, int m, int j)
{
    return QDateTime(QDate(a, m, j), QTime(12, 0));
}

TEST_F(PubliciteAffichage, AnEndedCampaignIsProposedForDeletionAfterTheHistorySetting)
{
    const QDateTime fin = jour(2026, 1, 1);
    struct Cas {
        const char* reglage;
        int joursApres;
        bool solde;
    };
    const Cas cas[] = {
        {"365", 366, true},   {"365", 365, false},   {"30", 181, true},        {"30", 180, false},
        {"abc", 181, true},   {"abc", 180, false},   {"400 jours", 401, true}, {"400 jours", 400, false},
        {"364.5", 365, true}, {"364.5", 364, false}, {"365.5", 367, true},     {"365.5", 366, false},
        {"365", -10, false},
    };
    auto& boite = (*setup().TextePubCampagnes)(0);
    for (const Cas& c : cas) {
        boite.setText(QString::fromUtf8(c.reglage));
        EXPECT_EQ(ContratSolde(fin, fin.addDays(c.joursApres)), c.solde) << c.reglage << " " << c.joursApres;
    }
    boite.setText(QStringLiteral("365"));
    vl::core::PbBFermetureEnCours = true;
    EXPECT_FALSE(ContratSolde(fin, fin.addDays(1000)));
    vl::core::PbBFermetureEnCours = false;
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
}

TEST_F(PubliciteAffichage, TelephoneNumbersArePairsOfTheirFirstTenDigits)
{
    const std::pair<const char*, const char*> cas[] = {
        {"01 23 45 67 89", "01-23-45-67-89"},
        {"  +33 (0)1.23.45.67.89 ", "33-01-23-45-67"},
        {"pas de numéro", "  -  -  -  -  "},
        {"1234", "12-34-  -  -  "},
        {"", "  -  -  -  -  "},
        {"٠١٢٣", "  -  -  -  -  "}, // digits of another script are not numerals here
    };
    for (const auto& [texte, attendu] : cas) {
        const QString r = FormatNoTel(QString::fromUtf8(texte));
        EXPECT_EQ(r, QString::fromUtf8(attendu)) << texte;
        EXPECT_EQ(r.size(), 14);
    }
}

TEST_F(PubliciteAffichage, PositionsVoicesAndWeeksHaveTheirTexts)
{
    const std::pair<int16_t, const char*> positions[] = {
        {0, "Libre"}, {1, "Pos. 1"}, {2, "Fin"}, {3, "Pos. 2"}, {4, "Pos. 3"}, {5, ""}, {-1, ""}};
    for (const auto& [p, texte] : positions)
        EXPECT_EQ(LibPosition(p), QString::fromUtf8(texte)) << p;

    vl::settings::PbSLibVoix[0] = QStringLiteral("Aucune");
    vl::settings::PbSLibVoix[30] = QStringLiteral("Claire");
    EXPECT_EQ(LibVoixDebFin(0), QStringLiteral("Aucune"));
    EXPECT_EQ(LibVoixDebFin(30), QStringLiteral("Claire"));
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
    for (int16_t hors : {int16_t(31), int16_t(-1)}) {
        vl::core::reportedErrors().clear();
        EXPECT_EQ(LibVoixDebFin(hors), QString());
        ASSERT_EQ(vl::core::reportedErrors().size(), 1) << hors;
        EXPECT_TRUE(vl::core::reportedErrors()[0].contains(QStringLiteral("Lib_Library:LibVoixDebFin")))
            << vl::core::reportedErrors()[0].toStdString();
    }

    struct Semaines {
        QDateTime debut, fin;
        int nb;
    };
    const Semaines semaines[] = {
        {jour(2027, 3, 14), jour(2027, 3, 15), 2}, // Sunday to the next Monday
        {jour(2027, 3, 15), jour(2027, 3, 21), 1}, // Monday to Sunday
        {jour(2027, 3, 17), jour(2027, 3, 17), 1}, {jour(2027, 3, 15), jour(2027, 3, 29), 3},
        {jour(2027, 3, 15), jour(2027, 3, 7), -1}, // two Mondays after the end up to the start
        {jour(2026, 12, 28), jour(2027, 1, 4), 2}, // across the year
    };
    for (const Semaines& s : semaines)
        EXPECT_EQ(NbSemaines(s.debut, s.fin), s.nb) << s.debut.toString().toStdString();
}

TEST_F(PubliciteAffichage, AnOpenPictureEditorFollowsTheRecordAndPrefersAPngWithContent)
{
    const QString dossier = QStringLiteral("C:\\Images\\Message\\");
    const QString hote = vl::paths::toHost(dossier);
    QDir().mkpath(hote);
    const auto ecrire = [&](const char* nom, const QByteArray& contenu) {
        QFile f(hote + u'/' + QString::fromUtf8(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    };
    ecrire("avec_png.png", "png");
    ecrire("png_vide.png", "");
    ecrire("sanspoint.png", "png");

    QStringList vus;
    int restaures = 0;
    EditeursImage& e = editeursImage();
    const EditeursImage ancien = std::exchange(e, EditeursImage{});
    e.ChargerImageStd = [&](const QString& f, bool web, const QString& a) {
        vus << QStringLiteral("%1|%2|%3").arg(f).arg(web).arg(a);
    };
    e.RestaurerStd = [&] { ++restaures; };

    struct Cas {
        bool ouvert;
        const char* chemin;
        int16_t ouvrir;
        const char* vu; // nullptr: the editor is not asked
    };
    const Cas cas[] = {
        {false, "avec_png.jpg", 0, nullptr},       {true, "", 0, nullptr},
        {true, "avec_png.jpg", 0, "avec_png.png"}, {true, "png_vide.jpg", 0, "png_vide.jpg"},
        {true, "absent.jpg", 0, "absent.jpg"},     {true, "sanspoint", 0, "sanspoint.png"},
        {true, "avec_png.jpg", -1, nullptr}, // opening an editor is not served yet
    };
    for (const Cas& c : cas) {
        vus.clear();
        restaures = 0;
        PbBFrmImageStdChargee = c.ouvert;
        int16_t ouvrir = c.ouvrir, morceau = 0, artiste = 0, dab = 0;
        const QString chemin = *c.chemin ? dossier + QString::fromUtf8(c.chemin) : QString();
        ChargerFrmPicture(chemin, 0, QStringLiteral("Test:Appel"), ouvrir, morceau, artiste, dab);
        if (c.vu) {
            EXPECT_EQ(vus, QStringList{dossier + QString::fromUtf8(c.vu) + QStringLiteral("|0|Test:Appel")})
                << c.chemin;
            EXPECT_EQ(restaures, 1);
        } else {
            EXPECT_TRUE(vus.isEmpty()) << c.chemin;
        }
    }
    e = ancien;
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
}

} // namespace

#include "ConfigTestSupport.h"

#include "core/FrmSelectBase.h"
#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Settings.h"

#include <QCoreApplication>
#include <QKeyEvent>

using namespace vl::core;

namespace {

class FrmSelectBaseTest : public vl::test::RunTest {
protected:
    void SetUp() override { PbFEchelleEcran = 1.0f; }
    void TearDown() override { PbFEchelleEcran = 1.0f; }

    static FrmSelectBase& f() { return FrmSelectBase::instance(); }
    // The chooser of a site whose bases 0 to n - 1 have configuration folders.
    static void remplir(int n)
    {
        f().Load();
        f().vider();
        for (int b = 0; b < n; ++b) {
            PbSDossierConfigBase[static_cast<size_t>(b)] = QStringLiteral("C:\\Cfg\\B%1\\").arg(b + 1);
            f().ajouterBase(QStringLiteral("Base %1").arg(b + 1), static_cast<int16_t>(b));
        }
    }
};

TEST_F(FrmSelectBaseTest, TheDesignIsDividedByTheScaleFactor)
{
    struct Place {
        const char* controle;
        std::function<const vl::ui::TwipsGeometry&()> geo;
        std::array<double, 3> a1;   // top, left, width (-1: not fixed) at factor 1
        std::array<double, 3> a125; // at factor 1.25
    };
    const std::vector<Place> places = {
        {"fenetre", []() -> const vl::ui::TwipsGeometry& { return f(); }, {5895, -1, 7560}, {4716, -1, 6048}},
        {"Label0",
         []() -> const vl::ui::TwipsGeometry& { return f().Label(0); },
         {2160, 960, -1},
         {1728, 768, -1}},
        {"Label1",
         []() -> const vl::ui::TwipsGeometry& { return f().Label(1); },
         {360, 960, -1},
         {288, 768, -1}},
        {"Label2",
         []() -> const vl::ui::TwipsGeometry& { return f().Label(2); },
         {1200, 960, -1},
         {960, 768, -1}},
        {"ComboBase",
         []() -> const vl::ui::TwipsGeometry& { return f().ComboBase; },
         {2580, 2220, 4335},
         {2064, 1776, 3468}},
        {"Valider",
         []() -> const vl::ui::TwipsGeometry& { return f().CommandFermer(0); },
         {5340, 6300, 1095},
         {4272, 5040, 924}},
        {"Quitter",
         []() -> const vl::ui::TwipsGeometry& { return f().CommandFermer(1); },
         {5340, 5040, 1155},
         {4272, 4032, 924}},
    };
    for (float facteur : {1.0f, 1.25f}) {
        PbFEchelleEcran = facteur;
        f().Unload();
        f().Load();
        for (const Place& p : places) {
            const auto& g = p.geo();
            const auto& a = facteur == 1.0f ? p.a1 : p.a125;
            // The window's first number is its height.
            EXPECT_EQ(std::string(p.controle) == "fenetre" ? g.Height() : g.Top(), a[0])
                << p.controle << facteur;
            if (a[1] >= 0) {
                EXPECT_EQ(g.Left(), a[1]) << p.controle << facteur;
            }
            if (a[2] >= 0) {
                EXPECT_EQ(g.Width(), a[2]) << p.controle << facteur;
            }
        }
    }
    EXPECT_EQ(f().Caption(), QStringLiteral("Choix de la base"));
    EXPECT_TRUE(f().windowFlags() & Qt::FramelessWindowHint);
    struct Texte {
        int label;
        QString caption;
        QString police;
        double points;
    };
    for (const Texte& t : std::vector<Texte>{{0, "Base:", "MS Sans Serif", 9.75},
                                             {1, "Velmora", "Arial", 24},
                                             {2, "Sélectionnez la base", "Arial", 15.75}}) {
        EXPECT_EQ(f().Label(t.label).Caption(), t.caption);
        EXPECT_EQ(f().Label(t.label).Font().family(), t.police);
        EXPECT_DOUBLE_EQ(f().Label(t.label).Font().pointSizeF(), t.points);
        EXPECT_TRUE(f().Label(t.label).Font().bold());
    }
    EXPECT_EQ(f().CommandFermer(0).Caption(), QStringLiteral("Valider"));
    EXPECT_TRUE(f().CommandFermer(0).Default());
    EXPECT_EQ(f().CommandFermer(1).Caption(), QStringLiteral("Quitter"));
}

TEST_F(FrmSelectBaseTest, ChoosingABaseReadsItsLabelAndStationsWithDefaults)
{
    remplir(5);
    EcritureIni(QStringLiteral("C:\\Cfg\\B1\\VL3_Systeme.ini"), QStringLiteral("Base_01"),
                QStringLiteral("Lib"), QStringLiteral("Paris"));
    EcritureIni(QStringLiteral("C:\\Cfg\\B1\\VL3_Systeme.ini"), QStringLiteral("Base_01"),
                QStringLiteral("NbStation"), QStringLiteral("4"));
    EcritureIni(QStringLiteral("C:\\Cfg\\B5\\VL3_Systeme.ini"), QStringLiteral("Base_05"),
                QStringLiteral("NbStation"), QStringLiteral("7"));
    struct Cas {
        int entree;
        QString lib;
        int stations;
    };
    for (const Cas& c : std::vector<Cas>{{0, "Paris", 4}, {1, "Base 2", 1}, {4, "Base 5", 7}}) {
        f().ComboBase.setListIndex(c.entree);
        EXPECT_EQ(PbTBase[static_cast<size_t>(c.entree)].Lib, c.lib);
        EXPECT_EQ(PbTBase[static_cast<size_t>(c.entree)].NbStation, c.stations);
    }
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join('\n').toStdString();
    // An entry past the five places of the table stores nothing and is reported.
    f().ajouterBase(QStringLiteral("Sixième"), 5);
    f().ComboBase.setListIndex(5);
    EXPECT_EQ(reportedErrors().size(), 1);
}

TEST_F(FrmSelectBaseTest, EnterConfirmsEscapeAndTheCloseBoxQuit)
{
    struct Cas {
        const char* nom;
        int entree;
        std::function<void()> geste;
        int16_t base;
    };
    const auto touche = [](int key) {
        return [key] {
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
            QCoreApplication::sendEvent(&f(), &e);
        };
    };
    const std::vector<Cas> cas = {
        {"Enter", 2, touche(Qt::Key_Return), 2},
        {"Valider", 1, [] { f().CommandFermer(0).raiseClick(); }, 1},
        {"Valider sans choix", -1, [] { f().CommandFermer(0).raiseClick(); }, -1},
        {"Escape", 2, touche(Qt::Key_Escape), -1},
        {"Quitter", 2, [] { f().CommandFermer(1).raiseClick(); }, -1},
        {"case de fermeture", 2, [] { f().Unload(vl::ui::vbFormControlMenu); }, -1},
    };
    for (const Cas& c : cas) {
        remplir(3);
        f().ComboBase.setListIndex(c.entree);
        PbINoBase = 0;
        c.geste();
        EXPECT_EQ(PbINoBase, c.base) << c.nom;
        EXPECT_FALSE(f().IsLoaded()) << c.nom;
    }
}

} // namespace

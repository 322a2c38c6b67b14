// The started program on a site whose base holds the fixture library: a search from the
// search bar selects the first row found, and a click on another row of the song and the
// artist lists selects that one.
#include "FixtureLibraryRun.h"

#include "core/forms/Grilles.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/StructuresData.h"
#include "music/Lib_Musique.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

using namespace vl::mainwindow;

namespace {

class SelectionListes : public vl::test::FixtureLibraryRun {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(makeSite());
        ASSERT_NO_FATAL_FAILURE(placeFixtureLibrary());
        Frm_Main_Evenements::instance().Form_Initialize();
        Frm_Main_Evenements::instance().Load();
    }
    // A picture of the screen for a person to look at, when VL_SELECTION_SHOT names a file.
    void photo(const QString& suffixe)
    {
        const QString fichier = qEnvironmentVariable("VL_SELECTION_SHOT");
        if (fichier.isEmpty())
            return;
        main.QWidget::setVisible(true);
        main.Move(0, 0, 21000, 13000);
        for (int i = 0; i < 30; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
        EXPECT_TRUE((ecran.isNull() ? main.grab() : ecran).save(fichier + suffixe));
    }
    vl::clock::FakeClock clock_;
    vl::clock::ScopedClock scopedClock_{clock_};
};

TEST_F(SelectionListes, AClickOnASongOrAnArtistRowSelectsIt)
{
    struct Cas {
        int onglet;
        int ligne;
        std::function<QString()> courant;
        const char* photo;
    } const cas[] = {
        {0, 3, [] { return vl::grids::PbTMorceauSelectionne.SongId; }, "-morceau.png"},
        {1, 2, [] { return vl::grids::PbTArtisteSelectionne.Code; }, "-artiste.png"},
    };
    for (const Cas& c : cas) {
        main.SftTabsMusique.setCurrent(c.onglet);
        // The fixture's song without sound-data record is reported as the list is filled.
        if (c.onglet == 0)
            user_.expectMsgBox(QStringLiteral("La base est incohérente"), vl::interaction::vbOK);
        taper(QString());
        const QStringList liste = codes(static_cast<int16_t>(c.onglet));
        ASSERT_GT(liste.size(), c.ligne) << c.onglet;
        EXPECT_EQ(c.courant(), liste.at(0)) << "the search selects its first row";
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(c.onglet);
        // The control highlights the clicked row itself before it raises its events.
        g.SetSelection(1, c.ligne, g.MaxCols(), c.ligne);
        emit g.MouseDown(1, 0, 0, 0);
        emit g.MouseUp(1, 0, 0, 0);
        emit g.Click(2, c.ligne);
        EXPECT_EQ(c.courant(), liste.at(c.ligne - 1)) << c.onglet;
        photo(QString::fromLatin1(c.photo));
    }
    if (main.QWidget::isVisible())
        main.QWidget::setVisible(false);
}

} // namespace

// The song sheet's stored expanded states: the categories and items the user opens and
// closes are kept for the run, written to the workstation's settings file at the end and
// read back by the next run, whose sheets reopen them.
#include "FixtureLibraryRun.h"
#include "MainWindowTestSupport.h"

#include "core/Lib_Public_Settings.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "grids/Lib_PropertyGrid_Morceau.h"
#include "platform/propertygrid/PropertyGrid.h"
#include "support/Golden.h"

#include "core/forms/Grilles.h"
#include "grids/StructuresData.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTreeView>

using namespace vl::mainwindow;
using vl::propertygrid::PropertyGrid;
using vl::propertygrid::PropertyItem;

namespace {

class FeuilleMorceauEtats : public vl::test::MainWindowRun {
protected:
    static PropertyGrid& feuille() { return ControlesPages::instance().PropertyGridMus(0); }

    static QModelIndex indexDe(const PropertyItem& item, const QModelIndex& parent = {})
    {
        QAbstractItemModel* m = feuille().model();
        for (int r = 0; r < m->rowCount(parent); ++r) {
            const QModelIndex i = m->index(r, 0, parent);
            if (i.internalPointer() == &item)
                return i;
            if (const QModelIndex j = indexDe(item, i); j.isValid())
                return j;
        }
        return {};
    }
    static bool ouvert(int id)
    {
        const PropertyItem* i = feuille().FindItem(id);
        return i && i->Expanded();
    }
    // The lines of the settings file's "PG" section, as its bytes stand.
    static QByteArray sectionPG()
    {
        QFile f(vl::paths::toHost(
            vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"))));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QByteArray out;
        bool dedans = false;
        for (const QByteArray& l : f.readAll().split('\n')) {
            if (l.startsWith('['))
                dedans = l.startsWith("[PG]");
            if (dedans && l.startsWith("Expanded_"))
                out += l + '\n';
        }
        return out;
    }
};

TEST_F(FeuilleMorceauEtats, WhatTheUserOpensIsKeptForTheRunAndWrittenAtTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(startUp());
    // Start-up built the sheet of a new song.
    ASSERT_GT(feuille().CategoryCount(), 0);
    EXPECT_EQ(feuille().Category(0).Caption(), QStringLiteral("Morceau"));
    feuille().settle();
    for (int id : {1001, 1070, 1071, 1244, 1900 - 800})
        feuille().view()->expand(indexDe(*feuille().FindItem(id)));
    feuille().view()->collapse(indexDe(*feuille().FindItem(1244)));
    // Ids outside the table, and other sheets, leave it alone.
    for (int id : {0, 1000, 1901, 1903, 2000})
        PropertyGridMus_ItemExpandChanged(0, id, true);
    PropertyGridMus_ItemExpandChanged(1, 1002, true);
    EXPECT_EQ(vl::mainwindow::TexteExpandedMorceau(), QStringLiteral("1") + QString(68, u'0') +
                                                          QStringLiteral("11") + QString(28, u'0') +
                                                          QStringLiteral("1") + QString(800, u'0'));

    user_.expectMsgBox(QStringLiteral("Voulez-vous quitter le programme ?"), vl::interaction::vbYes);
    Frm_Main_Evenements::instance().Quitter();
    ASSERT_TRUE(termination_.asked());
    EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("mainwindow/morceau/expanded-pg.txt"),
                                        QString::fromLatin1(sectionPG())));
}

TEST_F(FeuilleMorceauEtats, TheNextRunReadsTheKeysBackAndItsSheetReopensThem)
{
    ASSERT_NO_FATAL_FAILURE(makeSite());
    // The keys exactly as the last run wrote them.
    QFile golden(vl::test::TempRoot::fixturePath(QStringLiteral("mainwindow/morceau/expanded-pg.txt")));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    vl::core::PbSDossierProgramme = kDossierProgramme;
    vl::core::NomDossierSettings();
    const QString s =
        vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
    int cles = 0;
    for (const QByteArray& l : golden.readAll().split('\n')) {
        const qsizetype egal = l.indexOf('=');
        if (egal < 0)
            continue;
        vl::core::EcritureIni(s, QStringLiteral("PG"), QString::fromLatin1(l.left(egal)),
                              QString::fromLatin1(l.mid(egal + 1).trimmed()));
        ++cles;
    }
    ASSERT_EQ(cles, 4);
    vl::core::PbSDossierSettings.clear();
    vl::ini::clearCache();
    Frm_Main_Evenements::instance().Form_Initialize();
    Frm_Main_Evenements::instance().Load();
    EXPECT_EQ(vl::mainwindow::TexteExpandedMorceau(), QStringLiteral("1") + QString(68, u'0') +
                                                          QStringLiteral("11") + QString(28, u'0') +
                                                          QStringLiteral("1") + QString(800, u'0'));
    for (int id : {1001, 1070, 1071, 1100})
        EXPECT_TRUE(ouvert(id)) << id;
    for (int id : {1008, 1020, 1025, 1239, 1244})
        EXPECT_FALSE(ouvert(id)) << id;
}

// Selecting each song of the fixture library shows its own sheet, every category of the
// sheet in its place.
class FeuilleMorceauSelection : public vl::test::FixtureLibraryRun {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(makeSite());
        ASSERT_NO_FATAL_FAILURE(placeFixtureLibrary());
        main.Form_Initialize();
        main.Load();
    }
    // A picture of the screen for a person to look at, when VL_SHEET_SHOT names a file.
    void photo()
    {
        const QString fichier = qEnvironmentVariable("VL_SHEET_SHOT");
        if (fichier.isEmpty())
            return;
        main.QWidget::setVisible(true);
        main.Move(0, 0, 21000, 13000);
        for (int id : {1001, 1008, 1020, 1025, 1070})
            if (PropertyItem* i = ControlesPages::instance().PropertyGridMus(0).FindItem(id))
                i->setExpanded(true);
        for (int i = 0; i < 30; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
        EXPECT_TRUE((ecran.isNull() ? main.grab() : ecran).save(fichier));
        QWidget* feuille = ControlesPages::instance().PropertyGridMus(0).view()->parentWidget();
        EXPECT_TRUE(feuille->grab().save(fichier + QStringLiteral("-feuille.png")));
        main.QWidget::setVisible(false);
    }
    vl::clock::FakeClock clock_;
    vl::clock::ScopedClock scopedClock_{clock_};
};

TEST_F(FeuilleMorceauSelection, EachSongSelectedShowsItsOwnSheet)
{
    main.SftTabsMusique.setCurrent(0);
    user_.expectMsgBox(QStringLiteral("La base est incohérente"), vl::interaction::vbOK);
    taper(QString());
    const QStringList liste = codes(0);
    ASSERT_GE(liste.size(), 10);
    vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(0);
    PropertyGrid& f = ControlesPages::instance().PropertyGridMus(0);
    const QStringList attendues = {"Morceau", "Artistes",  "Catégorie", "Caractéristiques",
                                   "Dates",   "Sonorités", "Voix"};
    vl::core::reportedErrors().clear();
    for (int ligne = 1; ligne <= liste.size(); ++ligne) {
        g.SetSelection(1, ligne, g.MaxCols(), ligne);
        emit g.Click(2, ligne);
        const QString code = liste.at(ligne - 1);
        ASSERT_EQ(vl::grids::FicheMorceau.SongId, code);
        ASSERT_NE(f.FindItem(1003), nullptr) << code.toStdString();
        EXPECT_EQ(f.FindItem(1003)->Value().toString(), code);
        EXPECT_EQ(f.FindItem(1005)->Value().toString(), vl::grids::FicheMorceau.Titre);
        QStringList categories;
        for (int c = 0; c < f.CategoryCount(); ++c)
            categories << f.Category(c).Caption();
        EXPECT_EQ(categories.mid(0, attendues.size()), attendues) << code.toStdString();
        for (int id : {1060, 1070, 1200, 1100})
            EXPECT_NE(f.FindItem(id), nullptr) << id;
        EXPECT_EQ(f.FindItem(1100)->Hidden(), vl::grids::FicheMorceau.Nature != 0) << code.toStdString();
        EXPECT_FALSE(vl::grids::FicheMorceau.Modifie);
        // The song's category, when it fits its nature, is the one shown.
        if (code.startsWith(QLatin1String("JIN"))) {
            EXPECT_EQ(f.FindItem(1022)->DisplayText(), QStringLiteral("Jingles")) << code.toStdString();
        }
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join(u'\n').toStdString();
    g.SetSelection(1, 2, g.MaxCols(), 2);
    emit g.Click(2, 2);
    photo();
}

} // namespace

#pragma once
// The started program on a site whose base holds the fixture library, and the search bar
// used as a user does: text typed, then Enter.
#include "MainWindowTestSupport.h"

#include "core/forms/Grilles.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "support/Templates.h"

#include <QDir>
#include <QFile>

namespace vl::test {

class FixtureLibraryRun : public MainWindowRun {
protected:
    // The fixture library in place of the site's empty base.
    void placeFixtureLibrary()
    {
        const QString data = root_.hostPath(QStringLiteral("C/Velmora/Data"));
        for (const QString& f : QDir(data).entryList({QStringLiteral("*.bt6")}, QDir::Files))
            QFile::remove(data + QLatin1Char('/') + f);
        ASSERT_EQ(vl::test::copyFixtureLibrary(data), QString());
    }
    // The first column of a music list, row by row.
    static QStringList codes(int16_t tableur)
    {
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(tableur);
        g.setSheet(1);
        QStringList l;
        for (int r = 1; r <= g.MaxRows(); ++r)
            l << g.GetText(1, r);
        return l;
    }
    void taper(const QString& texte)
    {
        main.TexteRecherche.setText(texte);
        int touche = 13;
        main.TexteRecherche_KeyDown(touche, 0);
    }

    vl::mainwindow::Frm_Main_Evenements& main = vl::mainwindow::Frm_Main_Evenements::instance();
};

} // namespace vl::test

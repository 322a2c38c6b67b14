#pragma once
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Site.h"
#include "core/Lib_Public_Erreur.h"
#include "grids/Lib_Tableur.h"
#include "grids/ReglagesTableur.h"
#include "core/forms/Frm_Main.h"
#include "settings/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <utility>
#include <vector>

namespace vl::test {

// Every test runs on the one-base fixture site (so that reports reach a real trace), starts
// from the look a new workstation has, a station list of its own and no error reported; the
// grids keep nothing that a test relies on from another. No prompt may come up.
class GrillesTest : public SettingsTest {
protected:
    void SetUp() override
    {
        stations({"Radio Nord", "Radio Sud", "Radio Est"});
        vl::core::PbBFrmSetupCharge = true;
        vl::core::PbTBase[0].NbStation = 3;
        vl::core::reportedErrors().clear();
    }

    static void stations(const QStringList& noms)
    {
        auto& c = vl::mainwindow::Frm_Main::instance().ComboRecherche(2);
        c.Clear();
        for (const QString& n : noms)
            c.AddItem(n);
        if (!noms.isEmpty())
            c.setListIndex(0);
    }
    static vl::grids::Grilles& G() { return vl::grids::Grilles::instance(); }

    static bool cache(vl::spread::Spread& g, int col)
    {
        g.setCol(col);
        g.setRow(-1);
        return g.ColHidden();
    }
    // The kind a column's cells take: the column's own, else the whole sheet's.
    static vl::spread::CellType genre(vl::spread::Spread& g, int col)
    {
        const auto* e = g.sheetData(g.Sheet()).attrs().cellType.resolve(col, 1);
        return e ? e->value : vl::spread::CellType::Edit;
    }
    static vl::spread::HAlign alignement(vl::spread::Spread& g, int col)
    {
        g.setCol(col);
        g.setRow(-1);
        return g.TypeHAlign();
    }
    // The columns of the current sheet that are hidden, in order.
    static std::vector<int> colonnesCachees(vl::spread::Spread& g)
    {
        std::vector<int> v;
        for (int c = 1; c <= g.MaxCols(); ++c)
            if (cache(g, c))
                v.push_back(c);
        return v;
    }
    static std::vector<int> plage(int de, int a)
    {
        std::vector<int> v;
        for (int c = de; c <= a; ++c)
            v.push_back(c);
        return v;
    }
};

}  // namespace vl::test

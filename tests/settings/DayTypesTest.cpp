#include "SettingsTestSupport.h"

#include "core/forms/FrmMenu.h"
#include "core/forms/FrmMusCategorie.h"
#include "platform/clock/Clock.h"

using namespace vl::settings;
using vl::test::SettingsTest;

namespace {

class DayTypesTest : public SettingsTest {
protected:
    void SetUp() override { setup().Load(); }

    static QStringList items(const vl::ui::ComboBox& c)
    {
        QStringList t;
        for (int i = 0; i < c.ListCount(); ++i)
            t << c.List(i);
        return t;
    }
    static vl::ui::ComboBox& comboCategorie()
    {
        return vl::music::FrmMusCategorie::instance().ComboMusCatStatsTypeJournee;
    }
    static vl::ui::ComboBox& comboSujet()
    {
        return vl::music::FrmMusSujet::instance().ComboMusSujStatsTypeJournee;
    }
};

// Every list of day types in the program shows the same 16 names, read from the base's
// music settings: the two statistics combos of the rule windows, the two day-type combos
// of the settings window, its 16 name boxes and the week duplication menu entries.
TEST_F(DayTypesTest, EveryDayTypeListShowsTheNamesOfTheMusicSettings)
{
    struct Cas {
        QStringList lignes; // the base's "QZ_MUS.ini", none when empty
        QString premier, troisieme, seizieme;
        int parDefaut;
    } cas[] = {
        {{},
         QString::fromUtf8("Type de journée 1"),
         QString::fromUtf8("Type de journée 3"),
         QString::fromUtf8("Type de journée 16"),
         0},
        {{"[Mus_TypeJour]", "Type_01=Semaine", "Type_03=Samedi", QString::fromUtf8("Type_16=Férié"),
          "[Mus_Programmation]", "TYPE_JOURNEE_PAR_DEFAUT=3"},
         "Semaine",
         "Samedi",
         QString::fromUtf8("Férié"),
         2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lignes.join(' ').toStdString());
        if (!c.lignes.isEmpty())
            ecrireIni(configBase("QZ_MUS.ini"), c.lignes);
        // A choice left from before is dropped with the old list.
        comboCategorie().AddItem(QStringLiteral("ancien"));
        comboCategorie().setListIndex(comboCategorie().ListCount() - 1);
        FrmDetailDonnees::instance().InitGeneralMus();

        FrmSetup& f = setup();
        const QStringList attendu = items((*f.ComboTypeJour)(1));
        ASSERT_EQ(attendu.size(), 16);
        EXPECT_EQ(attendu[0], c.premier);
        EXPECT_EQ(attendu[2], c.troisieme);
        EXPECT_EQ(attendu[15], c.seizieme);
        for (vl::ui::ComboBox* combo : {&comboCategorie(), &comboSujet(), &(*f.ComboTypeJour)(0)})
            EXPECT_EQ(items(*combo), attendu) << combo->Name().toStdString();
        EXPECT_EQ(comboCategorie().ListIndex(), 0);
        EXPECT_EQ(comboSujet().ListIndex(), 0);
        EXPECT_EQ((*f.ComboTypeJour)(1).ListIndex(), 0);
        EXPECT_EQ((*f.ComboTypeJour)(0).ListIndex(), c.parDefaut);

        vl::menus::FrmMenu& menu = vl::menus::FrmMenu::instance();
        EXPECT_TRUE(menu.IsLoaded());
        const std::vector<vl::ui::Menu*> entrees = menu.MnuDupliquerSemaineMain->entries();
        ASSERT_EQ(entrees.size(), 16u);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(entrees[static_cast<size_t>(i)], &(*menu.MnuDupliquerSemaine)(i));
            EXPECT_EQ(entrees[static_cast<size_t>(i)]->Caption(), attendu[i]);
            EXPECT_EQ((*f.TexteMusTypeJournee)(i).Text(), attendu[i]);
        }
    }
}

// The day-type combos of the rule windows sit over their passages pane, on its tab.
TEST_F(DayTypesTest, StatisticsCombosStandOnThePassagesTab)
{
    struct Cas {
        vl::ui::SftTabs& onglets;
        vl::ui::ComboBox& combo;
    } cas[] = {{vl::music::FrmMusCategorie::instance().SftTabsMusCategorie, comboCategorie()},
               {vl::music::FrmMusSujet::instance().SftTabsMusSujet, comboSujet()}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.combo.Name().toStdString());
        EXPECT_EQ(c.combo.Style(), vl::ui::vbComboDropdownList);
        EXPECT_EQ(c.combo.container(), static_cast<vl::ui::Container*>(&c.onglets));
        EXPECT_EQ(c.combo.tab(), 1);
        EXPECT_EQ(c.onglets.TabCaption(c.combo.tab()), QStringLiteral("Passages"));
    }
}

// The three day-type dates start on today, whatever they showed before.
TEST_F(DayTypesTest, DayTypeDatesStartOnToday)
{
    for (const QDate jour : {QDate(2026, 1, 5), QDate(2027, 2, 28)}) {
        vl::clock::FakeClock horloge(1'000'000, QDateTime(jour, QTime(23, 59)));
        vl::clock::ScopedClock portee(horloge);
        for (auto& d : *setup().DTPickerDateTypeJour)
            d.setValue(QDate(2001, 6, 15));
        setup().InitGeneral();
        ASSERT_EQ(setup().DTPickerDateTypeJour->Count(), 3);
        for (auto& d : *setup().DTPickerDateTypeJour)
            EXPECT_EQ(d.Value(), jour) << d.Index();
    }
}

} // namespace

// The music page number and its title, read from the main window's tabs and the settings.
#include "core/Lib_Public_Erreur.h"
#include "mainwindow/Frm_Main.h"
#include "mainwindow/Lib_Resize_Controles.h"
#include "music/Lib_Musique.h"
#include "settings/FrmSetup.h"

#include <gtest/gtest.h>

namespace {

using vl::music::DetermineNoTableur;
using vl::music::LibOnglet;

TEST(LibMusique, PageNumberComesFromTheMusicTabsAndTheSubjectTab)
{
    auto& f = vl::mainwindow::Frm_Main::instance();
    auto& catSuj = vl::mainwindow::ControlesPages::instance().SftTabsMusCatSuj;
    struct Cas {
        int musique, catSuj;
        int16_t attendu;
    } const cas[] = {{2, 1, 29}, {2, 0, 2}, {3, 1, 3}, {0, 1, 0}, {25, 0, 25}, {2, -1, 2}};
    for (const Cas& k : cas) {
        f.SftTabsMusique.setCurrent(k.musique);
        catSuj.setCurrent(k.catSuj);
        EXPECT_EQ(DetermineNoTableur(), k.attendu) << k.musique << "/" << k.catSuj;
    }
    f.SftTabsMusique.setCurrent(0);
    catSuj.setCurrent(0);
}

TEST(LibMusique, TitlesOfThePages)
{
    const std::pair<int16_t, const char*> cas[] = {
        {0, "Morceau"},       {2, "Catégorie"},          {4, "Semaine: Horloge"}, {18, "Interprête"},
        {21, "Podcast: Emission"}, {24, "GSelector"},   {28, "Semaine: Optimisation"}, {29, "Sujet"},
        {30, ""},             {-1, ""}};
    for (const auto& [no, titre] : cas)
        EXPECT_EQ(LibOnglet(no), QString::fromUtf8(titre)) << no;
}

TEST(LibMusique, FreeListsAreTitledByTheirCurrentNames)
{
    auto& noms = *vl::settings::FrmSetup::instance().TexteMusFCN;
    noms(0).setText(QStringLiteral("Ambiance"));
    noms(2).setText(QStringLiteral("Tempo"));
    EXPECT_EQ(LibOnglet(9), QStringLiteral("Ambiance"));
    EXPECT_EQ(LibOnglet(11), QStringLiteral("Tempo"));
    // A new name shows at once.
    noms(0).setText(QStringLiteral("Climat"));
    EXPECT_EQ(LibOnglet(9), QStringLiteral("Climat"));
    noms(0).setText(QString());
    noms(2).setText(QString());
}

}  // namespace

// The music page number and its title, read from the main window's tabs and the settings.
#include "core/Globals.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "music/Lib_Musique.h"
#include "settings/FrmSetup.h"

#include <gtest/gtest.h>

namespace {

using vl::music::DetermineNoGroupe;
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
    const std::pair<int16_t, const char*> cas[] = {{0, "Morceau"},
                                                   {2, "Catégorie"},
                                                   {4, "Semaine: Horloge"},
                                                   {18, "Interprête"},
                                                   {21, "Podcast: Emission"},
                                                   {24, "GSelector"},
                                                   {28, "Semaine: Optimisation"},
                                                   {29, "Sujet"},
                                                   {30, ""},
                                                   {-1, ""}};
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

// The clock in the coded-list buffer carries its group at data positions 71 to 74; the
// digits are read from the buffer, the two markers from the arguments.
TEST(LibMusique, ClockGroupFromItsMarkersAndDigits)
{
    struct Cas {
        const char* positions71a74;
        int16_t attendu;
    } const cas[] = {
        {"G12G", 12}, {"G05G", 5}, {"G17G", 17}, {"G25G", 2}, // above the last label: first digit
        {"G7 x", 7},  {"G12x", 1}, {"G  G", 0},  {"GabG", 0}, // no digits read as 0
        {" 12G", 0},  {"g12G", 0}, {"G1 G", 1},
    };
    auto& tampon = vl::core::Current<21>();
    for (const Cas& k : cas) {
        QString d(940, u' ');
        d.replace(70, 4, QString::fromLatin1(k.positions71a74));
        tampon.dataBlock() = d;
        EXPECT_EQ(DetermineNoGroupe(d.mid(70, 1), d.mid(73, 1)), k.attendu) << k.positions71a74;
    }
    // The arguments decide the form; the buffer gives the digits.
    tampon.dataBlock() = QString(70, u' ') + QStringLiteral("G12G");
    EXPECT_EQ(DetermineNoGroupe(QStringLiteral("G"), QStringLiteral(" ")), 1);

    // While quitting every clock is in group 0.
    vl::core::PbBFermetureEnCours = true;
    EXPECT_EQ(DetermineNoGroupe(QStringLiteral("G"), QStringLiteral("G")), 0);
}

} // namespace

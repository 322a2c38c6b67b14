#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Station.h"

#include <gtest/gtest.h>

using namespace vl::core;

TEST(Station, TestValiditeZoneChaineWidensTheSongField)
{
    const std::pair<const char*, const char*> cases[] = {
        {"O2N1X", "OONNNNONON"}, {"", "NNNNNNNNNN"},           {"OOOOO", "OOOOONNNNN"},
        {"22222", "OOOOOOOOOO"}, {"OOOOONNNNN", "OOOOONNNNN"}, {"NNNNNOOOOO", "NNNNNNNNNN"},
        {"oO", "NONNNNNNNN"},    {"1", "NNNNNONNNN"},
    };
    for (const auto& [zone, flags] : cases)
        EXPECT_EQ(TestValiditeZoneChaine(QString::fromLatin1(zone)), QString::fromLatin1(flags)) << zone;
}

TEST(Station, StationDuMorceau)
{
    const struct {
        int16_t station;
        const char* zone;
        bool active;
    } cases[] = {
        {6, "1NNNN", true},   {1, "1NNNN", false}, {0, "ONNNN", true}, {-3, "ONNNN", true},
        {11, "ONNNN", false}, {10, "NNNN2", true}, {3, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EstCeQueLaStationDuMorceauEstActive(c.station, QString::fromLatin1(c.zone),
                                                      QStringLiteral("T:T")),
                  c.active)
            << c.station << " " << c.zone;
}

TEST(Station, CategorieReadsTheCurrentRecordOfFile21)
{
    auto setBlock = [](qsizetype position, const QString& text) {
        QString block = std::as_const(Current<21>()).dataBlock();
        block.replace(position - 1, text.size(), text);
        Current<21>().dataBlock() = block;
    };
    Current<21>().dataBlock() = QString();
    for (const auto& [flag, active] : {std::pair{"y", true},
                                       {"Y", true},
                                       {"O", true},
                                       {"o", true},
                                       {" ", false},
                                       {"N", false},
                                       {"1", false}}) {
        setBlock(622, QString::fromLatin1(flag));
        EXPECT_EQ(EstCeQueLaCategorieEstActive(), active) << flag;
    }

    setBlock(809, QString(10, u' '));
    for (int16_t s = 1; s <= 10; ++s)
        EXPECT_TRUE(EstCeQueLaStationDeLaCategorieEstActive(s, QStringLiteral("T:T"))) << s;
    setBlock(809, QStringLiteral("N"));
    setBlock(818, QStringLiteral("N"));
    EXPECT_FALSE(EstCeQueLaStationDeLaCategorieEstActive(1, QStringLiteral("T:T")));
    EXPECT_TRUE(EstCeQueLaStationDeLaCategorieEstActive(2, QStringLiteral("T:T")));
    EXPECT_FALSE(EstCeQueLaStationDeLaCategorieEstActive(10, QStringLiteral("T:T")));
    EXPECT_TRUE(EstCeQueLaStationDeLaCategorieEstActive(0, QStringLiteral("T:T")));
    EXPECT_TRUE(EstCeQueLaStationDeLaCategorieEstActive(11, QStringLiteral("T:T")));
}

#include "core/Lib_Public_Son.h"

#include <gtest/gtest.h>

using namespace vl::core;

TEST(Son, DefaultExtensionFollowsTheMenuForItsNatures)
{
    const std::array<bool, 4> aucun{};
    const std::array<bool, 4> mpeg{true, false, false, false};
    const std::array<bool, 4> wave44{false, false, true, false};
    const std::array<bool, 4> deux{false, true, true, false};
    const struct {
        const char* id;
        std::array<bool, 4> coches;
        const char* ext;
    } cases[] = {
        {"01234567", wave44, ".wav"}, {"01234567", mpeg, ".s48"},   {"01234567", aucun, ".s48"},
        {"99900001", deux, ".wav"},   {"JIN00012", wave44, ".wav"}, {"JIN00012", aucun, ".s48"},
        {"SPE00001", wave44, ".wav"}, {"CHR00001", wave44, ".wav"}, {"PUB00012", wave44, ".s48"},
        {"TMP00001", wave44, ".s48"}, {"PRE00001", wave44, ".s48"}, {"VER00001", wave44, ".s48"},
        {"", wave44, ".s48"},         {"0A", wave44, ".wav"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultExtensionDepuis(QString::fromLatin1(c.id), c.coches), QString::fromLatin1(c.ext))
            << c.id;
    // No item of the sound-type menu checked on the main window: the house format.
    EXPECT_EQ(DefaultExtension(QStringLiteral("01234567")), QStringLiteral(".s48"));
}

TEST(Son, EnergieCoefCorrectionLevel)
{
    const std::pair<float, float> cases[] = {{0.0f, 1.0f},      {10.0f, 1.33f},  {-10.0f, 0.67f},
                                             {-30.2f, 0.0034f}, {-40.0f, 0.01f}, {-30.31f, 0.01f}};
    for (const auto& [level, facteur] : cases)
        EXPECT_NEAR(EnergieCoefCorrectionLevel(level), facteur, 1e-5) << level;
    EXPECT_GT(EnergieCoefCorrectionLevel(-30.2f), 0.0f);
    EXPECT_EQ(EnergieCoefCorrectionLevel(-40.0f), 0.01f);
}

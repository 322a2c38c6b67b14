#include "core/Edition.h"
#include "core/Lib_Public_Pointeur.h"
#include "support/TempRoot.h"
#include "UtilitairesTrace.h"

#include <gtest/gtest.h>

using namespace vl::core;

namespace {

struct Points {
    int32_t fadeInPos, fadeInDur, startNext, fadeOutPos, fadeOutDur;
    bool operator==(const Points&) const = default;
};

Points verifie(const QString& id, int32_t duree, Points p)
{
    PtxChargerPointeurVerifierCoherence(0, id, duree, p.fadeInPos, p.fadeInDur, p.startNext, p.fadeOutPos,
                                        p.fadeOutDur);
    return p;
}

const QString kBlancs = QString(10, u' ') + QStringLiteral(": ");

}  // namespace

TEST(PointeurCoherence, RulesTable)
{
    vl::test::TempRoot root;
    vl::test::TraceCapture trace;
    struct Case {
        const char* id;
        int32_t duree;
        Points in, out;
        int lignes;
    };
    const Case cases[] = {
        // Consistent values come back unchanged.
        {"01234567", 180000, {1000, 500, 170000, 175000, 3000}, {1000, 500, 170000, 175000, 3000}, 0},
        // A missing fade-out sits the margin before the end.
        {"PUB12345", 30000, {0, 0, 0, -1, 700}, {0, 0, 0, 29952, 0}, 0},
        {"01234567", 30000, {0, 0, 0, -1, 700}, {0, 0, 0, 29904, 0}, 0},
        {"PRE00001", 30000, {0, 0, 0, -1, 0}, {0, 0, 0, 29952, 0}, 0},
        // Too late: moved back, one trace line.
        {"01234567", 180000, {0, 0, 0, 179950, 0}, {0, 0, 0, 179904, 0}, 1},
        {"01234567", 100, {0, 0, 0, 90, 50}, {0, 0, 0, 0, 50}, 1},
        // No duration: rule 3 is skipped; the end is then 0.
        {"01234567", 0, {0, 300, -5, -1, 0}, {0, 0, 0, 0, 0}, 0},
        // Start next at or beyond the end of the fade-out.
        {"01234567", 180000, {0, 0, 103000, 100000, 3000}, {0, 0, 100000, 100000, 3000}, 1},
        {"01234567", 180000, {0, 0, 102999, 100000, 3000}, {0, 0, 102999, 100000, 3000}, 0},
        {"01234567", 180000, {0, 0, 150000, 100000, 0}, {0, 0, 150000, 100000, 0}, 0},
        // A missing start next.
        {"01234567", 180000, {0, 0, -1, 100000, 0}, {0, 0, 100000, 100000, 0}, 0},
        {"PRE00001", 180000, {0, 0, -1, 100000, 0}, {0, 0, 0, 100000, 0}, 0},
        {"EXT00001", 180000, {0, 0, -1, 100000, 0}, {0, 0, 0, 100000, 0}, 0},
        // Fade in beyond the end.
        {"01234567", 180000, {120000, 800, 0, 100000, 0}, {0, 0, 0, 100000, 0}, 1},
        {"01234567", 180000, {99999, 800, 0, 100000, 0}, {99999, 800, 0, 100000, 0}, 0},
        {"01234567", 180000, {-3, 800, 0, 100000, 0}, {0, 0, 0, 100000, 0}, 0},
    };
    for (const Case& c : cases) {
        const int avant = static_cast<int>(trace.lines().size());
        EXPECT_EQ(verifie(QString::fromLatin1(c.id), c.duree, c.in), c.out) << c.id << " " << c.duree;
        EXPECT_EQ(static_cast<int>(trace.lines().size()) - avant, c.lignes) << c.id << " " << c.duree;
    }
}

TEST(PointeurCoherence, TraceTexts)
{
    vl::test::TempRoot root;
    vl::test::TraceCapture trace;
    verifie(QStringLiteral("01234567"), 180000, {0, 0, 0, 179950, 0});
    EXPECT_TRUE(trace.has(kBlancs + QStringLiteral("01234567     FadeOutPosition > SoundDuration - FadeOutDuration - "
                                                   "DeltaFadeSecurite: 179950 ms > 180000 - 0 - 96 ms |Changed from "
                                                   "179950 ms to 179904 ms")))
        << trace.lines().join(u'\n').toStdString();
    verifie(QStringLiteral("01234567"), 180000, {0, 0, 103000, 100000, 3000});
    EXPECT_TRUE(trace.has(kBlancs + QStringLiteral("01234567     StartNextPosition >= FadeOutPosition + "
                                                   "FadeOutDuration: 103000 ms >= 100000 + 3000 ms |Changed from "
                                                   "103000 ms to 100000 ms")));
    verifie(QStringLiteral("PUB00001"), 180000, {120000, 0, 0, 100000, 0});
    EXPECT_TRUE(trace.has(kBlancs + QStringLiteral("PUB00001     FadeInPosition: Too close with PlayDuration "
                                                   "|Changed from 120000 ms to 0 ms")));
    EXPECT_TRUE(trace.incidents().isEmpty());
}

TEST(PointeurCoherence, SoundEditionKeepsTheWideMarginForMessages)
{
    vl::setEdition(vl::Edition::Sound);
    const Points p = verifie(QStringLiteral("PUB12345"), 30000, {0, 0, 0, -1, 0});
    vl::setEdition(vl::Edition::Library);
    EXPECT_EQ(p.fadeOutPos, 29904);
}

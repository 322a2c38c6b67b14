#include "core/Lib_Public_Erreur.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PCX_VL_Materiel.h"

#include <gtest/gtest.h>

using namespace vl::sound;

namespace {

TEST(PcxNumerotation, MonoChannelsAndStereoPipesConvertBothWaysAndOutsideValuesGiveZero)
{
    const struct {
        int16_t canal;
        int16_t pipe;
    } canaux[] = {{1, 0}, {2, 0},  {3, 1}, {4, 1},  {5, 2},  {6, 2},     {7, 3},     {8, 3},
                  {9, 4}, {10, 4}, {0, 0}, {11, 0}, {-1, 0}, {32767, 0}, {-32768, 0}};
    for (const auto& c : canaux)
        EXPECT_EQ(MonoChannel2Pipe(c.canal), c.pipe) << c.canal;

    const struct {
        int16_t pipe;
        int16_t canal;
    } pipes[] = {{0, 1}, {1, 3}, {2, 5}, {3, 7}, {4, 9}, {5, 0}, {-1, 0}, {-32768, 0}};
    for (const auto& p : pipes) {
        EXPECT_EQ(Pipe2MonoChannel(p.pipe), p.canal) << p.pipe;
        if (p.canal != 0) {
            EXPECT_EQ(MonoChannel2Pipe(Pipe2MonoChannel(p.pipe)), p.pipe) << p.pipe;
        }
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty());
}

TEST(PcxNumerotation, ChannelTablesHoldChannelsOneToTenAndRefuseAnyOther)
{
    PbBoardOut(1).BoardType = 26;
    PbBoardOut(10).BoardType = 93;
    EXPECT_EQ(pcxMaterielState.PbBoardOut.Entrees.front().BoardType, 26);
    EXPECT_EQ(pcxMaterielState.PbBoardOut.Entrees.back().BoardType, 93);
    for (int16_t c : {0, 11, -1}) {
        try {
            PbBoardOut(c).BoardType = 1;
            ADD_FAILURE() << "channel " << c << " reached a table entry";
        } catch (const vl::VbError& e) {
            EXPECT_EQ(e.number(), 9) << c;
        }
    }
}

TEST(PcxNomsMateriel, BoardAndBusCodesHaveTheirNamesOrTheirNumber)
{
    const struct {
        int16_t code;
        const char* nom;
    } cartes[] = {
        {1, "PCX9"},
        {5, "PCX11+"},
        {26, "PCX822"},
        {40, "PCX11+24"},
        {74, "PCX924HR-Mic"},
        {91, "PCX881_LiveWire"},
        {93, "PCX1221_LiveWire"},
        {95, "PCX2121_LiveWire"},
        {131, "VPCX DirectSound Card"},
        {200, "NCX 220"},
        {205, "NCX 220"},
        {209, "NCX 020"},
        {252, "PCX7"},
        {0, "# 0"},
        {7, "# 7"},
        {-3, "# -3"},
        {253, "# 253"},
    };
    for (const auto& c : cartes)
        EXPECT_EQ(LibCarte(c.code), QString::fromLatin1(c.nom)) << c.code;

    const char* const bus[] = {"Unknow", "ISA", "PCI", "PCCard", "Ethernet", "USB", "PCI Express", "Unknow"};
    for (int16_t code = 0; code <= 7; ++code)
        EXPECT_EQ(LibBus(code), QString::fromLatin1(bus[code])) << code;
    EXPECT_EQ(LibBus(99), QStringLiteral("Unknow"));
    EXPECT_EQ(LibBus(-1), QStringLiteral("Unknow"));
}

TEST(PcxNomsMateriel, MasksAreNamedHighestValueFirstAndUnnamedBitsAreDropped)
{
    const struct {
        QString (*fonction)(int32_t);
        int32_t masque;
        const char* mots;
    } cas[] = {
        {LibPlayRecordFormat, 2144, "MPEG L3/ MPEG L2/ MPEG L1/"},
        {LibPlayRecordFormat, 64 | 256, "PCM 16 bits/ MPEG L2/"},
        {LibPlayRecordFormat, 65536 | 16384 | 8192 | 4096 | 1024 | 512 | 128,
         "PCM multichannel/ WMA/ ACC/ GSM/ CELP/ PCM 24 bits/ PCM 8 bits/"},
        {LibPlayRecordFormat, 16, ""}, // below every entry
        {LibPlayRecordFormat, 0, ""},
        {LibPlayRecordFormat, -1, ""},
        {LibPlayEffect, 511,
         "EQ Linear/ EQ/ Maximizer/ Sample rate PCM converter/ EQ MPEG/ Scrub/ Sample rate "
         "converter/ Pitch shifting/ Time stretching/"},
        {LibRecordEffect, 128 | 64 | 4 | 2, "EQ/ Maximizer/ Sample rate converter/"},
        // Bits the table does not name give no word, and do not turn into the words of
        // lower bits that are not set.
        {LibRecordEffect, 32, ""},
        {LibRecordEffect, 256 | 4, "Sample rate converter/"},
        {LibDSP, 3, "Record/ Play/"},
        {LibDSP, 2048 | 8 | 4, "Internal Files can be accessed/ Return Time-Code data/ Conversion/"},
        {LibInputInfo, 1048577, "Analog/"},
        {LibInputInfo, 1048576 | 524288 | 262144 | 4, "Audio over IP/ Digital/"},
        {LibInputInfo, 65536 | 4096 | 1024 | 512 | 256 | 64 | 32 | 16 | 8 | 2,
         "Micro Mixed/ Micro Compressor/ CD Level/ Micro Level/ Line In Level/ Cobranet/ CD Analog Input/ "
         "Level/ Analog Micro/ Digital Synchro/"},
        {LibInputInfo, 131072, "Ethersound/"},
        {LibOutputInfo, 0, ""},
        {LibOutputInfo, 262144 | 64 | 16 | 2 | 1, "Audio Over IP/ Cobranet/ Audio Level/ Digital/ Analog/"},
        {LibOutputInfo, 4 | 8, ""},
        {LibDSP, 16 | 1, "Play/"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.fonction(c.masque), QString::fromLatin1(c.mots)) << c.masque;
}

} // namespace

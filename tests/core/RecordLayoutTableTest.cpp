#include <gtest/gtest.h>

#include <QByteArray>
#include <initializer_list>

#include "core/Lib_Data_Layouts.h"

using namespace vl::core;

// Every record type against its stored layout, member by member: offset, width, kind and
// number of texts, in order, exactly covering the record length of its file. Each table is
// written out from the file formats the other programs sharing the base read, not from
// the field tables of the code, so a member moved or resized in either place fails here.
namespace {

using K = rec::Kind;

struct Membre {
    uint16_t offset;
    uint16_t largeur;
    K sorte;
    uint16_t nombre;
};

bool estTexte(K k)
{
    return k == K::Text || k == K::Texts;
}

template <typename Type> void verifieDisposition(int fichier, std::initializer_list<Membre> membres)
{
    SCOPED_TRACE(fichier);
    rec::RecordBuffer* r = CurrentRecordBuffer(fichier);
    ASSERT_NE(r, nullptr);
    ASSERT_NE(dynamic_cast<Type*>(r), nullptr) << "current record of another type";
    EXPECT_EQ(r->length(), catalogueLongueurEnreg(fichier));

    // The members of the type, in order.
    const auto champs = r->fields();
    ASSERT_EQ(champs.size(), membres.size());
    std::size_t i = 0;
    uint32_t fin = 0;
    for (const Membre& m : membres) {
        const rec::Field& f = champs[i++];
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.offset, m.offset);
        EXPECT_EQ(f.width, m.largeur);
        EXPECT_EQ(f.kind, m.sorte);
        EXPECT_EQ(f.count, m.nombre);
        EXPECT_EQ(m.offset, fin) << "hole or overlap before the member";
        fin = m.offset + m.largeur;
    }
    EXPECT_EQ(fin, r->length());

    // A blank record: texts are blanks, numbers, gaps and filler zeros.
    Type vierge;
    const QByteArray blanc = vierge.stored(r->length());
    for (const Membre& m : membres)
        EXPECT_EQ(blanc.mid(m.offset, m.largeur), QByteArray(m.largeur, estTexte(m.sorte) ? ' ' : '\0'))
            << "blank record at offset " << m.offset;

    // Written out: every member's bytes land at its offset and gap bytes are zero whatever
    // the buffer held there.
    Type t;
    for (const Membre& m : membres)
        for (int b = 0; b < m.largeur; ++b)
            t.data()[m.offset + b] =
                static_cast<uint8_t>(m.sorte == K::Gap ? 0xAA : 'a' + (m.offset + b) % 26);
    const QByteArray image = t.stored(r->length());
    for (const Membre& m : membres) {
        QByteArray attendu(m.largeur, '\0');
        if (m.sorte != K::Gap)
            for (int b = 0; b < m.largeur; ++b)
                attendu[b] = static_cast<char>('a' + (m.offset + b) % 26);
        EXPECT_EQ(image.mid(m.offset, m.largeur), attendu) << "stored member at offset " << m.offset;
    }

    // Read back: members take the image's bytes, gap bytes stay zero.
    Type lu;
    const QByteArray plein(r->length(), 'Z');
    lu.readStored(reinterpret_cast<const uint8_t*>(plein.constData()),
                  static_cast<std::size_t>(plein.size()));
    for (const Membre& m : membres)
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(lu.data()) + m.offset, m.largeur),
                  QByteArray(m.largeur, m.sorte == K::Gap ? '\0' : 'Z'))
            << "member read at offset " << m.offset;
}

} // namespace

// File 1: 300 bytes.
TEST(RecordLayoutTableTest, File01RecordCommercial)
{
    verifieDisposition<RecordCommercial>(1, {
                                                {0, 8, K::Text, 1},
                                                {8, 30, K::Text, 1},
                                                {38, 30, K::Text, 1},
                                                {68, 30, K::Text, 1},
                                                {98, 5, K::Text, 1},
                                                {103, 30, K::Text, 1},
                                                {133, 50, K::Text, 1},
                                                {183, 15, K::Text, 1},
                                                {198, 15, K::Text, 1},
                                                {213, 1, K::Text, 1},
                                                {214, 4, K::Text, 1},
                                                {218, 1, K::Text, 1},
                                                {219, 81, K::Text, 1},
                                            });
}

// File 2: 100 bytes.
TEST(RecordLayoutTableTest, File02RecordSecteurActivite)
{
    verifieDisposition<RecordSecteurActivite>(2, {
                                                     {0, 10, K::Text, 1},
                                                     {10, 30, K::Text, 1},
                                                     {40, 1, K::Text, 1},
                                                     {41, 4, K::Text, 1},
                                                     {45, 1, K::Text, 1},
                                                     {46, 54, K::Text, 1},
                                                 });
}

// File 3: 900 bytes.
TEST(RecordLayoutTableTest, File03RecordClient)
{
    verifieDisposition<RecordClient>(
        3, {
               {0, 8, K::Text, 1},    {8, 30, K::Text, 1},   {38, 30, K::Text, 1},   {68, 30, K::Text, 1},
               {98, 5, K::Text, 1},   {103, 30, K::Text, 1}, {133, 30, K::Text, 1},  {163, 30, K::Text, 1},
               {193, 30, K::Text, 1}, {223, 30, K::Text, 1}, {253, 5, K::Text, 1},   {258, 30, K::Text, 1},
               {288, 30, K::Text, 1}, {318, 15, K::Text, 1}, {333, 15, K::Text, 1},  {348, 30, K::Text, 1},
               {378, 30, K::Text, 1}, {408, 5, K::Text, 1},  {413, 5, K::Text, 1},   {418, 11, K::Text, 1},
               {429, 2, K::Text, 1},  {431, 10, K::Text, 1}, {441, 8, K::Text, 1},   {449, 6, K::Text, 1},
               {455, 8, K::Text, 1},  {463, 1, K::Text, 1},  {464, 2, K::Text, 1},   {466, 8, K::Text, 1},
               {474, 50, K::Text, 1}, {524, 2, K::Text, 1},  {526, 150, K::Text, 1}, {676, 60, K::Texts, 4},
               {736, 1, K::Text, 1},  {737, 3, K::Gap, 1},   {740, 4, K::I32, 1},    {744, 1, K::Text, 1},
               {745, 4, K::Text, 1},  {749, 1, K::Text, 1},  {750, 150, K::Text, 1},
           });
}

// File 4: 100 bytes.
TEST(RecordLayoutTableTest, File04RecordProduit)
{
    verifieDisposition<RecordProduit>(
        4, {
               {0, 10, K::Text, 1}, {10, 30, K::Text, 1}, {40, 1, K::Text, 1}, {41, 1, K::Gap, 1},
               {42, 2, K::I16, 1},  {44, 10, K::Text, 1}, {54, 1, K::Text, 1}, {55, 2, K::Text, 1},
               {57, 2, K::Text, 1}, {59, 2, K::Text, 1},  {61, 2, K::Text, 1}, {63, 12, K::Text, 1},
               {75, 1, K::Text, 1}, {76, 1, K::Text, 1},  {77, 3, K::Gap, 1},  {80, 4, K::I32, 1},
               {84, 1, K::Text, 1}, {85, 4, K::Text, 1},  {89, 1, K::Text, 1}, {90, 10, K::Text, 1},
           });
}

// File 5: 150 bytes.
TEST(RecordLayoutTableTest, File05RecordEnteteContrat)
{
    verifieDisposition<RecordEnteteContrat>(
        5, {
               {0, 2, K::Text, 1},   {2, 8, K::Text, 1},   {10, 6, K::Text, 1},  {16, 10, K::Text, 1},
               {26, 8, K::Text, 1},  {34, 5, K::Text, 1},  {39, 40, K::Text, 1}, {79, 8, K::Text, 1},
               {87, 1, K::Text, 1},  {88, 2, K::I16, 1},   {90, 2, K::I16, 1},   {92, 1, K::Text, 1},
               {93, 5, K::Text, 1},  {98, 8, K::Text, 1},  {106, 2, K::Text, 1}, {108, 2, K::Text, 1},
               {110, 1, K::Text, 1}, {111, 1, K::Text, 1}, {112, 1, K::Text, 1}, {113, 3, K::Gap, 1},
               {116, 4, K::I32, 1},  {120, 8, K::Text, 1}, {128, 1, K::Text, 1}, {129, 1, K::Text, 1},
               {130, 1, K::Text, 1}, {131, 1, K::Gap, 1},  {132, 4, K::I32, 1},  {136, 1, K::Text, 1},
               {137, 1, K::Text, 1}, {138, 1, K::Text, 1}, {139, 4, K::Text, 1}, {143, 1, K::Text, 1},
               {144, 1, K::Text, 1}, {145, 1, K::Text, 1}, {146, 4, K::Gap, 1},
           });
}

// File 6: 400 bytes.
TEST(RecordLayoutTableTest, File06RecordEnteteSpot)
{
    verifieDisposition<RecordEnteteSpot>(
        6, {
               {0, 6, K::Text, 1},    {6, 2, K::Text, 1},   {8, 40, K::Text, 1},   {48, 10, K::Text, 1},
               {58, 30, K::Text, 1},  {88, 2, K::I16, 1},   {90, 2, K::I16, 1},    {92, 1, K::Text, 1},
               {93, 1, K::Gap, 1},    {94, 2, K::I16, 1},   {96, 200, K::Text, 1}, {296, 2, K::I16, 1},
               {298, 2, K::I16, 1},   {300, 8, K::Text, 1}, {308, 2, K::I16, 1},   {310, 2, K::I16, 1},
               {312, 1, K::Text, 1},  {313, 1, K::Text, 1}, {314, 10, K::Text, 1}, {324, 4, K::F32, 1},
               {328, 1, K::Text, 1},  {329, 1, K::Text, 1}, {330, 2, K::I16, 1},   {332, 1, K::Text, 1},
               {333, 3, K::Gap, 1},   {336, 4, K::I32, 1},  {340, 4, K::I32, 1},   {344, 20, K::Text, 1},
               {364, 1, K::Text, 1},  {365, 2, K::Text, 1}, {367, 1, K::Text, 1},  {368, 4, K::I32, 1},
               {372, 1, K::Text, 1},  {373, 4, K::Text, 1}, {377, 1, K::Text, 1},  {378, 1, K::Text, 1},
               {379, 21, K::Text, 1},
           });
}

// File 7: 100 bytes.
TEST(RecordLayoutTableTest, File07RecordPassageSpot)
{
    verifieDisposition<RecordPassageSpot>(
        7, {
               {0, 6, K::Text, 1},   {6, 2, K::Text, 1},  {8, 8, K::Text, 1},  {16, 1, K::Text, 1},
               {17, 2, K::Text, 1},  {19, 2, K::Text, 1}, {21, 2, K::Text, 1}, {23, 2, K::Text, 1},
               {25, 10, K::Text, 1}, {35, 8, K::Text, 1}, {43, 8, K::Text, 1}, {51, 1, K::Text, 1},
               {52, 2, K::Text, 1},  {54, 2, K::Text, 1}, {56, 2, K::I16, 1},  {58, 2, K::Gap, 1},
               {60, 4, K::I32, 1},   {64, 2, K::I16, 1},  {66, 8, K::Text, 1}, {74, 1, K::Text, 1},
               {75, 1, K::Text, 1},  {76, 1, K::Text, 1}, {77, 3, K::Gap, 1},  {80, 4, K::I32, 1},
               {84, 16, K::Text, 1},
           });
}

// File 8: 1000 bytes.
TEST(RecordLayoutTableTest, File08RecordJournalKWS)
{
    verifieDisposition<RecordJournalKWS>(8, {
                                                {0, 1, K::Text, 1},
                                                {1, 2, K::Text, 1},
                                                {3, 2, K::Text, 1},
                                                {5, 10, K::Text, 1},
                                                {15, 8, K::Text, 1},
                                                {23, 6, K::Text, 1},
                                                {29, 2, K::Text, 1},
                                                {31, 1, K::Text, 1},
                                                {32, 4, K::I32, 1},
                                                {36, 64, K::Text, 1},
                                                {100, 900, K::Gap, 1},
                                            });
}

// File 10: 400 bytes.
TEST(RecordLayoutTableTest, File10RecordPubProgrammee)
{
    verifieDisposition<RecordPubProgrammee>(10, {
                                                    {0, 8, K::Text, 1},
                                                    {8, 2, K::Text, 1},
                                                    {10, 2, K::Text, 1},
                                                    {12, 2, K::Text, 1},
                                                    {14, 386, K::Text, 1},
                                                });
}

// File 12: 300 bytes.
TEST(RecordLayoutTableTest, File12RecordTiersCampagne)
{
    verifieDisposition<RecordTiersCampagne>(12, {
                                                    {0, 3, K::Text, 1},
                                                    {3, 15, K::Text, 1},
                                                    {18, 50, K::Text, 1},
                                                    {68, 8, K::Text, 1},
                                                    {76, 8, K::Text, 1},
                                                    {84, 50, K::Text, 1},
                                                    {134, 1, K::Text, 1},
                                                    {135, 1, K::Text, 1},
                                                    {136, 6, K::Text, 1},
                                                    {142, 1, K::Text, 1},
                                                    {143, 15, K::Text, 1},
                                                    {158, 15, K::Text, 1},
                                                    {173, 50, K::Text, 1},
                                                    {223, 8, K::Text, 1},
                                                    {231, 8, K::Text, 1},
                                                    {239, 61, K::Text, 1},
                                                });
}

// File 13: 300 bytes.
TEST(RecordLayoutTableTest, File13RecordTiersSpot)
{
    verifieDisposition<RecordTiersSpot>(
        13, {
                {0, 3, K::Text, 1},    {3, 15, K::Text, 1},  {18, 15, K::Text, 1}, {33, 15, K::Text, 1},
                {48, 8, K::Text, 1},   {56, 4, K::Text, 1},  {60, 4, K::Text, 1},  {64, 2, K::I16, 1},
                {66, 2, K::I16, 1},    {68, 1, K::Text, 1},  {69, 50, K::Text, 1}, {119, 50, K::Text, 1},
                {169, 15, K::Text, 1}, {184, 6, K::Text, 1}, {190, 3, K::Text, 1}, {193, 8, K::Text, 1},
                {201, 50, K::Text, 1}, {251, 1, K::Text, 1}, {252, 3, K::Text, 1}, {255, 1, K::Text, 1},
                {256, 1, K::Text, 1},  {257, 1, K::Text, 1}, {258, 1, K::Text, 1}, {259, 2, K::Text, 1},
                {261, 39, K::Text, 1},
            });
}

// File 14: 300 bytes.
TEST(RecordLayoutTableTest, File14RecordTiersMessage)
{
    verifieDisposition<RecordTiersMessage>(14, {
                                                   {0, 3, K::Text, 1},
                                                   {3, 15, K::Text, 1},
                                                   {18, 1, K::Text, 1},
                                                   {19, 6, K::Text, 1},
                                                   {25, 3, K::Text, 1},
                                                   {28, 50, K::Text, 1},
                                                   {78, 50, K::Text, 1},
                                                   {128, 2, K::I16, 1},
                                                   {130, 15, K::Text, 1},
                                                   {145, 1, K::Text, 1},
                                                   {146, 14, K::Text, 1},
                                                   {160, 10, K::Text, 1},
                                                   {170, 8, K::Text, 1},
                                                   {178, 40, K::Text, 1},
                                                   {218, 82, K::Text, 1},
                                               });
}

// File 15: 100 bytes.
TEST(RecordLayoutTableTest, File15RecordTiersProduit)
{
    verifieDisposition<RecordTiersProduit>(15, {
                                                   {0, 3, K::Text, 1},
                                                   {3, 50, K::Text, 1},
                                                   {53, 10, K::Text, 1},
                                                   {63, 30, K::Text, 1},
                                                   {93, 7, K::Text, 1},
                                               });
}

// File 16: 100 bytes.
TEST(RecordLayoutTableTest, File16RecordTiersClient)
{
    verifieDisposition<RecordTiersClient>(16, {
                                                  {0, 3, K::Text, 1},
                                                  {3, 50, K::Text, 1},
                                                  {53, 8, K::Text, 1},
                                                  {61, 39, K::Text, 1},
                                              });
}

// File 17: 1000 bytes.
TEST(RecordLayoutTableTest, File17RecordPlanification)
{
    verifieDisposition<RecordPlanification>(
        17, {
                {0, 8, K::Text, 1},     {8, 2, K::Text, 1},    {10, 2, K::Text, 1},   {12, 2, K::Text, 1},
                {14, 2, K::Text, 1},    {16, 2, K::Text, 1},   {18, 2, K::Text, 1},   {20, 40, K::Text, 1},
                {60, 40, K::Text, 1},   {100, 2, K::I16, 1},   {102, 2, K::I16, 1},   {104, 40, K::Text, 1},
                {144, 4, K::I32, 1},    {148, 40, K::Text, 1}, {188, 6, K::Text, 1},  {194, 3, K::Text, 1},
                {197, 8, K::Text, 1},   {205, 8, K::Text, 1},  {213, 10, K::Text, 1}, {223, 1, K::Text, 1},
                {224, 2, K::I16, 1},    {226, 1, K::Text, 1},  {227, 8, K::Text, 1},  {235, 40, K::Text, 1},
                {275, 40, K::Text, 1},  {315, 1, K::Gap, 1},   {316, 2, K::I16, 1},   {318, 2, K::I16, 1},
                {320, 2, K::I16, 1},    {322, 5, K::Text, 1},  {327, 1, K::Gap, 1},   {328, 2, K::I16, 1},
                {330, 2, K::I16, 1},    {332, 5, K::Text, 1},  {337, 5, K::Text, 1},  {342, 1, K::Text, 1},
                {343, 1, K::Text, 1},   {344, 4, K::I32, 1},   {348, 2, K::I16, 1},   {350, 2, K::Gap, 1},
                {352, 4, K::I32, 1},    {356, 4, K::I32, 1},   {360, 2, K::I16, 1},   {362, 2, K::I16, 1},
                {364, 2, K::I16, 1},    {366, 2, K::Gap, 1},   {368, 4, K::I32, 1},   {372, 4, K::I32, 1},
                {376, 4, K::I32, 1},    {380, 1, K::Text, 1},  {381, 3, K::Gap, 1},   {384, 4, K::I32, 1},
                {388, 1, K::Text, 1},   {389, 3, K::Text, 1},  {392, 2, K::I16, 1},   {394, 1, K::Text, 1},
                {395, 1, K::Text, 1},   {396, 4, K::I32, 1},   {400, 40, K::Text, 1}, {440, 4, K::I32, 1},
                {444, 40, K::Text, 1},  {484, 2, K::Text, 1},  {486, 2, K::Text, 1},  {488, 2, K::Text, 1},
                {490, 2, K::Text, 1},   {492, 2, K::Text, 1},  {494, 1, K::Text, 1},  {495, 1, K::Text, 1},
                {496, 1, K::Text, 1},   {497, 1, K::Text, 1},  {498, 1, K::Text, 1},  {499, 1, K::Text, 1},
                {500, 1, K::Text, 1},   {501, 1, K::Text, 1},  {502, 1, K::Text, 1},  {503, 1, K::Text, 1},
                {504, 255, K::Text, 1}, {759, 1, K::Gap, 1},   {760, 4, K::I32, 1},   {764, 4, K::I32, 1},
                {768, 4, K::I32, 1},    {772, 4, K::I32, 1},   {776, 4, K::I32, 1},   {780, 2, K::I16, 1},
                {782, 2, K::I16, 1},    {784, 2, K::I16, 1},   {786, 2, K::I16, 1},   {788, 2, K::I16, 1},
                {790, 1, K::Text, 1},   {791, 1, K::Text, 1},  {792, 1, K::Text, 1},  {793, 1, K::Text, 1},
                {794, 1, K::Text, 1},   {795, 1, K::Text, 1},  {796, 1, K::Text, 1},  {797, 203, K::Text, 1},
            });
}

// File 18: 250 bytes.
TEST(RecordLayoutTableTest, File18RecordLogPub)
{
    verifieDisposition<RecordLogPub>(
        18, {
                {0, 8, K::Text, 1},   {8, 2, K::Text, 1},     {10, 2, K::Text, 1},  {12, 2, K::Text, 1},
                {14, 8, K::Text, 1},  {22, 8, K::Text, 1},    {30, 8, K::Text, 1},  {38, 8, K::Text, 1},
                {46, 40, K::Text, 1}, {86, 6, K::Text, 1},    {92, 3, K::Text, 1},  {95, 1, K::Gap, 1},
                {96, 4, K::I32, 1},   {100, 4, K::I32, 1},    {104, 4, K::I32, 1},  {108, 4, K::I32, 1},
                {112, 4, K::I32, 1},  {116, 8, K::Text, 1},   {124, 2, K::Text, 1}, {126, 2, K::Text, 1},
                {128, 1, K::Text, 1}, {129, 118, K::Text, 1}, {247, 3, K::Gap, 1},
            });
}

// File 19: 1000 bytes.
TEST(RecordLayoutTableTest, File19RecordTeleTiers)
{
    verifieDisposition<RecordTeleTiers>(
        19, {
                {0, 8, K::Text, 1},    {8, 10, K::Text, 1},    {18, 50, K::Text, 1},  {68, 15, K::Text, 1},
                {83, 50, K::Text, 1},  {133, 50, K::Text, 1},  {183, 50, K::Text, 1}, {233, 10, K::Text, 1},
                {243, 1, K::Gap, 1},   {244, 4, K::I32, 1},    {248, 4, K::I32, 1},   {252, 4, K::I32, 1},
                {256, 1, K::Text, 1},  {257, 14, K::Text, 1},  {271, 5, K::Text, 1},  {276, 5, K::Text, 1},
                {281, 1, K::Text, 1},  {282, 1, K::Text, 1},   {283, 8, K::Text, 1},  {291, 75, K::Texts, 15},
                {366, 10, K::Text, 1}, {376, 624, K::Text, 1},
            });
}

// File 20: 300 bytes.
TEST(RecordLayoutTableTest, File20RecordArtiste)
{
    verifieDisposition<RecordArtiste>(
        20, {
                {0, 5, K::Text, 1},     {5, 10, K::Text, 1},  {15, 30, K::Text, 1},  {45, 1, K::Text, 1},
                {46, 4, K::Text, 1},    {50, 8, K::Text, 1},  {58, 1, K::Text, 1},   {59, 2, K::Text, 1},
                {61, 2, K::Text, 1},    {63, 2, K::Text, 1},  {65, 80, K::Text, 1},  {145, 1, K::Text, 1},
                {146, 30, K::Text, 1},  {176, 2, K::Text, 1}, {178, 1, K::Text, 1},  {179, 1, K::Text, 1},
                {180, 1, K::Text, 1},   {181, 4, K::Text, 1}, {185, 5, K::Text, 1},  {190, 1, K::Text, 1},
                {191, 1, K::Gap, 1},    {192, 2, K::I16, 1},  {194, 12, K::Text, 1}, {206, 10, K::Text, 1},
                {216, 8, K::Text, 1},   {224, 2, K::Text, 1}, {226, 1, K::Text, 1},  {227, 5, K::Text, 1},
                {232, 1, K::Text, 1},   {233, 2, K::Text, 1}, {235, 2, K::Text, 1},  {237, 2, K::Text, 1},
                {239, 25, K::Texts, 5}, {264, 1, K::Text, 1}, {265, 5, K::Texts, 5}, {270, 5, K::Texts, 5},
                {275, 25, K::Texts, 5},
            });
}

// File 21: 980 bytes.
TEST(RecordLayoutTableTest, File21RecordCode)
{
    verifieDisposition<RecordCode>(21, {
                                           {0, 5, K::Text, 1},
                                           {5, 5, K::Text, 1},
                                           {10, 30, K::Text, 1},
                                           {40, 940, K::Text, 1},
                                       });
}

// File 22: 900 bytes.
TEST(RecordLayoutTableTest, File22RecordMorceau)
{
    verifieDisposition<RecordMorceau>(
        22,
        {
            {0, 8, K::Text, 1},    {8, 10, K::Texts, 2},    {18, 5, K::Text, 1},     {23, 40, K::Text, 1},
            {63, 5, K::Text, 1},   {68, 5, K::Text, 1},     {73, 5, K::Text, 1},     {78, 5, K::Text, 1},
            {83, 5, K::Text, 1},   {88, 3, K::Text, 1},     {91, 1, K::Text, 1},     {92, 3, K::Texts, 3},
            {95, 1, K::Text, 1},   {96, 1, K::Text, 1},     {97, 3, K::Texts, 3},    {100, 3, K::Text, 1},
            {103, 4, K::Text, 1},  {107, 1, K::Text, 1},    {108, 5, K::Text, 1},    {113, 75, K::Texts, 15},
            {188, 4, K::Text, 1},  {192, 3, K::Text, 1},    {195, 5, K::Text, 1},    {200, 5, K::Text, 1},
            {205, 1, K::Text, 1},  {206, 1, K::Text, 1},    {207, 1, K::Text, 1},    {208, 10, K::Text, 1},
            {218, 5, K::Text, 1},  {223, 5, K::Text, 1},    {228, 1, K::Text, 1},    {229, 1, K::Text, 1},
            {230, 2, K::Text, 1},  {232, 2, K::Text, 1},    {234, 2, K::Text, 1},    {236, 1, K::Text, 1},
            {237, 4, K::Text, 1},  {241, 1, K::Text, 1},    {242, 1, K::Text, 1},    {243, 10, K::Text, 1},
            {253, 36, K::Text, 1}, {289, 69, K::Text, 1},   {358, 53, K::Texts, 53}, {411, 1, K::Text, 1},
            {412, 4, K::Text, 1},  {416, 16, K::Texts, 2},  {432, 1, K::Text, 1},    {433, 1, K::Text, 1},
            {434, 1, K::Text, 1},  {435, 1, K::Text, 1},    {436, 1, K::Text, 1},    {437, 5, K::Text, 1},
            {442, 3, K::Text, 1},  {445, 8, K::Text, 1},    {453, 5, K::Text, 1},    {458, 1, K::Text, 1},
            {459, 6, K::Text, 1},  {465, 2, K::Text, 1},    {467, 1, K::Text, 1},    {468, 1, K::Text, 1},
            {469, 1, K::Text, 1},  {470, 8, K::Text, 1},    {478, 50, K::Texts, 10}, {528, 8, K::Text, 1},
            {536, 1, K::Text, 1},  {537, 1, K::Text, 1},    {538, 1, K::Text, 1},    {539, 8, K::Text, 1},
            {547, 1, K::Text, 1},  {548, 8, K::Text, 1},    {556, 8, K::Text, 1},    {564, 8, K::Text, 1},
            {572, 1, K::Text, 1},  {573, 1, K::Text, 1},    {574, 2, K::Text, 1},    {576, 2, K::Text, 1},
            {578, 2, K::Text, 1},  {580, 10, K::Text, 1},   {590, 15, K::Text, 1},   {605, 15, K::Text, 1},
            {620, 15, K::Text, 1}, {635, 9, K::Text, 1},    {644, 1, K::Text, 1},    {645, 40, K::Texts, 5},
            {685, 1, K::Text, 1},  {686, 2, K::Text, 1},    {688, 2, K::Text, 1},    {690, 2, K::Text, 1},
            {692, 1, K::Text, 1},  {693, 50, K::Texts, 10}, {743, 50, K::Texts, 10}, {793, 2, K::Text, 1},
            {795, 10, K::Text, 1}, {805, 20, K::Text, 1},   {825, 1, K::Text, 1},    {826, 10, K::Text, 1},
            {836, 10, K::Text, 1}, {846, 8, K::Text, 1},    {854, 2, K::I16, 1},     {856, 1, K::Text, 1},
            {857, 1, K::Text, 1},  {858, 3, K::Text, 1},    {861, 30, K::Texts, 3},  {891, 8, K::Text, 1},
            {899, 1, K::Text, 1},
        });
}

// File 23: 100 bytes.
TEST(RecordLayoutTableTest, File23RecordPile)
{
    verifieDisposition<RecordPile>(23, {
                                           {0, 8, K::Text, 1},
                                           {8, 5, K::Text, 1},
                                           {13, 6, K::Text, 1},
                                           {19, 6, K::Text, 1},
                                           {25, 25, K::Text, 1},
                                           {50, 30, K::Text, 1},
                                           {80, 4, K::Text, 1},
                                           {84, 8, K::Text, 1},
                                           {92, 2, K::Text, 1},
                                           {94, 2, K::Text, 1},
                                           {96, 4, K::Text, 1},
                                       });
}

// File 24: 100 bytes.
TEST(RecordLayoutTableTest, File24RecordPile)
{
    verifieDisposition<RecordPile>(24, {
                                           {0, 8, K::Text, 1},
                                           {8, 5, K::Text, 1},
                                           {13, 6, K::Text, 1},
                                           {19, 6, K::Text, 1},
                                           {25, 25, K::Text, 1},
                                           {50, 30, K::Text, 1},
                                           {80, 4, K::Text, 1},
                                           {84, 8, K::Text, 1},
                                           {92, 2, K::Text, 1},
                                           {94, 2, K::Text, 1},
                                           {96, 4, K::Text, 1},
                                       });
}

// File 25: 250 bytes.
TEST(RecordLayoutTableTest, File25RecordPriorite)
{
    verifieDisposition<RecordPriorite>(25, {
                                               {0, 4, K::Text, 1},
                                               {4, 5, K::Text, 1},
                                               {9, 1, K::Text, 1},
                                               {10, 150, K::Texts, 75},
                                               {160, 90, K::Text, 1},
                                           });
}

// File 26: 150 bytes.
TEST(RecordLayoutTableTest, File26RecordMagnetophone)
{
    verifieDisposition<RecordMagnetophone>(
        26, {
                {0, 8, K::Text, 1},   {8, 1, K::Text, 1},   {9, 10, K::Text, 1},   {19, 8, K::Text, 1},
                {27, 1, K::Text, 1},  {28, 5, K::Text, 1},  {33, 8, K::Text, 1},   {41, 1, K::Text, 1},
                {42, 30, K::Text, 1}, {72, 8, K::Text, 1},  {80, 30, K::Text, 1},  {110, 1, K::Text, 1},
                {111, 1, K::Text, 1}, {112, 1, K::Text, 1}, {113, 3, K::Gap, 1},   {116, 4, K::I32, 1},
                {120, 1, K::Text, 1}, {121, 3, K::Text, 1}, {124, 10, K::Text, 1}, {134, 15, K::Text, 1},
                {149, 1, K::Text, 1},
            });
}

// File 27: 50 bytes.
TEST(RecordLayoutTableTest, File27RecordConducteurPub)
{
    verifieDisposition<RecordConducteurPub>(27, {
                                                    {0, 8, K::Text, 1},
                                                    {8, 2, K::Text, 1},
                                                    {10, 2, K::Text, 1},
                                                    {12, 2, K::Text, 1},
                                                    {14, 8, K::Text, 1},
                                                    {22, 6, K::Text, 1},
                                                    {28, 4, K::Text, 1},
                                                    {32, 1, K::Text, 1},
                                                    {33, 8, K::Text, 1},
                                                    {41, 1, K::Text, 1},
                                                    {42, 4, K::Text, 1},
                                                    {46, 4, K::Text, 1},
                                                });
}

// File 28: 150 bytes.
TEST(RecordLayoutTableTest, File28RecordEvenementDiffuse)
{
    verifieDisposition<RecordEvenementDiffuse>(
        28, {
                {0, 8, K::Text, 1},    {8, 2, K::Text, 1},   {10, 2, K::Text, 1},  {12, 2, K::Text, 1},
                {14, 2, K::Text, 1},   {16, 40, K::Text, 1}, {56, 40, K::Text, 1}, {96, 8, K::Text, 1},
                {104, 1, K::Text, 1},  {105, 1, K::Text, 1}, {106, 2, K::Text, 1}, {108, 8, K::Text, 1},
                {116, 2, K::Text, 1},  {118, 2, K::Text, 1}, {120, 2, K::Text, 1}, {122, 4, K::Text, 1},
                {126, 15, K::Text, 1}, {141, 8, K::Text, 1}, {149, 1, K::Text, 1},
            });
}

// File 29: 100 bytes.
TEST(RecordLayoutTableTest, File29RecordCleMorceau)
{
    verifieDisposition<RecordCleMorceau>(29, {
                                                 {0, 5, K::Text, 1},
                                                 {5, 5, K::Text, 1},
                                                 {10, 8, K::Text, 1},
                                                 {18, 40, K::Text, 1},
                                                 {58, 42, K::Text, 1},
                                             });
}

// File 30: 250 bytes.
TEST(RecordLayoutTableTest, File30RecordSquelette)
{
    verifieDisposition<RecordSquelette>(
        30, {
                {0, 5, K::Text, 1},    {5, 3, K::Text, 1},    {8, 2, K::I16, 1},     {10, 8, K::Text, 1},
                {18, 6, K::Text, 1},   {24, 3, K::Text, 1},   {27, 3, K::Text, 1},   {30, 8, K::Text, 1},
                {38, 10, K::Text, 1},  {48, 13, K::Text, 1},  {61, 2, K::Text, 1},   {63, 2, K::Text, 1},
                {65, 6, K::Text, 1},   {71, 1, K::Text, 1},   {72, 50, K::Text, 1},  {122, 5, K::Text, 1},
                {127, 5, K::Text, 1},  {132, 5, K::Text, 1},  {137, 10, K::Text, 1}, {147, 10, K::Text, 1},
                {157, 10, K::Text, 1}, {167, 10, K::Text, 1}, {177, 10, K::Text, 1}, {187, 3, K::Text, 1},
                {190, 5, K::Text, 1},  {195, 1, K::Text, 1},  {196, 5, K::Text, 1},  {201, 5, K::Text, 1},
                {206, 5, K::Text, 1},  {211, 1, K::Text, 1},  {212, 1, K::Text, 1},  {213, 25, K::Texts, 5},
                {238, 1, K::Text, 1},  {239, 1, K::Text, 1},  {240, 1, K::Text, 1},  {241, 1, K::Text, 1},
                {242, 1, K::Text, 1},  {243, 1, K::Text, 1},  {244, 1, K::Text, 1},  {245, 1, K::Text, 1},
                {246, 2, K::I16, 1},   {248, 2, K::I16, 1},
            });
}

// File 31: 50 bytes.
TEST(RecordLayoutTableTest, File31RecordPointeur)
{
    verifieDisposition<RecordPointeur>(31, {
                                               {0, 8, K::Text, 1},
                                               {8, 1, K::Text, 1},
                                               {9, 2, K::Text, 1},
                                               {11, 10, K::Text, 1},
                                               {21, 10, K::Text, 1},
                                               {31, 2, K::Text, 1},
                                               {33, 1, K::Text, 1},
                                               {34, 10, K::Text, 1},
                                               {44, 6, K::Text, 1},
                                           });
}

// File 32: 250 bytes.
TEST(RecordLayoutTableTest, File32RecordRenseignement)
{
    verifieDisposition<RecordRenseignement>(32, {
                                                    {0, 8, K::Text, 1},
                                                    {8, 2, K::Text, 1},
                                                    {10, 240, K::Text, 1},
                                                });
}

// File 33: 100 bytes.
TEST(RecordLayoutTableTest, File33RecordHistoArtiste)
{
    verifieDisposition<RecordHistoArtiste>(33, {
                                                   {0, 8, K::Text, 1},
                                                   {8, 6, K::Text, 1},
                                                   {14, 1, K::Text, 1},
                                                   {15, 1, K::Text, 1},
                                                   {16, 5, K::Text, 1},
                                                   {21, 8, K::Text, 1},
                                                   {29, 6, K::Text, 1},
                                                   {35, 5, K::Text, 1},
                                                   {40, 8, K::Text, 1},
                                                   {48, 6, K::Text, 1},
                                                   {54, 8, K::Text, 1},
                                                   {62, 38, K::Text, 1},
                                               });
}

// File 34: 200 bytes.
TEST(RecordLayoutTableTest, File34RecordHistoMorceau)
{
    verifieDisposition<RecordHistoMorceau>(34, {
                                                   {0, 8, K::Text, 1},
                                                   {8, 8, K::Text, 1},
                                                   {16, 6, K::Text, 1},
                                                   {22, 40, K::Text, 1},
                                                   {62, 8, K::Text, 1},
                                                   {70, 6, K::Text, 1},
                                                   {76, 5, K::Text, 1},
                                                   {81, 8, K::Text, 1},
                                                   {89, 6, K::Text, 1},
                                                   {95, 5, K::Text, 1},
                                                   {100, 8, K::Text, 1},
                                                   {108, 6, K::Text, 1},
                                                   {114, 8, K::Text, 1},
                                                   {122, 6, K::Text, 1},
                                                   {128, 6, K::Text, 1},
                                                   {134, 1, K::Text, 1},
                                                   {135, 65, K::Text, 1},
                                               });
}

// File 35: 400 bytes.
TEST(RecordLayoutTableTest, File35RecordHistoEvenement)
{
    verifieDisposition<RecordHistoEvenement>(
        35, {
                {0, 8, K::Text, 1},    {8, 2, K::Text, 1},    {10, 3, K::Text, 1},   {13, 2, K::Text, 1},
                {15, 2, K::Text, 1},   {17, 2, K::Text, 1},   {19, 5, K::Text, 1},   {24, 1, K::Text, 1},
                {25, 6, K::Text, 1},   {31, 3, K::Text, 1},   {34, 3, K::Text, 1},   {37, 8, K::Text, 1},
                {45, 10, K::Text, 1},  {55, 13, K::Text, 1},  {68, 2, K::Text, 1},   {70, 2, K::Text, 1},
                {72, 6, K::Text, 1},   {78, 1, K::Text, 1},   {79, 40, K::Text, 1},  {119, 60, K::Text, 1},
                {179, 3, K::Text, 1},  {182, 5, K::Text, 1},  {187, 5, K::Text, 1},  {192, 5, K::Text, 1},
                {197, 10, K::Text, 1}, {207, 10, K::Text, 1}, {217, 10, K::Text, 1}, {227, 10, K::Text, 1},
                {237, 10, K::Text, 1}, {247, 5, K::Text, 1},  {252, 6, K::Text, 1},  {258, 6, K::Text, 1},
                {264, 1, K::Text, 1},  {265, 1, K::Text, 1},  {266, 2, K::I16, 1},   {268, 1, K::Text, 1},
                {269, 1, K::Text, 1},  {270, 1, K::Text, 1},  {271, 1, K::Gap, 1},   {272, 2, K::I16, 1},
                {274, 2, K::I16, 1},   {276, 1, K::Text, 1},  {277, 1, K::Text, 1},  {278, 1, K::Text, 1},
                {279, 1, K::Text, 1},  {280, 1, K::Text, 1},  {281, 8, K::Text, 1},  {289, 5, K::Text, 1},
                {294, 5, K::Text, 1},  {299, 1, K::Text, 1},  {300, 1, K::Text, 1},  {301, 1, K::Text, 1},
                {302, 1, K::Text, 1},  {303, 1, K::Text, 1},  {304, 1, K::Text, 1},  {305, 1, K::Text, 1},
                {306, 1, K::Text, 1},  {307, 8, K::Text, 1},  {315, 8, K::Text, 1},  {323, 1, K::Text, 1},
                {324, 1, K::Text, 1},  {325, 1, K::Text, 1},  {326, 2, K::Text, 1},  {328, 1, K::Text, 1},
                {329, 1, K::Text, 1},  {330, 2, K::Gap, 1},   {332, 4, K::I32, 1},   {336, 4, K::I32, 1},
                {340, 4, K::I32, 1},   {344, 1, K::Text, 1},  {345, 3, K::Gap, 1},   {348, 4, K::I32, 1},
                {352, 4, K::I32, 1},   {356, 4, K::I32, 1},   {360, 4, K::I32, 1},   {364, 5, K::Text, 1},
                {369, 5, K::Text, 1},  {374, 5, K::Text, 1},  {379, 1, K::Text, 1},  {380, 1, K::Text, 1},
                {381, 19, K::Text, 1},
            });
}

// File 36: 100 bytes.
TEST(RecordLayoutTableTest, File36RecordSponsor)
{
    verifieDisposition<RecordSponsor>(36, {
                                              {0, 5, K::Text, 1},
                                              {5, 5, K::Text, 1},
                                              {10, 8, K::Text, 1},
                                              {18, 8, K::Text, 1},
                                              {26, 8, K::Text, 1},
                                              {34, 66, K::Text, 1},
                                          });
}

// File 37: 500 bytes.
TEST(RecordLayoutTableTest, File37RecordInfoSon)
{
    verifieDisposition<RecordInfoSon>(
        37, {
                {0, 8, K::Text, 1},   {8, 12, K::Text, 1},   {20, 12, K::Text, 1},   {32, 100, K::Text, 1},
                {132, 4, K::I32, 1},  {136, 4, K::I32, 1},   {140, 1, K::Text, 1},   {141, 3, K::Gap, 1},
                {144, 4, K::I32, 1},  {148, 4, K::I32, 1},   {152, 4, K::I32, 1},    {156, 4, K::I32, 1},
                {160, 4, K::I32, 1},  {164, 4, K::I32, 1},   {168, 4, K::I32, 1},    {172, 4, K::I32, 1},
                {176, 4, K::I32, 1},  {180, 4, K::I32, 1},   {184, 4, K::I32, 1},    {188, 2, K::I16, 1},
                {190, 2, K::Gap, 1},  {192, 4, K::I32, 1},   {196, 1, K::Text, 1},   {197, 3, K::Gap, 1},
                {200, 4, K::I32, 1},  {204, 4, K::I32, 1},   {208, 4, K::I32, 1},    {212, 4, K::I32, 1},
                {216, 4, K::I32, 1},  {220, 4, K::I32, 1},   {224, 1, K::Text, 1},   {225, 8, K::Text, 1},
                {233, 6, K::Text, 1}, {239, 12, K::Text, 1}, {251, 249, K::Text, 1},
            });
}

// File 40: 900 bytes.
TEST(RecordLayoutTableTest, File40RecordMorceauNonDiffuse)
{
    verifieDisposition<RecordMorceauNonDiffuse>(40, {
                                                        {0, 8, K::Text, 1},
                                                        {8, 8, K::Text, 1},
                                                        {16, 6, K::Text, 1},
                                                        {22, 2, K::Text, 1},
                                                        {24, 250, K::Text, 1},
                                                        {274, 8, K::Text, 1},
                                                        {282, 6, K::Text, 1},
                                                        {288, 612, K::Text, 1},
                                                    });
}

// File 41: 900 bytes.
TEST(RecordLayoutTableTest, File41RecordConvertEntete)
{
    verifieDisposition<RecordConvertEntete>(41, {
                                                    {0, 10, K::Text, 1},
                                                    {10, 50, K::Text, 1},
                                                    {60, 14, K::Text, 1},
                                                    {74, 14, K::Text, 1},
                                                    {88, 10, K::Text, 1},
                                                    {98, 1, K::Text, 1},
                                                    {99, 50, K::Text, 1},
                                                    {149, 255, K::Text, 1},
                                                    {404, 255, K::Text, 1},
                                                    {659, 1, K::Text, 1},
                                                    {660, 240, K::Text, 1},
                                                });
}

// File 42: 900 bytes.
TEST(RecordLayoutTableTest, File42RecordConvertDetail)
{
    verifieDisposition<RecordConvertDetail>(42, {
                                                    {0, 10, K::Text, 1},
                                                    {10, 10, K::Text, 1},
                                                    {20, 14, K::Text, 1},
                                                    {34, 10, K::Text, 1},
                                                    {44, 14, K::Text, 1},
                                                    {58, 14, K::Text, 1},
                                                    {72, 1, K::Text, 1},
                                                    {73, 100, K::Text, 1},
                                                    {173, 727, K::Text, 1},
                                                });
}

// File 43: 4000 bytes.
TEST(RecordLayoutTableTest, File43RecordPodcastEmission)
{
    verifieDisposition<RecordPodcastEmission>(
        43,
        {
            {0, 8, K::Text, 1},      {8, 60, K::Text, 1},     {68, 100, K::Text, 1},   {168, 1, K::Text, 1},
            {169, 1536, K::Text, 1}, {1705, 512, K::Text, 1}, {2217, 255, K::Text, 1}, {2472, 8, K::Text, 1},
            {2480, 6, K::Text, 1},   {2486, 100, K::Text, 1}, {2586, 20, K::Text, 1},  {2606, 20, K::Text, 1},
            {2626, 100, K::Text, 1}, {2726, 2, K::I16, 1},    {2728, 40, K::Text, 1},  {2768, 40, K::Text, 1},
            {2808, 40, K::Text, 1},  {2848, 80, K::Text, 1},  {2928, 2, K::I16, 1},    {2930, 2, K::I16, 1},
            {2932, 40, K::Text, 1},  {2972, 1, K::Text, 1},   {2973, 255, K::Text, 1}, {3228, 1, K::Text, 1},
            {3229, 255, K::Text, 1}, {3484, 5, K::Text, 1},   {3489, 5, K::Text, 1},   {3494, 1, K::Text, 1},
            {3495, 1, K::Text, 1},   {3496, 5, K::Text, 1},   {3501, 5, K::Text, 1},   {3506, 1, K::Text, 1},
            {3507, 1, K::Text, 1},   {3508, 10, K::Text, 1},  {3518, 2, K::Text, 1},   {3520, 1, K::Text, 1},
            {3521, 100, K::Text, 1}, {3621, 1, K::Text, 1},   {3622, 378, K::Text, 1},
        });
}

// File 44: 4000 bytes.
TEST(RecordLayoutTableTest, File44RecordPodcastArticle)
{
    verifieDisposition<RecordPodcastArticle>(
        44, {
                {0, 8, K::Text, 1},      {8, 8, K::Text, 1},      {16, 5, K::Text, 1},
                {21, 8, K::Text, 1},     {29, 60, K::Text, 1},    {89, 100, K::Text, 1},
                {189, 1536, K::Text, 1}, {1725, 512, K::Text, 1}, {2237, 255, K::Text, 1},
                {2492, 8, K::Text, 1},   {2500, 6, K::Text, 1},   {2506, 255, K::Text, 1},
                {2761, 255, K::Text, 1}, {3016, 2, K::I16, 1},    {3018, 4, K::Text, 1},
                {3022, 2, K::Gap, 1},    {3024, 4, K::I32, 1},    {3028, 2, K::I16, 1},
                {3030, 40, K::Text, 1},  {3070, 100, K::Text, 1}, {3170, 100, K::Text, 1},
                {3270, 40, K::Text, 1},  {3310, 40, K::Text, 1},  {3350, 40, K::Text, 1},
                {3390, 2, K::I16, 1},    {3392, 40, K::Text, 1},  {3432, 40, K::Text, 1},
                {3472, 1, K::Text, 1},   {3473, 3, K::Gap, 1},    {3476, 4, K::I32, 1},
                {3480, 1, K::Text, 1},   {3481, 255, K::Text, 1}, {3736, 1, K::Text, 1},
                {3737, 8, K::Text, 1},   {3745, 6, K::Text, 1},   {3751, 14, K::Text, 1},
                {3765, 14, K::Text, 1},  {3779, 1, K::Text, 1},   {3780, 8, K::Text, 1},
                {3788, 8, K::Text, 1},   {3796, 8, K::Text, 1},   {3804, 1, K::Text, 1},
                {3805, 1, K::Text, 1},   {3806, 2, K::I16, 1},    {3808, 2, K::Text, 1},
                {3810, 100, K::Text, 1}, {3910, 1, K::Text, 1},   {3911, 1, K::Text, 1},
                {3912, 2, K::I16, 1},    {3914, 1, K::Text, 1},   {3915, 20, K::Text, 1},
                {3935, 65, K::Text, 1},
            });
}

// File 45: 4000 bytes.
TEST(RecordLayoutTableTest, File45RecordPodcastImage)
{
    verifieDisposition<RecordPodcastImage>(45, {
                                                   {0, 8, K::Text, 1},
                                                   {8, 60, K::Text, 1},
                                                   {68, 2048, K::Text, 1},
                                                   {2116, 255, K::Text, 1},
                                                   {2371, 255, K::Text, 1},
                                                   {2626, 255, K::Text, 1},
                                                   {2881, 1, K::Gap, 1},
                                                   {2882, 2, K::I16, 1},
                                                   {2884, 2, K::I16, 1},
                                                   {2886, 2, K::I16, 1},
                                                   {2888, 2, K::I16, 1},
                                                   {2890, 1, K::Text, 1},
                                                   {2891, 1, K::Gap, 1},
                                                   {2892, 4, K::I32, 1},
                                                   {2896, 4, K::I32, 1},
                                                   {2900, 1094, K::Text, 1},
                                                   {3994, 6, K::Gap, 1},
                                               });
}

// File 46: 512 bytes.
TEST(RecordLayoutTableTest, File46RecordEquivalence)
{
    verifieDisposition<RecordEquivalence>(46, {
                                                  {0, 5, K::Text, 1},
                                                  {5, 130, K::Texts, 26},
                                                  {135, 208, K::Texts, 26},
                                                  {343, 1, K::Text, 1},
                                                  {344, 4, K::Text, 1},
                                                  {348, 1, K::Text, 1},
                                                  {349, 1, K::Text, 1},
                                                  {350, 1, K::Text, 1},
                                                  {351, 1, K::Text, 1},
                                                  {352, 1, K::Text, 1},
                                                  {353, 145, K::Text, 1},
                                                  {498, 14, K::Gap, 1},
                                              });
}

// File 47: 4082 bytes.
TEST(RecordLayoutTableTest, File47RecordHistoDiffusion)
{
    verifieDisposition<RecordHistoDiffusion>(47, {
                                                     {0, 1, K::Text, 1},
                                                     {1, 10, K::Text, 1},
                                                     {11, 1, K::Text, 1},
                                                     {12, 1, K::Text, 1},
                                                     {13, 1, K::Gap, 1},
                                                     {14, 2, K::I16, 1},
                                                     {16, 4032, K::Text, 1},
                                                     {4048, 34, K::Text, 1},
                                                 });
}

// File 48: 100 bytes.
TEST(RecordLayoutTableTest, File48RecordTitre)
{
    verifieDisposition<RecordTitre>(48, {
                                            {0, 8, K::Text, 1},
                                            {8, 3, K::Text, 1},
                                            {11, 40, K::Text, 1},
                                            {51, 49, K::Text, 1},
                                        });
}

// File 52: 150 bytes.
TEST(RecordLayoutTableTest, File52RecordGSelectorEquivalence)
{
    verifieDisposition<RecordGSelectorEquivalence>(52, {
                                                           {0, 1, K::Text, 1},
                                                           {1, 8, K::Text, 1},
                                                           {9, 1, K::Text, 1},
                                                           {10, 1, K::Text, 1},
                                                           {11, 8, K::Text, 1},
                                                           {19, 40, K::Text, 1},
                                                           {59, 40, K::Text, 1},
                                                           {99, 36, K::Text, 1},
                                                           {135, 15, K::Text, 1},
                                                       });
}

// File 53: 500 bytes.
TEST(RecordLayoutTableTest, File53RecordConducteurMusical)
{
    verifieDisposition<RecordConducteurMusical>(53, {
                                                        {0, 8, K::Text, 1},
                                                        {8, 2, K::Text, 1},
                                                        {10, 2, K::Text, 1},
                                                        {12, 2, K::Text, 1},
                                                        {14, 2, K::Text, 1},
                                                        {16, 8, K::Text, 1},
                                                        {24, 3, K::Text, 1},
                                                        {27, 3, K::Text, 1},
                                                        {30, 8, K::Text, 1},
                                                        {38, 10, K::Text, 1},
                                                        {48, 13, K::Text, 1},
                                                        {61, 439, K::Text, 1},
                                                    });
}

// File 54: 150 bytes.
TEST(RecordLayoutTableTest, File54RecordHistoTheorique)
{
    verifieDisposition<RecordHistoTheorique>(54, {
                                                     {0, 8, K::Text, 1},
                                                     {8, 2, K::Text, 1},
                                                     {10, 2, K::Text, 1},
                                                     {12, 2, K::Text, 1},
                                                     {14, 2, K::Text, 1},
                                                     {16, 1, K::Text, 1},
                                                     {17, 8, K::Text, 1},
                                                     {25, 8, K::Text, 1},
                                                     {33, 2, K::Text, 1},
                                                     {35, 2, K::Text, 1},
                                                     {37, 5, K::Text, 1},
                                                     {42, 5, K::Text, 1},
                                                     {47, 5, K::Text, 1},
                                                     {52, 5, K::Text, 1},
                                                     {57, 23, K::Text, 1},
                                                     {80, 70, K::Gap, 1},
                                                 });
}

// File 60: 250 bytes.
TEST(RecordLayoutTableTest, File60RecordConsolidation)
{
    verifieDisposition<RecordConsolidation>(60, {
                                                    {0, 1, K::Text, 1},
                                                    {1, 2, K::Text, 1},
                                                    {3, 8, K::Text, 1},
                                                    {11, 10, K::Text, 1},
                                                    {21, 8, K::Text, 1},
                                                    {29, 6, K::Text, 1},
                                                    {35, 8, K::Text, 1},
                                                    {43, 6, K::Text, 1},
                                                    {49, 201, K::Text, 1},
                                                });
}

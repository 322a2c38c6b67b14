// The search of the coded reference lists and the rows of every kind it lists.
#include "music/Lib_Musique_Listes_Codees.h"
#include "music/MusiqueTestSupport.h"
#include "platform/recordengine/RecordEngine.h"
#include "settings/FrmSetup.h"
#include "support/Golden.h"

using namespace vl::music;
using namespace vl::core;

namespace {

class ListesCodees : public vl::test::Musique {
protected:
    void SetUp() override
    {
        Musique::SetUp();
        vl::menus::PbIFiltreNature = 0;
        vl::menus::PbIFiltreHorlogeType = 0;
        vl::menus::PbIFiltreHorlogeGroupe = 0;
    }
    static QStringList colonneDe(int16_t tableur, int col)
    {
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(tableur);
        QStringList l;
        for (int r = 1; r <= g.MaxRows(); ++r)
            l << g.GetText(col, r);
        return l;
    }
    // The codes a search of station 2 lists on a tab, from the search bar's dispatcher.
    static QStringList codes(int16_t tableur, int16_t champ = 0, int16_t mode = 0, const QString& texte = {})
    {
        vl::grids::InitGeneralTableur(0, tableur);
        RechercheDansLaBase(0, 2, tableur, champ, mode, texte);
        return colonneDe(tableur, 1);
    }
};

// Begins-with on the label's first ten characters in both cases, contains on the label
// whatever the field, codes in code order; categories and subjects in label order.
TEST_F(ListesCodees, TheSearchListsTheRecordsOfTheKind)
{
    // Kept alive for the whole table: a title longer than the field holds.
    static const std::string tropLong(45, 's');
    struct Cas {
        int16_t tableur, champ, mode;
        const char* texte;
        QStringList attendus;
    } const cas[] = {
        {2, 0, 0, "", {"00003", "00004", "JIN01", "LIN01", "00001", "00002"}},
        {2, 0, 0, "ba", {"00004"}},
        {2, 0, 1, "O", {"00001", "00002"}},
        {29, 0, 0, "", {"T0002", "T0001"}},
        {3, 1, 0, "H000", {"H0001", "H0002", "H0003"}},
        {3, 0, 0, "", {"H0001", "H0003", "H0002"}},
        {3, 1, 1, "I", {"H0001", "H0002", "H0003"}},
        {3, 0, 0, "MATINEE AU LONG COURS", {}},
        {6, 0, 0, "", {"G0001", "G0002"}},
        {12, 0, 0, "SECOND ALBUMxyz", {"AL002"}},
        {12, 0, 0, tropLong.c_str(), {}},
        {22, 0, 0, "", {"B0001"}},
    };
    for (const Cas& c : cas) {
        selections_.clear();
        EXPECT_EQ(codes(c.tableur, c.champ, c.mode, QString::fromUtf8(c.texte)), c.attendus)
            << c.tableur << " " << c.texte;
        EXPECT_EQ(selections_.size(), c.attendus.isEmpty() ? 0u : 1u) << c.tableur << " " << c.texte;
    }
}

// The nature filter keeps the categories of one nature, never the pre-listening ones; the
// clock filters keep one type or one group.
TEST_F(ListesCodees, TheFiltersOfCategoriesAndClocks)
{
    const std::pair<int16_t, QStringList> natures[] = {
        {1, {"00003", "00004", "00001", "00002"}}, {2, {"JIN01"}}, {3, {"LIN01"}}, {9, {}}};
    for (const auto& [filtre, attendus] : natures) {
        vl::menus::PbIFiltreNature = filtre;
        EXPECT_EQ(codes(2), attendus) << filtre;
    }
    struct Cas {
        int16_t type, groupe;
        QStringList attendus;
    } const horloges[] = {
        {1, 0, {"H0001"}}, {2, 0, {"H0002"}}, {4, 0, {}}, {0, 4, {"H0001"}}, {0, 13, {"H0002"}}, {0, 1, {"H0003"}},
    };
    for (const Cas& c : horloges) {
        vl::menus::PbIFiltreHorlogeType = c.type;
        vl::menus::PbIFiltreHorlogeGroupe = c.groupe;
        EXPECT_EQ(codes(3), c.attendus) << c.type << "/" << c.groupe;
    }
}

// A stop request ends the walk before its lower-case pass; the categories kept are listed.
TEST_F(ListesCodees, AStopEndsTheWalk)
{
    installeAppelMoteur([&](int16_t op, void* b, void* d, int32_t* l, void* k, int16_t lk, int16_t n) {
        const int16_t s = vl::recordengine::BTRCALL(op, b, d, l, k, lk, n);
        if (op == 9 && s == 0)
            PbBStopRecherche = true;
        return s;
    });
    EXPECT_EQ(codes(2, 0, 0, QStringLiteral("a")), QStringList{"00003"});
    installeAppelMoteur({});
    EXPECT_EQ(selections_.size(), 1u);
}

// Every kind's row, cell by cell, against the golden rows: categories with and without their
// second and third records, subjects, clocks, a strategy list, the simple lists, sponsoring
// and auto-promotion.
TEST_F(ListesCodees, TheRowsOfEveryKindMatchTheGoldenRows)
{
    auto& groupes = vl::settings::FrmSetup::instance().TexteMusGroupeHorloge;
    ASSERT_TRUE(groupes);
    for (int i = 0; i < 18; ++i)
        (*groupes)(i).setText(QStringLiteral("Groupe %1").arg(i, 2, 10, QLatin1Char('0')));
    QString texte;
    for (int16_t t : {2, 29, 3, 9, 5, 6, 12, 15, 22, 23, 25}) {
        codes(t);
        vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(t);
        for (int r = 1; r <= g.MaxRows(); ++r)
            for (int c = 1; c <= g.MaxCols(); ++c) {
                const QString cellule = g.GetText(c, r);
                if (!cellule.isEmpty())
                    texte += QStringLiteral("%1\t%2\t%3\t%4\n").arg(t).arg(r).arg(c).arg(cellule);
            }
    }
    EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("music/lignes-listes.txt"), texte));
    // The colour cells take the stored colour values.
    vl::spread::Spread& h = vl::grids::Grilles::instance().fpSpreadMusique(3);
    codes(3, 1);
    h.setCol(8);
    h.setRow(1);
    EXPECT_EQ(h.BackColor(), vl::spread::Color(16711680));
    h.setCol(11);
    EXPECT_EQ(h.BackColor(), vl::spread::Color(255));
}

} // namespace

// A line between the sheet's buffer and its row; the row's icon and colours.
#include "skeleton/SqueletteTestSupport.h"

#include "core/forms/Frm_MainBis.h"

namespace vl::test {
namespace {

using vl::skeleton::FrmMusSquelette;
using vl::skeleton::TypeTamponLigne;
using vl::spread::CellType;
using vl::spread::Spread;

CellType genreCellule(Spread& g, int c, int r)
{
    return g.sheetData(g.Sheet()).cellTypeAt(c, r);
}

using Lignes = SqueletteTest;

// A row nothing was written in reads back as an empty line: empty texts, blank fixed
// fields, zeros, no bed; the label's font size and the colour cell's colour are the ones
// the sheet's set-up gives.
TEST_F(Lignes, AnEmptyRowReadsAsAnEmptyLine)
{
    FrmMusSquelette& f = fenetre();
    TypeTamponLigne& t = tampon(1);
    t.TypeLigne = t.Code1 = t.LibelleLigne = t.NatureDuree = QStringLiteral("x");
    t.SujetAutorise = t.BedMorceau = QStringLiteral("xxxxxxxx");
    t.NoPeripherique = t.SousCategorie = 9;
    t.Duree = t.DureeMaxAttente = 99;
    t.Coeff = 2;
    t.Bed = true;
    t.DureeMin = 7;
    f.ChargerSqueletteLigne_00_02_03_Grid2Buffer(1, 5);
    EXPECT_EQ(t.NoLigne, 5);
    EXPECT_TRUE(t.TypeLigne.isEmpty() && t.Code1.isEmpty() && t.LibelleLigne.isEmpty() &&
                t.NatureDuree.isEmpty());
    EXPECT_EQ(t.SujetAutorise.str(), QStringLiteral("     "));
    EXPECT_EQ(t.BedMorceau.str(), QStringLiteral("        "));
    EXPECT_EQ(t.NoPeripherique, 0);
    EXPECT_EQ(t.SousCategorie, 0);
    EXPECT_EQ(t.Duree, 0);
    EXPECT_EQ(t.DureeMaxAttente, 0);
    EXPECT_EQ(t.Coeff, 0.0f);
    EXPECT_FALSE(t.Bed);
    // An empty time kind leaves the minutes as they were.
    EXPECT_EQ(t.DureeMin, 7);
    EXPECT_EQ(t.TaillePolice, 10.0f);
    // Row 5 is odd: the look's odd-row background.
    EXPECT_EQ(uint32_t(t.CouleurPastille), vl::grids::reglagesLook().ColorPickerFond21);
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// Each text form read back: fixed texts cut or filled, numbers from the text's head,
// rounded half to even, refused when they do not fit; a coefficient with either decimal
// separator; the bed as "O".
TEST_F(Lignes, CellTextsReadBackInTheirForms)
{
    const struct {
        int col;
        const char* texte;
        const char* champ;
        const char* attendu;
        int erreurs;
    } cas[] = {
        {29, "ABCDEFG", "SujetAutorise", "ABCDE", 0},
        {29, "AB", "SujetAutorise", "AB   ", 0},
        {45, "1", "BpmSouhaite", "1  ", 0},
        {62, "0001234567", "BedMorceau", "00012345", 0},
        {25, "12abc", "NoPeripherique", "12", 0},
        {25, "1 2", "NoPeripherique", "12", 0},
        {25, "abc", "NoPeripherique", "0", 0},
        {25, "2.5", "NoPeripherique", "2", 0},
        {25, "3.5", "NoPeripherique", "4", 0},
        {25, "7a", "NoPeripherique", "7", 0},
        {60, "-7", "SousCategorie", "-7", 0},
        {25, "40000", "NoPeripherique", "11", 1},
        {69, "40000", "DureeMaxAttente", "40000", 0},
        {73, "0,5", "Coeff", "0.5", 0},
        {73, "0.75", "Coeff", "0.75", 0},
        {73, "x", "Coeff", "0", 0},
        {73, "", "Coeff", "0", 0},
        {61, "O", "Bed", "1", 0},
        {61, "o", "Bed", "0", 0},
        {61, "1", "Bed", "0", 0},
    };
    FrmMusSquelette& f = fenetre();
    Spread& g = f.fpSpreadSquelette;
    for (const auto& k : cas) {
        vl::core::reportedErrors().clear();
        g.setSheet(1);
        g.ClearRange(-1, 3, -1, 3, true);
        g.SetText(k.col, 3, QString::fromUtf8(k.texte));
        TypeTamponLigne& t = tampon(1);
        t.NoPeripherique = 11;
        f.ChargerSqueletteLigne_00_02_03_Grid2Buffer(1, 3);
        const QString champ = QString::fromUtf8(k.champ);
        QString lu;
        if (champ == u"SujetAutorise")
            lu = t.SujetAutorise;
        else if (champ == u"BpmSouhaite")
            lu = t.BpmSouhaite;
        else if (champ == u"BedMorceau")
            lu = t.BedMorceau;
        else if (champ == u"NoPeripherique")
            lu = QString::number(t.NoPeripherique);
        else if (champ == u"SousCategorie")
            lu = QString::number(t.SousCategorie);
        else if (champ == u"DureeMaxAttente")
            lu = QString::number(t.DureeMaxAttente);
        else if (champ == u"Coeff")
            lu = QString::number(double(t.Coeff));
        else if (champ == u"Bed")
            lu = QString::number(t.Bed);
        EXPECT_EQ(lu, QString::fromUtf8(k.attendu)) << k.col << " " << k.texte;
        EXPECT_EQ(erreurs().size(), k.erreurs) << k.col << " " << k.texte;
    }
    // The maximum wait gives its minutes and seconds.
    EXPECT_EQ(tampon(1).DureeMaxAttenteMin, 0);
    g.SetText(69, 3, QStringLiteral("330"));
    f.ChargerSqueletteLigne_00_02_03_Grid2Buffer(1, 3);
    EXPECT_EQ(tampon(1).DureeMaxAttenteMin, 5);
    EXPECT_EQ(tampon(1).DureeMaxAttenteSec, 30);
}

// The minutes and seconds follow the time that the time kind names; "R" gives none, any
// other letter leaves them.
TEST_F(Lignes, MinutesAndSecondsOfTheTimeTheLineCarries)
{
    const struct {
        const char* genre;
        int16_t minutes, secondes;
    } cas[] = {{"U", 1, 11}, {"D", 2, 22}, {"T", 3, 33}, {"F", 4, 44}, {"R", 0, 0}, {"", 7, 8}, {"X", 7, 8}};
    FrmMusSquelette& f = fenetre();
    Spread& g = f.fpSpreadSquelette;
    g.setSheet(1);
    cellules(2, {{71, "71"}, {72, "142"}, {74, "213"}, {75, "284"}});
    for (const auto& k : cas) {
        g.SetText(70, 2, QString::fromUtf8(k.genre));
        tampon(1).DureeMin = 7;
        tampon(1).DureeSec = 8;
        f.ChargerSqueletteLigne_00_02_03_Grid2Buffer(1, 2);
        EXPECT_EQ(tampon(1).DureeMin, k.minutes) << k.genre;
        EXPECT_EQ(tampon(1).DureeSec, k.secondes) << k.genre;
    }
}

// Check boxes show the flags of a line that chooses songs; ad breaks, events, web streams
// and nested clocks have none (their cells keep their text); free texts, voice tracks,
// notes and hooks show four empty cells.
TEST_F(Lignes, FlagsShowAsCheckBoxesOnTheLinesThatChooseSongs)
{
    const struct {
        const char *type, *code1, *code2;
        const char* cases; // texts of 8 to 11; "-" : not check boxes, text kept
    } cas[] = {
        {"Son", "CATEG", "CATEG00001", "1|0|1|1"},
        {"", "", "", "1|0|1|1"},
        {"Son", "CATEGINT", "CATEG00001", "1|0|1|1"},
        {"Evt", "", "", "-"},
        {"Pub", "", "", "-"},
        {"PuF", "", "", "-"},
        {"PuE", "", "", "-"},
        {"Flx", "", "", "-"},
        {"Hor", "HOR02", "", "-"},
        {"Son", "CATEGTXT", "", "|||"},
        {"Son", "CATEGINT", "CATEGPRE", "|||"},
        {"Son", "CATEGINT", "CATEGBKN", "|||"},
        {"Son", "CATEGINT", "CATEGHOO", "|||"},
        {"Son", "categtxt", "", "1|0|1|1"},
    };
    FrmMusSquelette& f = fenetre();
    Spread& g = f.fpSpreadSquelette;
    int row = 0;
    for (const auto& k : cas) {
        ++row;
        g.setSheet(1);
        for (int c = 8; c <= 11; ++c)
            g.SetText(c, row, QStringLiteral("x"));
        f.ChargerSqueletteLigne_00_00_RAZ_Buffer(1);
        TypeTamponLigne& t = tampon(1);
        t.TypeLigne = k.type;
        t.Code1 = k.code1;
        t.Code2 = k.code2;
        t.OpenAir = QStringLiteral("O");
        t.Live = QStringLiteral("o");
        t.Recycling = QStringLiteral("O");
        t.Bed = true;
        f.ChargerSqueletteLigne_00_02_02_Buffer2Grid(1, row);
        QStringList textes;
        for (int c = 8; c <= 11; ++c)
            textes << g.GetText(c, row);
        if (QString::fromUtf8(k.cases) == u"-") {
            EXPECT_EQ(textes.join('|'), QStringLiteral("x|x|x|x")) << k.type;
            EXPECT_EQ(genreCellule(g, 9, row), CellType::StaticText) << k.type;
        } else {
            EXPECT_EQ(textes.join('|'), QString::fromUtf8(k.cases))
                << k.type << " " << k.code1 << " " << k.code2;
            EXPECT_EQ(genreCellule(g, 9, row),
                      textes[0].isEmpty() ? CellType::StaticText : CellType::CheckBox)
                << k.type << " " << k.code1;
        }
    }
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// A line whose duration is its song's theoretical one shows the mark; the mark comes back
// with the text, and the record keeps the time alone.
TEST_F(Lignes, TheTheoreticalMarkGoesThroughTheRow)
{
    FrmMusSquelette& f = fenetre();
    f.ChargerSqueletteLigne_00_00_RAZ_Buffer(1);
    tampon(1).TypeLigne = QStringLiteral("Son");
    tampon(1).DureeTexte = QStringLiteral(" 03.25");
    tampon(1).MarqueTiming = true;
    f.ChargerSqueletteLigne_00_02_02_Buffer2Grid(1, 1);
    EXPECT_EQ(grille().GetText(3, 1), QStringLiteral("[T] 03.25"));
    f.ChargerSqueletteLigne_00_02_03_Grid2Buffer(1, 1);
    EXPECT_EQ(tampon(1).DureeTexte, QStringLiteral("[T] 03.25"));
    f.ChargerSqueletteLigne_00_02_04_Buffer2Record(1, 1);
    EXPECT_EQ(vl::core::Current<30>().DureeTexte().str(), QStringLiteral(" 03.25"));
}

// A sheet or a row that the grid does not have is reported once, and no cell of any other
// sheet or row is written in its place.
TEST_F(Lignes, ASheetOrRowOutsideTheGridWritesNothing)
{
    FrmMusSquelette& f = fenetre();
    Spread& g = f.fpSpreadSquelette;
    tampon(2).TypeLigne = QStringLiteral("Evt");
    tampon(2).Duree = 200;
    tampon(2).CouleurFond = 255;
    g.setSheet(2);
    g.setRow(7);
    cellules(7, {{8, "1"}, {3, "keep"}});
    const struct {
        int sheet, row;
    } cas[] = {{0, 7}, {31, 7}, {2, 0}, {2, 301}};
    for (const auto& k : cas) {
        g.setSheet(2);
        g.setRow(7);
        using Appel = std::function<void()>;
        const Appel appels[] = {
            [&] { f.ChargerSqueletteLigne_00_02_02_Buffer2Grid(int16_t(k.sheet), k.row); },
            [&] { f.ChargerSqueletteLigne_00_02_03_Grid2Buffer(int16_t(k.sheet), k.row); },
            [&] { f.ChargerSqueletteLigne_00_AfficherIcone(k.row, int16_t(k.sheet), 19); },
            [&] { f.ChargerSqueletteLigne_00_ColorierLigne(k.row, int16_t(k.sheet)); },
            [&] { f.ChargerSqueletteLigne_90_Afficher_Duree(int16_t(k.sheet), k.row); },
        };
        for (const Appel& a : appels) {
            vl::core::reportedErrors().clear();
            a();
            EXPECT_EQ(erreurs().size(), 1) << k.sheet << "/" << k.row;
        }
        g.setSheet(2);
        EXPECT_EQ(g.GetText(3, 7), QStringLiteral("keep"));
        EXPECT_EQ(g.GetText(20, 7), QString());
        EXPECT_EQ(genreCellule(g, 8, 7), CellType::CheckBox);
        EXPECT_TRUE(g.sheetData(2).attrAt(&vl::spread::CellAttributes::picture, 1, 7, QPixmap()).isNull());
    }
}

// Icon 19 marks a line without a duration; a negative number takes the icon away.
TEST_F(Lignes, IconOfTheFirstColumn)
{
    FrmMusSquelette& f = fenetre();
    Spread& g = f.fpSpreadSquelette;
    f.ChargerSqueletteLigne_00_AfficherIcone(4, 3, 19);
    const auto image = [&] {
        return g.sheetData(3).attrAt(&vl::spread::CellAttributes::picture, 1, 4, QPixmap());
    };
    const QImage attendu = vl::mainwindow::Frm_MainBis::instance().ImageListIcones(0).Picture(19).toImage();
    EXPECT_FALSE(attendu.isNull());
    EXPECT_EQ(image().toImage(), attendu);
    EXPECT_EQ(g.Sheet(), 3);
    EXPECT_EQ(g.Row(), 4);
    f.ChargerSqueletteLigne_00_AfficherIcone(4, 3, -1);
    EXPECT_TRUE(image().isNull());
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// The row takes its kind's colours in cells 2 to 11 and the icon's own back colour in
// cell 1; only both colours at 0 leave the grid's colours.
TEST_F(Lignes, RowColoursComeFromTheBuffer)
{
    const struct {
        int32_t fond, texte;
        bool colore;
    } cas[] = {{0, 0, false}, {0x00FF00, 0, true}, {0, 0x0000FF, true}};
    FrmMusSquelette& f = fenetre();
    Spread& g = f.fpSpreadSquelette;
    int row = 1;
    for (const auto& k : cas) {
        ++row;
        g.setSheet(1);
        const auto fondGrille = g.CellBackColor(5, row);
        const auto texteGrille = g.CellForeColor(5, row);
        const auto icone = g.CellBackColor(1, row);
        const auto texteIcone = g.CellForeColor(1, row);
        tampon(1).CouleurFond = k.fond;
        tampon(1).CouleurTexte = k.texte;
        f.ChargerSqueletteLigne_00_ColorierLigne(row, 1);
        for (int c = 2; c <= 11; ++c) {
            EXPECT_EQ(g.CellBackColor(c, row), k.colore ? uint32_t(k.fond) : fondGrille) << c;
            EXPECT_EQ(g.CellForeColor(c, row), k.colore ? uint32_t(k.texte) : texteGrille) << c;
        }
        EXPECT_EQ(g.CellBackColor(1, row), k.colore ? vl::grids::RGB(228, 236, 247) : icone);
        EXPECT_EQ(g.CellForeColor(1, row), texteIcone);
        // The rows around keep theirs.
        EXPECT_EQ(g.CellBackColor(5, row + 1), g.CellBackColor(5, row + 3));
    }
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

} // namespace
} // namespace vl::test

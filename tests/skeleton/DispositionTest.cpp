// The skeleton window's grid: its 30 sheets as the window's load leaves them, the copy
// grid, and the label column that takes the width the others leave.
#include "skeleton/SqueletteTestSupport.h"

#include "core/Lib_Public_Conversion.h"
#include "support/Golden.h"

#include <QApplication>
#include <QThread>
#include <algorithm>

namespace vl::test {
namespace {

using vl::skeleton::FrmMusSquelette;
using vl::spread::CellAttributes;
using vl::spread::Spread;

QString couleur(uint32_t c)
{
    return QStringLiteral("%1").arg(c, 8, 16, QLatin1Char('0'));
}

QString dumpSheet(const Spread& g, int s)
{
    const vl::spread::SpreadSheet& d = g.sheetData(s);
    const vl::spread::SheetOptions& o = g.sheetOptions(s);
    QString t;
    t += QStringLiteral("sheet %1: %2 columns, %3 rows, %4\n")
             .arg(s)
             .arg(d.maxCols())
             .arg(d.maxRows())
             .arg(d.visible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    t += QStringLiteral("font %1 %2, cells %3, outside %4, selection %5 on %6, mode %7\n")
             .arg(d.attrAt(&CellAttributes::fontName, 5, 1, QStringLiteral("?")))
             .arg(double(d.attrAt(&CellAttributes::fontSize, 5, 1, 0.0f)))
             .arg(couleur(d.attrAt(&CellAttributes::backColor, 12, 1, 0u)))
             .arg(couleur(o.grayAreaBackColor))
             .arg(couleur(o.selForeColor))
             .arg(couleur(o.selBackColor))
             .arg(int(o.operationMode));
    if (const auto& oe = d.oddEven())
        t += QStringLiteral("odd rows %1 on %2, even rows %3 on %4\n")
                 .arg(couleur(oe->oddFore), couleur(oe->oddBack), couleur(oe->evenFore),
                      couleur(oe->evenBack));
    t += QStringLiteral("header row merges: %1\n").arg(int(d.rowMerge(vl::spread::SpreadHeader)));
    static const char* const kAlign[] = {"left", "right", "centre"};
    static const char* const kGenre[] = {"date",      "edit",  "float",    "integer", "pic",
                                         "text",      "time",  "button",   "combo",   "picture",
                                         "check box", "owner", "currency", "number",  "percent"};
    for (int c = 1; c <= d.maxCols(); ++c) {
        const auto* h = d.attrs().hAlign.resolve(c, 1);
        const auto genre = d.cellTypeAt(c, 1);
        t += QStringLiteral("%1 %2 %3 %4 %5 |%6|\n")
                 .arg(c, 2)
                 .arg(d.colHidden(c) ? QStringLiteral("hidden") : QStringLiteral("shown "))
                 .arg(d.colWidthTwips(c) / vl::spread::TwipsPerColUnit, 5, 'g', 4)
                 .arg(QString::fromLatin1(h ? kAlign[int(h->value)] : "-"), -6)
                 .arg(QString::fromLatin1(kGenre[int(genre)]), -9)
                 .arg(d.text(c, 0));
    }
    return t;
}

using Disposition = SqueletteTest;

// The window's load gives the grid 30 sheets, every one hidden until a clock is opened in
// it, each laid out alike; the copy grid one sheet of 93 columns and no rows; one duration
// label per sheet.
TEST_F(Disposition, LoadLaysOutThirtyHiddenSheetsAndTheCopyGrid)
{
    FrmMusSquelette& f = fenetre();
    Spread& g = f.fpSpreadSquelette;
    ASSERT_EQ(g.SheetCount(), 30);
    QString dump = dumpSheet(g, 1);
    for (int s = 2; s <= 30; ++s) {
        EXPECT_FALSE(g.sheetData(s).visible()) << s;
        // The width of the label column follows the grid's width: alike on every sheet.
        EXPECT_EQ(dumpSheet(g, s).section(u'\n', 1), dumpSheet(g, 1).section(u'\n', 1)) << s;
    }
    const Spread& c = f.fpSpreadCopierCouper;
    dump += QStringLiteral("copy grid: %1 sheet, %2 columns, %3 rows\n")
                .arg(c.SheetCount())
                .arg(c.sheetData(1).maxCols())
                .arg(c.sheetData(1).maxRows());
    EXPECT_TRUE(matchesGolden(QStringLiteral("skeleton/disposition.txt"), dump));

    EXPECT_EQ(f.LabelDureeHorloge.Count(), 30);
    for (int i = 1; i < 30; ++i) {
        EXPECT_FALSE(f.LabelDureeHorloge(i).Visible()) << i;
        EXPECT_TRUE(f.LabelDureeHorloge(i).Caption().isEmpty()) << i;
    }
    EXPECT_EQ(f.Caption(), QStringLiteral("Squelette des horloges"));
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// The label column gets the grid's width less 330 twips and the other shown columns, at
// 120 twips a unit, never less than nothing; the others keep their widths.
TEST_F(Disposition, LabelColumnTakesTheWidthLeft)
{
    FrmMusSquelette& f = fenetre();
    Spread& g = f.fpSpreadSquelette;
    g.setSheet(3);
    const double entete = g.ColWidthToTwips(g.ColWidth(0));
    const double autres = (4 + 5.5 + 5.5 + 11 + 11 + 3 + 4 + 4 + 4 + 4) * 120.0;
    for (int largeur : {15000, 24000, 5000}) {
        g.setWidth(largeur);
        f.InitGeneralTableurLargeurColonne(3, 3);
        g.setSheet(3);
        const double reste = std::max(0.0, double(largeur) - 330 - entete - autres);
        EXPECT_DOUBLE_EQ(g.ColWidth(7), double(vl::core::vbRound(reste)) / 120.0) << largeur;
        EXPECT_DOUBLE_EQ(g.ColWidth(5), 11) << largeur;
        EXPECT_DOUBLE_EQ(g.ColWidth(11), 4) << largeur;
    }
    EXPECT_DOUBLE_EQ(g.ColWidth(7), 0);
    // Only the sheets asked for.
    g.setSheet(4);
    EXPECT_NE(g.ColWidth(7), 0);
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

// A range whose first sheet comes after its last shapes no sheet (the copy grid still);
// a sheet the grid does not have is reported and no other sheet is shaped instead; greyed
// mode greys the selection.
TEST_F(Disposition, RangesOfSheetsAndGreyedMode)
{
    FrmMusSquelette& f = fenetre();
    Spread& g = f.fpSpreadSquelette;
    for (int s : {5, 30}) {
        g.setSheet(s);
        g.setSheetVisible(true);
        g.SetText(7, 0, QStringLiteral("Ouvert"));
    }
    f.fpSpreadCopierCouper.setMaxRows(3);
    f.InitGeneralTableur(5, 4);
    f.InitGeneralTableurLargeurColonne(5, 4);
    EXPECT_TRUE(g.sheetData(5).visible());
    EXPECT_EQ(g.sheetData(5).text(7, 0), QStringLiteral("Ouvert"));
    EXPECT_EQ(f.fpSpreadCopierCouper.MaxRows(), 0);
    EXPECT_TRUE(erreurs().isEmpty());

    f.InitGeneralTableur(31, 31);
    f.InitGeneralTableurLargeurColonne(31, 31);
    EXPECT_EQ(erreurs().size(), 2);
    EXPECT_TRUE(g.sheetData(30).visible());
    EXPECT_EQ(g.sheetData(30).text(7, 0), QStringLiteral("Ouvert"));

    vl::grids::reglagesLook().CheckModeGrise = 1;
    f.InitGeneralTableur(2, 2);
    EXPECT_EQ(g.sheetOptions(2).selBackColor, vl::grids::kCouleurBordureInactive);
    EXPECT_EQ(g.sheetOptions(2).selForeColor, vl::grids::kCouleurBordureInactive);
    EXPECT_EQ(g.sheetOptions(3).selBackColor, vl::grids::reglagesLook().ColorPickerFond14);
}

// Pictures of the window with a clock open, for a person to look at: run under a display
// with VL_SKELETON_SHOTS set to a folder.
TEST_F(Disposition, PicturesWhenAsked)
{
    const QString dossier = qEnvironmentVariable("VL_SKELETON_SHOTS");
    if (dossier.isEmpty())
        GTEST_SKIP() << "VL_SKELETON_SHOTS not set";
    FrmMusSquelette& f = fenetre();
    Spread& g = f.fpSpreadSquelette;
    g.setSheet(1);
    g.setSheetName(QStringLiteral("Matin"));
    g.setSheetVisible(true);
    g.setSheet(2);
    g.setSheetName(QStringLiteral("Soir"));
    g.setSheetVisible(true);
    g.setActiveSheet(1);
    tampon(1).CodeHorloge = QStringLiteral("MAT01");
    tampon(1).NatureHorloge = 0;
    f.LabelDureeHorloge(0).setVisible(true);
    const struct {
        const char *type, *sous, *nature1, *nature2, *libelle, *genre;
        int duree;
        int32_t fond, texte;
        bool icone;
    } lignes[] = {
        {"Son", "Bre", "Jingle", "Catégorie", "Jingle d'ouverture", "D", 12, 0x7FE0FF, 0, true},
        {"Son", "Mus", "Musique", "Catégorie", "Pop actuelle", "D", 214, 0, 0, true},
        {"Son", "Mus", "Musique", "Morceau", "Quand la musique est bonne", "D", 271, 0, 0, true},
        {"Son", "Bre", "Voix", "Présentation", "Présentation du titre suivant", "D", 20, 0xD0F0D0, 0, true},
        {"Pub", "Non", "Publicité", "Ecran", "Comblage |Catégorie: Remplissage", "D", 180, 0x8080FF, 0xFFFFFF,
         false},
        {"Son", "Mus", "Musique", "Catégorie", "Années 80", "D", 0, 0, 0, true},
        {"Evt", "TMa", "Evénement", "Repère", "Repère de 12:00", "T", 720, 0xFFD0A0, 0, false},
        {"Son", "Mus", "Musique", "Catégorie", "Pop actuelle", "D", 214, 0, 0, true},
    };
    int row = 0;
    for (const auto& l : lignes) {
        ++row;
        f.ChargerSqueletteLigne_00_00_RAZ_Buffer(1);
        auto& t = tampon(1);
        t.TypeLigne = l.type;
        t.SousType = l.sous;
        t.OpenAir = QStringLiteral("O");
        t.Duree = l.genre[0] == 'T' ? 0 : l.duree;
        t.CouleurFond = l.fond;
        t.CouleurTexte = l.texte;
        f.ChargerSqueletteLigne_00_02_02_Buffer2Grid(1, row);
        cellules(row, {{4, l.nature1}, {5, l.nature2}, {7, l.libelle}, {70, l.genre}, {73, "1"}});
        g.SetText(l.genre[0] == 'T' ? 74 : 72, row, QString::number(l.duree));
        if (l.genre[0] == 'T')
            g.SetText(93, row, QStringLiteral("O"));
        g.SetText(92, row, l.icone ? QStringLiteral("O") : QStringLiteral("N"));
        g.SetText(91, row, l.duree == 0 ? QStringLiteral("O") : QStringLiteral("N"));
        f.ChargerSqueletteLigne_00_ColorierLigne(row, 1);
        f.ChargerSqueletteLigne_90_Afficher_Duree(1, row);
    }
    f.ChargerSqueletteResume_99_CalculerTiming(1);
    QDir().mkpath(dossier);
    const struct {
        const char* nom;
        int w, h;
    } tailles[] = {{"large", 18000, 9000}, {"narrow", 11000, 7000}};
    f.Show();
    for (const auto& t : tailles) {
        f.Move(0, 0, t.w, t.h);
        for (int i = 0; i < 30; ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        ASSERT_TRUE(
            f.grab().save(dossier + QStringLiteral("/s34a-skeleton-%1.png").arg(QString::fromLatin1(t.nom))));
    }
    EXPECT_TRUE(erreurs().isEmpty()) << erreurs().join('\n').toStdString();
}

} // namespace
} // namespace vl::test

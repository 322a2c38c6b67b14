// The one-list picker: what each fill lists and preselects, and the answer of a use.
#include "music/FrmSelectData.h"
#include "music/MusiqueTestSupport.h"
#include "settings/FrmSetupServeursFTP.h"

using namespace vl::music;
using namespace vl::core;

namespace {

class SelectData : public vl::test::Musique {
protected:
    void SetUp() override
    {
        Musique::SetUp();
        // Entries of station 2 beside the fixture's: blank labels, a label after "Z" in code order,
        // labels that begin with an accented capital, an entry of a kind after the walked ones.
        code(2, "PAQUE", "P0002", "Bravo");
        code(2, "PAQUE", "P0001", "");
        code(2, "LABEL", "L0003", "Charlie");
        code(2, "LABEL", "L0001", "Alpha");
        code(2, "LABEL", "L0002", "Bravo");
        code(2, "LABEL", "L0004", "Éditions");
        code(2, "CODEI", "00001", "");
        code(2, "DISTR", "D0001", "Diffusion");
        code(2, "DISTR", "D0002", "Diffusion");
        vl::mainwindow::Frm_Main::instance().ComboRecherche(2).setListIndex(1);
    }
    static FrmSelectData& f() { return FrmSelectData::instance(); }
    static QStringList colonne(int col)
    {
        QStringList l;
        for (int r = 1; r <= f().fpSpreadSelection.MaxRows(); ++r)
            l << f().fpSpreadSelection.GetText(col, r);
        return l;
    }
    // One modal use: the script plays the user's part on the window, the answer comes back.
    int utiliser(const std::function<void(FrmSelectData&)>& geste)
    {
        return utiliserModal<FrmSelectData>(QStringLiteral("FrmSelectData"), geste);
    }
};

// Each fill lists its kind sorted by label, with the placeholder of a blank label, preselects the
// row of the current code and answers that row's label and id on "Valider".
TEST_F(SelectData, EachFillListsPreselectsAndAnswers)
{
    struct Cas {
        const char* nom;
        std::function<void()> init;
        int16_t type;
        const char* entete;
        QStringList libelles;
        int preselection;
        const char* id;
    } const cas[] = {
        {"album",
         [] { f().InitAlbum("AL002"); },
         7,
         "AlbumId",
         {"Premier album", "Second album"},
         2,
         "AL002"},
        {"album in lower case",
         [] { f().InitAlbum("al002"); },
         7,
         "AlbumId",
         {"Premier album", "Second album"},
         0,
         ""},
        {"lot", [] { f().InitLot("P0001"); }, 8, "LotId", {"Bravo", "Lot: P0001"}, 2, "P0001"},
        {"start", [] { f().InitDebut("00001"); }, 9, "DebutId", {"Début: 00001"}, 1, "00001"},
        {"end with blanks", [] { f().InitFin("00001   "); }, 10, "FinId", {"Fin nette"}, 1, "00001"},
        {"label",
         [] { f().InitLabel("L0004"); },
         11,
         "LabelId",
         {"Alpha", "Bravo", "Charlie", "Éditions"},
         4,
         "L0004"},
        {"same labels",
         [] { f().InitDistributeur("D0002"); },
         12,
         "DistributeurId",
         {"Diffusion", "Diffusion"},
         2,
         "D0002"},
        {"exclusion", [] { f().InitExclusion("gone"); }, 3, "ExclusionId", {"Week-end"}, 0, ""},
        {"music categories",
         [] { f().InitCategorie(0, 2, "00004", 0); },
         6,
         "CategorieId",
         {"Ambiance", "Ballades", "Pop", "Rock"},
         2,
         "00004"},
        {"jingle categories: all",
         [] { f().InitCategorie(0, 2, "JIN01", 1); },
         6,
         "CategorieId",
         {"Ambiance", "Ballades", "Jingles", "Liners", "Pop", "Pré-écoute", "Rock"},
         3,
         "JIN01"},
        {"liner categories",
         [] { f().InitCategorie(0, 2, "00001", 2); },
         6,
         "CategorieId",
         {"Liners"},
         0,
         ""},
        {"other station",
         [] { f().InitCategorie(0, 3, "00005", 0); },
         6,
         "CategorieId",
         {"Pop", "Rock", "Timing"},
         3,
         "00005"},
        {"subjects", [] { f().InitSujet(0, 2, "T0001"); }, 5, "SujetId", {"Automne", "Été"}, 2, "T0001"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.init();
        EXPECT_EQ(f().NoTypeSelection, c.type);
        EXPECT_EQ(f().Caption(), QStringLiteral("Sélection"));
        EXPECT_EQ(f().fpSpreadSelection.GetText(1, 0), QStringLiteral("Libellé"));
        EXPECT_EQ(f().fpSpreadSelection.GetText(2, 0), QString::fromLatin1(c.entete));
        f().fpSpreadSelection.setCol(2);
        EXPECT_TRUE(f().fpSpreadSelection.ColHidden());
        EXPECT_EQ(colonne(1), c.libelles);
        EXPECT_EQ(f().NoLigneSelectionnee, c.preselection);
        const int reponse = utiliser([](FrmSelectData& w) { w.CommandFermer(0).setValue(true); });
        EXPECT_EQ(reponse, c.preselection > 0 ? 1 : 2);
        EXPECT_EQ(f().PbIUserResponse, c.preselection > 0 ? 1 : 2);
        if (c.preselection > 0) {
            EXPECT_EQ(f().PbSIdSelectionne, QString::fromLatin1(c.id));
            EXPECT_EQ(f().PbSLibSelectionne, c.libelles[c.preselection - 1]);
        }
    }
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join(u'\n').toStdString();
}

// The advertising lists walk their whole file by the label key, whatever the labels begin with.
TEST_F(SelectData, AdvertisingListsTakeEveryRecord)
{
    const auto client = [](const char* id, const char* nom) {
        RecordClient& r = Current<3>();
        r.clear();
        r.code() = QString::fromLatin1(id);
        r.name() = QString::fromUtf8(nom);
        inserer(3, 1, QString());
    };
    client("C0000001", "Zèbre");
    client("C0000002", "");
    client("C0000003", "€uro");
    client("C0000004", "Ärger");
    client("C0000005", "«Guillemets»");
    RecordProduit& p = Current<4>();
    p.clear();
    p.code() = QStringLiteral("PR01");
    p.label() = QString();
    inserer(4, 1, QString());

    f().InitClient("C0000002");
    EXPECT_EQ(f().NoTypeSelection, 2);
    EXPECT_EQ(f().fpSpreadSelection.GetText(2, 0), QStringLiteral("ClientId"));
    QStringList attendus{"Client: C0000002", "Zèbre", "«Guillemets»", "Ärger", "€uro"};
    std::sort(attendus.begin(), attendus.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(colonne(1), attendus);
    EXPECT_EQ(f().fpSpreadSelection.GetText(1, f().NoLigneSelectionnee), QStringLiteral("Client: C0000002"));
    // The id keeps its full width; one given without its trailing blanks still preselects.
    f().InitProduit("PR01");
    EXPECT_EQ(colonne(1), QStringList{"Produit: PR01      "});
    EXPECT_EQ(colonne(2), QStringList{"PR01      "});
    EXPECT_EQ(f().NoLigneSelectionnee, 1);
    f().InitCommercial(QString());
    EXPECT_EQ(f().NoTypeSelection, 4);
    EXPECT_EQ(f().fpSpreadSelection.MaxRows(), 0);
    EXPECT_EQ(f().fpSpreadSelection.GetText(2, 0), QStringLiteral("CommercialId"));
    f().InitSecteurActivite(QString());
    EXPECT_EQ(f().NoTypeSelection, 14);
    EXPECT_EQ(f().fpSpreadSelection.GetText(2, 0), QStringLiteral("SecteurId"));
}

// The FTP list shows the ten slots as the servers window holds them, unsorted; the next fill is
// captioned "Sélection" again.
TEST_F(SelectData, FtpServersInSlotOrder)
{
    auto& ftp = vl::settings::FrmSetupServeursFTP::instance();
    ftp.Load();
    ftp.TexteFTPServeur(3).setText(QStringLiteral("ftp.radio.example"));
    ftp.TexteFTPServeur(1).setText(QStringLiteral("b.example"));
    f().InitServeurFTP(QStringLiteral(" 3 "));
    EXPECT_EQ(f().Caption(), QStringLiteral("Liste des serveurs FTP"));
    EXPECT_EQ(f().NoTypeSelection, 13);
    EXPECT_EQ(f().fpSpreadSelection.GetText(1, 0), QStringLiteral("Serveur"));
    EXPECT_EQ(f().fpSpreadSelection.GetText(2, 0), QStringLiteral("Id"));
    EXPECT_EQ(colonne(2), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(colonne(1)[1], QStringLiteral("b.example"));
    EXPECT_EQ(f().NoLigneSelectionnee, 4);
    // An empty slot answers its number and an empty address.
    utiliser([](FrmSelectData& w) { w.fpSpreadSelection_DblClick(1, 1); });
    EXPECT_EQ(f().PbIUserResponse, 1);
    EXPECT_EQ(f().PbSIdSelectionne, QStringLiteral("0"));
    EXPECT_EQ(f().PbSLibSelectionne, QString());
    f().InitServeurFTP(QString());
    EXPECT_EQ(f().NoLigneSelectionnee, 0);
    f().InitAlbum(QString());
    EXPECT_EQ(f().Caption(), QStringLiteral("Sélection"));
}

// The ways a use ends: a clicked row, no row, the header row, "Abandonner", the close box; a row
// chosen in an earlier use no longer counts.
TEST_F(SelectData, TheAnswerOfOneUse)
{
    f().InitLabel(QStringLiteral("L0002"));
    EXPECT_EQ(utiliser([](FrmSelectData& w) {
                  w.fpSpreadSelection_Click(1, 3);
                  w.TexteRecherche.setText(QStringLiteral("a"));
                  w.CommandFermer(0).setValue(true);
              }),
              1);
    EXPECT_EQ(f().PbSLibSelectionne, QStringLiteral("Charlie"));
    EXPECT_EQ(f().PbSIdSelectionne, QStringLiteral("L0003"));
    EXPECT_EQ(f().TexteRecherche.Text(), QString());
    EXPECT_FALSE(f().isVisible());

    struct Cas {
        const char* nom;
        std::function<void(FrmSelectData&)> geste;
    } const cas[] = {
        {"no row", [](FrmSelectData& w) { w.CommandFermer(0).setValue(true); }},
        {"header row", [](FrmSelectData& w) { w.fpSpreadSelection_DblClick(1, 0); }},
        {"abandon",
         [](FrmSelectData& w) {
             w.fpSpreadSelection_Click(1, 1);
             w.CommandFermer(1).setValue(true);
         }},
        {"close box", [](FrmSelectData& w) { EXPECT_FALSE(w.Unload(vl::ui::vbFormControlMenu)); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        f().InitLabel(QStringLiteral("nowhere"));
        EXPECT_EQ(utiliser(c.geste), 2);
        EXPECT_EQ(f().PbIUserResponse, 2);
        EXPECT_EQ(f().PbSLibSelectionne, QStringLiteral("Charlie"));
        EXPECT_EQ(f().PbSIdSelectionne, QStringLiteral("L0003"));
        EXPECT_TRUE(f().IsLoaded());
    }
}

// Typing brings the first label at or after the text to the top without choosing it.
TEST_F(SelectData, TypingScrollsToTheFirstLabelAtOrAfter)
{
    f().InitLabel(QStringLiteral("L0001"));
    struct Cas {
        const char* texte;
        int haut;
    } const cas[] = {{"b", 2}, {"BR", 2}, {"Bz", 3}, {"", 1}, {"ÿ", 1}, {"c", 3}, {"é", 4}, {"  ", 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        f().TexteRecherche.setText(QString::fromUtf8(c.texte));
        EXPECT_EQ(f().fpSpreadSelection.TopRow(), c.haut);
        EXPECT_EQ(f().NoLigneSelectionnee, 1);
    }
}

} // namespace

namespace {

// A fill asked while the window is on screen leaves the list in the user's hands as it is.
TEST_F(SelectData, AFillWhileOnScreenChangesNothing)
{
    f().InitLabel(QStringLiteral("L0002"));
    f().Show(vl::ui::vbModeless, &vl::mainwindow::Frm_Main::instance());
    f().InitAlbum(QStringLiteral("AL001"));
    EXPECT_EQ(f().NoTypeSelection, 11);
    EXPECT_EQ(colonne(1), (QStringList{"Alpha", "Bravo", "Charlie", "Éditions"}));
    EXPECT_EQ(f().NoLigneSelectionnee, 2);
    f().Hide();
    f().InitAlbum(QStringLiteral("AL001"));
    EXPECT_EQ(f().NoTypeSelection, 7);
}

} // namespace

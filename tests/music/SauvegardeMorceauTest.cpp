// The song save on the fixture library: the records it writes read back with the sqlite3
// tool, the counts it keeps, the index, and what stays whole when a station fails or the
// program dies in the middle.
#include "support/QStringPrinter.h"

#include "MusiqueTestSupport.h"

#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "grids/ReglagesTableur.h"
#include "music/Lib_Musique_Commandes.h"
#include "music/Lib_Musique_Sauvegarde.h"
#include "platform/recordengine/RecordEngine.h"
#include "settings/FrmSetup_Codes.h"
#include "support/Golden.h"
#include "support/QStringPrinter.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <csignal>

using namespace vl::music;
using namespace vl::core;
namespace g = vl::grids;

namespace {

QString b(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The song every save test starts from: a music title with a value in nearly every field.
g::DonneesMorceau morceauFixture()
{
    g::DonneesMorceau d;
    d.Nature = 0;
    d.SongId = b(8);
    d.Titre = QStringLiteral("Chanson d'été");
    d.Version = QStringLiteral("Radio");
    d.Artistes[1] = QStringLiteral("A0001");
    d.Artistes[2] = QStringLiteral("A0002");
    d.Artiste1Libelle = QStringLiteral("Céline Martin");
    d.Categorie = QStringLiteral("00001");
    d.Sujets = QStringLiteral("TH001TH002") + b(65);
    d.Voix = QStringLiteral("A B  ");
    d.Sonorite = QStringLiteral(" C   ");
    d.Frequence = QStringLiteral("12") + b(13);
    d.Annee = QStringLiteral("1998");
    d.BPM = 128;
    d.Couleur = 3;
    d.Puissance = {0, 1, 2, 3};
    d.Style = 4;
    d.Type = 5;
    d.Tempo = {0, 1, 0, 9};
    d.Quota = 1;
    d.Debut = QStringLiteral("00001");
    d.Label = QStringLiteral("LB001");
    d.Auteurs = QStringLiteral("AU001") + b(5) + QStringLiteral("AU002") + b(35);
    d.DureeJeu = 245;
    d.Intro = 12;
    d.Live = true;
    d.LibelleExport = QStringLiteral("Export");
    d.UrlClip = QStringLiteral("http://clip.example/1");
    d.FichierVideo = QStringLiteral("C:\\Videos\\clip.mp4");
    d.ValiditeStations = QStringLiteral("NNONNNNONN");
    d.ValiditeDebut = QDateTime(QDate(2026, 1, 2), QTime(0, 0));
    d.ValiditeFin = QDateTime(QDate(2027, 3, 4), QTime(0, 0));
    d.SongIdVersions[0] = QStringLiteral("00000002");
    d.MorceauxInterdits = QStringLiteral("00000004") + b(32);
    d.InterditActif = true;
    d.InterditJour = 1;
    d.InterditHeure = 2;
    d.InterditMinute = 3;
    d.Classifications[1] = QStringLiteral("CLASSE1");
    d.Modifie = true;
    return d;
}

} // namespace

class SauvegardeMorceau : public vl::test::Musique {
protected:
    void SetUp() override
    {
        Musique::SetUp();
        vl::settings::InitSettingsCodes();
        installeAttente([](int32_t) {});
        for (int16_t st = 1; st <= 3; ++st) {
            sujet(st, QStringLiteral("TH001"), 2, 400);
            sujet(st, QStringLiteral("TH002"), 0, 0);
        }
    }
    void TearDown() override
    {
        installeAppelMoteur({});
        Musique::TearDown();
    }

    static void sujet(int16_t st, const QString& code, int nb, int total)
    {
        RecordCode& c = Current<21>();
        c.clear();
        c.kind() = "THEME";
        c.code() = code;
        QString bloc(940, QLatin1Char(' '));
        bloc.replace(636, 4, QString::number(nb).rightJustified(4, u'0'));
        bloc.replace(640, 8, QString::number(total).rightJustified(8, u'0'));
        c.dataBlock() = bloc;
        inserer(21, st, QStringLiteral("THEME") + code);
    }
    // Sets the count and total of a category or subject record, or of an artist.
    static void totaux(int16_t st, const QString& cle, int nb, int total)
    {
        QString k = cle;
        const int16_t fichier = cle.size() == 5 ? 20 : 21;
        ASSERT_EQ(AppelBase(0, st, fichier, 5, 0, k, QStringLiteral("Test")), 0) << cle.toStdString();
        if (fichier == 20) {
            Current<20>().detailCount() = QString::number(nb).rightJustified(4, u'0');
            Current<20>().detailTotal() = QString::number(total).rightJustified(8, u'0');
            Current<20>().hasCount() = nb ? "O" : "N";
        } else {
            QString bloc = Current<21>().dataBlock();
            bloc.replace(636, 4, QString::number(nb).rightJustified(4, u'0'));
            bloc.replace(640, 8, QString::number(total).rightJustified(8, u'0'));
            Current<21>().dataBlock() = bloc;
        }
        k = cle;
        ASSERT_EQ(AppelBase(0, st, fichier, 3, 0, k, QStringLiteral("Test")), 0);
    }
    // The count and total a station holds: "nb/total", with the artist's flag before them.
    QString lireTotaux(int16_t st, const QString& cle) const
    {
        const QString fichier = QStringLiteral("ZERE") + QChar(u'A' + st - 1) +
                                (cle.size() == 5 ? QStringLiteral("20.bt6") : QStringLiteral("21.bt6"));
        if (cle.size() == 5)
            return sqlite(fichier, QStringLiteral("select cast(substr(data,46,13) as text) from rec where "
                                                  "cast(substr(data,1,5) as text) = '%1'")
                                       .arg(cle));
        return sqlite(fichier, QStringLiteral("select cast(substr(data,677,4) as text) || '/' || "
                                              "cast(substr(data,681,8) as text) from rec where "
                                              "cast(substr(data,1,10) as text) = '%1'")
                                   .arg(cle));
    }
    // Every record tied to a song on a station, file by file, each as hex in lines of 50 bytes.
    QString dump(int16_t st, const QString& code, bool totauxAussi = true) const
    {
        const QChar l(u'A' + st - 1);
        struct Requete {
            int fichier;
            const char* ou;
        };
        std::vector<Requete> requetes = {
            {22, "cast(substr(data,1,8) as text) = '%1'"},  {23, "cast(substr(data,1,8) as text) = '%1'"},
            {24, "cast(substr(data,1,8) as text) = '%1'"},  {26, "cast(substr(data,1,8) as text) = '%1'"},
            {29, "cast(substr(data,11,8) as text) = '%1'"}, {32, "cast(substr(data,1,8) as text) = '%1'"}};
        if (totauxAussi) {
            requetes.push_back({20, "cast(substr(data,1,5) as text) in ('A0001','A0002')"});
            requetes.push_back({21, "cast(substr(data,1,5) as text) in ('CATEG','THEME')"});
        }
        QString t;
        for (const Requete& r : requetes) {
            const QString fichier =
                QStringLiteral("ZERE") + l + QString::number(r.fichier) + QStringLiteral(".bt6");
            QString ou = QString::fromLatin1(r.ou);
            if (ou.contains(QLatin1String("%1")))
                ou = ou.arg(code);
            const QString lignes = sqlite(fichier, QStringLiteral("select hex(data) from rec where ") + ou +
                                                       QStringLiteral(" order by data"));
            t += fichier + QLatin1Char('\n');
            for (const QString& h : lignes.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                for (int i = 0; i < h.size(); i += 100)
                    t += QStringLiteral("  %1 ").arg(i / 2 + 1, 4) + h.mid(i, 100) + QLatin1Char('\n');
                t += QStringLiteral("  --\n");
            }
        }
        return t;
    }
    // The song 00000001 of the fixture as the selection loads it, with the edits of a test.
    static void chargerExistant()
    {
        g::DonneesMorceau d = morceauFixture();
        d.SongId = QStringLiteral("00000001");
        d.Titre = QStringLiteral("Été indien");
        d.Version = QString();
        d.Artistes[2] = b(5);
        d.Sujets = b(75);
        d.DureeJeu = 205;
        d.MorceauxInterdits = b(40);
        d.ArtistesInitiaux = {QString(), QStringLiteral("A0001"), b(5)};
        d.CategorieInitiale = QStringLiteral("00001");
        d.SujetsInitiaux = b(75);
        d.DureeJeuInitiale = 205;
        g::StructureDataMorceau = d;
    }
    bool sauver(QString& code, int16_t debut, int16_t fin, const QString& fichierSon = {})
    {
        const g::DonneesMorceau& d = g::StructureDataMorceau;
        return CommandButton_01_Sauvegarder_01_Action_01_Morceau(0, 1, 0, code, d.Titre, d.Version,
                                                                 fichierSon, debut, fin);
    }
};

TEST(SauvegardeMorceauRegles, TheTenStationFlagsPackIntoFiveCharacters)
{
    const struct {
        const char* drapeaux;
        const char* attendu;
    } cas[] = {
        {"NNONNNNONN", "NN2NN"}, {"NNNNNNNONN", "NN1NN"}, {"OOOOOOOOOO", "22222"},
        {"ONNNNNNNNN", "ONNNN"}, {"NNNNNNNNNN", "NNNNN"}, {"O?NNN", "ONNN "},
    };
    for (const auto& c : cas)
        EXPECT_EQ(StationsCompactees(QString::fromLatin1(c.drapeaux)), QString::fromLatin1(c.attendu))
            << c.drapeaux;
}

TEST(SauvegardeMorceauRegles, TheIndexEntriesOfASongFollowItsNature)
{
    const auto entrees = [](const QString& code, const g::DonneesMorceau& base) {
        g::DonneesMorceau d = base;
        d.SongId = code;
        RecordMorceau m;
        RemplirRecordMorceau(m, d, true, QStringLiteral("20261216"));
        QStringList l;
        for (const EntreeIndexMorceau& e : EntreesIndexMorceau(m, d.Quota))
            l << e.Cle;
        return l.join(QLatin1Char('|'));
    };
    const g::DonneesMorceau d = morceauFixture();
    // Music gets every kind; a jingle no year, quota, codes or people; a liner or a news
    // item only the artists, time slots, live, open-air and duration.
    const QString communs = QStringLiteral("ARTISA0001|ARTISA0002");
    const QString sons = QStringLiteral("BPM  00128|COULE3    |PUIS11    |PUIS22    |PUIS33    |STYLE4    |"
                                        "TYPES5    |TEMP11    |TEMP39    |VOIX A    |VOIX B    |"
                                        "LIB011    |LIB012    ");
    const QString tranches =
        QStringLiteral("TRANCO    |TRANCO    |TRANCO    |TRANCO    |TRANCO    |TRANCO    |"
                       "TRANCO    |TRANCO    |TRANCO    |LIVE O    ");
    const struct {
        const char* code;
        QString attendu;
    } cas[] = {
        {"00000099",
         communs + QStringLiteral("|ANNEE1998 |") + sons + u'|' + tranches +
             QStringLiteral("|QUOTAO    |CODEI00001|LABELLB001|AUTEUAU001|AUTEUAU002|DUREE00245")},
        {"JIN00099", communs + u'|' + sons + u'|' + tranches + QStringLiteral("|DUREE00245")},
        {"LIN00099", communs + u'|' + tranches + QStringLiteral("|DUREE00245")},
        {"INF00099", communs + u'|' + tranches + QStringLiteral("|DUREE00245")},
    };
    for (const auto& c : cas)
        EXPECT_EQ(entrees(QString::fromLatin1(c.code), d).toStdString(), c.attendu.toStdString()) << c.code;

    // Blanks in the fields: a blank first artist still gives its entry; a character field is
    // walked up to the length of its trimmed text; no year, no quota, no duration.
    g::DonneesMorceau vide = d;
    vide.Artistes = {QString(), b(5), b(5)};
    vide.Voix = QStringLiteral(" AB  ");
    vide.Sonorite = b(5);
    vide.Frequence = b(15);
    vide.ValiditeTranches = b(9);
    vide.Annee = QStringLiteral("0000");
    vide.Quota = 0;
    vide.DureeJeu = 0;
    vide.Live = false;
    vide.BPM = 0;
    vide.Couleur = 0;
    vide.Puissance = {};
    vide.Tempo = {};
    vide.Style = 0;
    vide.Type = 0;
    vide.Debut = b(5);
    vide.Label = b(5);
    vide.Auteurs = b(50);
    EXPECT_EQ(entrees(QStringLiteral("00000099"), vide), QStringLiteral("ARTIS     |VOIX A    "));
}

TEST_F(SauvegardeMorceau, TheIndexRebuildWritesTheCurrentEntriesAndDropsTheStaleOnes)
{
    g::StructureDataMorceau = morceauFixture();
    const QString code = QStringLiteral("00000001");
    // What an earlier save left: a year that changed, and a bank membership with its title.
    for (const QString& cle : {QStringLiteral("ANNEE1970 "), QStringLiteral("BANKSB0002")})
        ASSERT_TRUE(CommandButton_01_Sauvegarder_01_Action_01_Morceau_Fradx29_Action(
            0, 1, code, cle, QStringLiteral("Ancien")));
    const auto entrees = [&] {
        return sqlite(QStringLiteral("ZEREA29.bt6"),
                      QStringLiteral("select cast(substr(data,1,10) as text) || '|' || "
                                     "cast(substr(data,19,40) as text) from rec where cast(substr(data,11,8) "
                                     "as text) = '%1' "
                                     "order by id")
                          .arg(code))
            .split(QLatin1Char('\n'));
    };
    CommandButton_01_Sauvegarder_01_Action_01_Morceau_Fradx29(0, 1, code, QStringLiteral("Chanson"),
                                                              QStringLiteral("Chanson d'été [Radio]"));
    const QStringList apres = entrees();
    const QString titre = QStringLiteral("Chanson d'été [Radio]").leftJustified(40);
    EXPECT_TRUE(apres.contains(QStringLiteral("BANKSB0002|") + titre)) << apres.join(u'\n').toStdString();
    EXPECT_EQ(apres.filter(QStringLiteral("BANKSB0001|") + titre).size(), 2) << "both of the fixture's";
    EXPECT_FALSE(apres.contains(QStringLiteral("ANNEE1970 |Ancien").leftJustified(51)));
    EXPECT_TRUE(apres.contains(QStringLiteral("ANNEE1998 |") + titre));
    EXPECT_EQ(apres.size(), 27) << "24 entries of the song's values and its three bank memberships";
    // A second rebuild leaves the same set; a new duration from the writer adds an entry
    // beside the old one until the next rebuild.
    CommandButton_01_Sauvegarder_01_Action_01_Morceau_Fradx29(0, 1, code, QStringLiteral("Chanson"),
                                                              QStringLiteral("Chanson d'été [Radio]"));
    EXPECT_EQ(entrees(), apres);
    ASSERT_TRUE(CommandButton_01_Sauvegarder_01_Action_01_Morceau_Fradx29_Action(
        0, 1, code, QStringLiteral("DUREE00300"), QStringLiteral("Chanson d'été [Radio]")));
    EXPECT_EQ(entrees().filter(QStringLiteral("DUREE")).size(), 2);
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join(u'\n').toStdString();
}

// A new song saved by the program's "Sauvegarder" command: every record it writes on the
// three stations, read back by the sqlite3 tool, as the golden file holds them.
TEST_F(SauvegardeMorceau, ANewSongReadsBackAsTheGoldenRecords)
{
    g::reglagesLook().CheckVersionSon0 = 1;
    g::StructureDataMorceau = morceauFixture();
    ecrire(QStringLiteral("C:\\Sons\\Musique\\chanson.WAV"), wave(100));
    g::StructureDataMorceau.FichierSon = QStringLiteral("C:\\Sons\\Musique\\chanson.WAV");
    bool sortie = false;
    CommandButton_01_Sauvegarder(0, 1, 0, sortie);
    ASSERT_TRUE(sortie);
    const QString code = g::StructureDataMorceau.SongId;
    EXPECT_EQ(code, QStringLiteral("00000013"));
    EXPECT_FALSE(g::StructureDataMorceau.Modifie);
    EXPECT_FALSE(g::StructureDataMorceau.EnCoursDeSauvegarde);
    QString tout;
    for (int16_t st = 1; st <= 3; ++st)
        tout += dump(st, code, false);
    EXPECT_TRUE(vl::test::matchesGolden(QStringLiteral("music/sauvegarde_morceau.txt"), tout));
    // Read back by fields: the packed stations, the duration split, the format of the sound.
    EXPECT_EQ(
        sqlite(QStringLiteral("ZEREB22.bt6"),
               QStringLiteral("select cast(substr(data,454,5) as text) || '|' || "
                              "cast(substr(data,104,4) as text) || '|' || cast(substr(data,466,2) as text) "
                              "|| '|' || cast(substr(data,565,8) as text) from rec where "
                              "cast(substr(data,1,8) as text) = '00000013'")),
        QStringLiteral("NN2NN|0245|00|20261216"));
    EXPECT_EQ(sqlite(QStringLiteral("ZEREC26.bt6"),
                     QStringLiteral("select cast(substr(data,122,3) as text) from rec where "
                                    "cast(substr(data,1,8) as text) = '00000013'")),
              QStringLiteral("w48"));
    // The song it forbids lists it in turn, with its rule.
    EXPECT_EQ(sqlite(QStringLiteral("ZEREA22.bt6"),
                     QStringLiteral("select cast(substr(data,646,47) as text) from rec where "
                                    "cast(substr(data,1,8) as text) = '00000004'")),
              QStringLiteral("00000013") + b(32) + QStringLiteral("O010203"));
    // The row was added to the list and selected.
    EXPECT_EQ(codes().last(), QStringLiteral("00000013"));
    ASSERT_FALSE(selections_.empty()) << reportedErrors().join(u'\n').toStdString();
    EXPECT_EQ(std::get<0>(selections_.back()), 0);
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join(u'\n').toStdString();
}

// A copy not yet saved becomes a new song with its own code, today's creation date and no
// broadcast history; its row is added to the list but not selected.
TEST_F(SauvegardeMorceau, ACopyStartsWithoutBroadcastHistory)
{
    g::StructureDataMorceau = morceauFixture();
    g::DonneesMorceau& d = g::StructureDataMorceau;
    d.MorceauxInterdits = b(40);
    d.Duplication = true;
    d.CodeOrigine = QStringLiteral("00000001");
    d.DatePremiereDiffusion = QStringLiteral("20200101");
    d.NbDiffusions = 5;
    d.DiffusionNombre = 3;
    QString code;
    ASSERT_TRUE(sauver(code, 1, 1));
    EXPECT_EQ(
        sqlite(QStringLiteral("ZEREA22.bt6"),
               QStringLiteral("select cast(substr(data,470,1) as text) || '|' || "
                              "cast(substr(data,565,8) as text) || '|' || cast(substr(data,847,8) as text) "
                              "|| '|' || hex(substr(data,855,2)) from rec where "
                              "cast(substr(data,1,8) as text) = '%1'")
                   .arg(code))
            .toStdString(),
        "0|20261216|        |0000");
    EXPECT_EQ(d.DatePremiereDiffusion, b(8));
    EXPECT_EQ(d.NbDiffusions, 0);
    EXPECT_EQ(d.DiffusionNombre, 0);
    EXPECT_EQ(codes().last(), code);
    EXPECT_TRUE(selections_.empty());
}

TEST_F(SauvegardeMorceau, TheSampleRateOfAWaveSoundGivesItsFormat)
{
    const struct {
        const char* fichier;
        int frequence; // 0: no file
        const char* format;
    } cas[] = {
        {"a.WAV", 44100, "w44"}, {"b.wav", 48000, "w48"}, {"c.wave", 32000, "w32"},
        {"d.wav", 22050, "wav"}, {"e.wav", 0, "wav"},     {"f.mp2", 44100, "s48"},
    };
    for (const auto& c : cas) {
        const QString chemin = QStringLiteral("C:\\Sons\\Musique\\") + QString::fromLatin1(c.fichier);
        if (c.frequence) {
            QByteArray w = wave(10);
            for (int i = 0; i < 4; ++i)
                w[24 + i] = static_cast<char>((c.frequence >> (8 * i)) & 0xFF);
            ecrire(chemin, w);
        }
        g::StructureDataMorceau = morceauFixture();
        g::StructureDataMorceau.MorceauxInterdits = b(40);
        QString code;
        ASSERT_TRUE(sauver(code, 1, 1, chemin)) << c.fichier;
        EXPECT_EQ(sqlite(QStringLiteral("ZEREA26.bt6"),
                         QStringLiteral("select cast(substr(data,122,3) as "
                                        "text) from rec where cast(substr(data,1,8) as text) = "
                                        "'%1'")
                             .arg(code)),
                  QString::fromLatin1(c.format))
            << c.fichier;
    }
    // An existing sound-data record keeps its format whatever the file.
    chargerExistant();
    QString code = QStringLiteral("00000001");
    const QString avant =
        sqlite(QStringLiteral("ZEREA26.bt6"), QStringLiteral("select cast(substr(data,117,8) "
                                                             "as blob) from rec where "
                                                             "cast(substr(data,1,8) as text) = '00000001'"));
    ASSERT_TRUE(sauver(code, 1, 1, QStringLiteral("C:\\Sons\\Musique\\a.WAV")));
    EXPECT_EQ(sqlite(QStringLiteral("ZEREA26.bt6"),
                     QStringLiteral("select cast(substr(data,117,8) as blob) "
                                    "from rec where cast(substr(data,1,8) as text) = "
                                    "'00000001'")),
              avant);
}

// The counts and total durations of the category, subjects and artists follow the song.
TEST_F(SauvegardeMorceau, TheCountsFollowTheSong)
{
    const struct Cas {
        const char* nom;
        std::function<void(g::DonneesMorceau&)> edition;
        std::vector<std::pair<QString, QString>> attendu; // station 1
    } cas[] = {
        {"a 200-second song moves from a category of 10 songs to one of 4",
         [](g::DonneesMorceau& d) {
             d.DureeJeu = 200;
             d.DureeJeuInitiale = 200;
             d.Categorie = QStringLiteral("00002");
         },
         {{"CATEG00001", "0009/00001800"}, {"CATEG00002", "0005/00000900"}, {"A0001", "O000300000900"}}},
        {"a song lengthened from 180 to 200 seconds",
         [](g::DonneesMorceau& d) {
             d.DureeJeuInitiale = 180;
             d.DureeJeu = 200;
             d.Sujets = QStringLiteral("TH001") + b(70);
             d.SujetsInitiaux = d.Sujets;
         },
         {{"CATEG00001", "0010/00002020"}, {"THEMETH001", "0002/00000420"}, {"A0001", "O000300000920"}}},
        {"the artist's last song goes to another artist",
         [](g::DonneesMorceau& d) {
             d.DureeJeu = 200;
             d.DureeJeuInitiale = 200;
             d.Artistes[1] = QStringLiteral("A0004");
         },
         {{"A0001", "N000000000000"}, {"A0004", "O000100000200"}, {"CATEG00001", "0010/00002000"}}},
    };
    for (const Cas& c : cas) {
        for (int16_t st = 1; st <= 3; ++st) {
            totaux(st, QStringLiteral("CATEG00001"), 10, 2000);
            totaux(st, QStringLiteral("CATEG00002"), 4, 700);
            totaux(st, QStringLiteral("THEMETH001"), 2, 400);
            totaux(st, QStringLiteral("A0001"), 3, 900);
            totaux(st, QStringLiteral("A0004"), 0, 0);
        }
        chargerExistant();
        c.edition(g::StructureDataMorceau);
        if (std::string(c.nom).find("last") != std::string::npos)
            totaux(1, QStringLiteral("A0001"), 1, 200);
        QString code = QStringLiteral("00000001");
        ASSERT_TRUE(sauver(code, 1, 1)) << c.nom;
        for (const auto& [cle, valeur] : c.attendu)
            EXPECT_EQ(lireTotaux(1, cle), valeur) << c.nom << " " << cle.toStdString();
        // The other stations were not in the range.
        EXPECT_EQ(lireTotaux(2, QStringLiteral("CATEG00001")), QStringLiteral("0010/00002000")) << c.nom;
        // The loaded values are the saved ones now.
        EXPECT_EQ(g::StructureDataMorceau.CategorieInitiale, g::StructureDataMorceau.Categorie);
    }
}

// On a station where the song is missing it is inserted and only adds to the counts; a
// count or total beyond its field's width stays at the largest the field holds.
TEST_F(SauvegardeMorceau, ASongNewOnOneStationOnlyAddsToItsCounts)
{
    for (int16_t st = 1; st <= 3; ++st) {
        totaux(st, QStringLiteral("CATEG00001"), 10, 2000);
        totaux(st, QStringLiteral("CATEG00002"), 9999, 99999900);
    }
    chargerExistant();
    g::StructureDataMorceau.SongId = QStringLiteral("00000301"); // on station 3 only
    g::StructureDataMorceau.CategorieInitiale = QStringLiteral("00001");
    g::StructureDataMorceau.Categorie = QStringLiteral("00002");
    g::StructureDataMorceau.DureeJeuInitiale = 206;
    g::StructureDataMorceau.DureeJeu = 206;
    QString code = QStringLiteral("00000301");
    ASSERT_TRUE(sauver(code, -1, -1));
    // Stations 1 and 2 never held it: nothing leaves 00001 there.
    EXPECT_EQ(lireTotaux(1, QStringLiteral("CATEG00001")), QStringLiteral("0010/00002000"));
    EXPECT_EQ(lireTotaux(2, QStringLiteral("CATEG00001")), QStringLiteral("0010/00002000"));
    EXPECT_EQ(lireTotaux(3, QStringLiteral("CATEG00001")), QStringLiteral("0009/00001794"));
    for (int16_t st = 1; st <= 3; ++st)
        EXPECT_EQ(lireTotaux(st, QStringLiteral("CATEG00002")), QStringLiteral("9999/99999999")) << st;
    // Inserted with the values of a new record.
    EXPECT_EQ(sqlite(QStringLiteral("ZEREA22.bt6"),
                     QStringLiteral("select cast(substr(data,206,13) as text) || '|' || "
                                    "cast(substr(data,826,1) as text) from rec where cast(substr(data,1,8) "
                                    "as text) = '00000301'")),
              QStringLiteral("N N0000000000|0"));
}

TEST_F(SauvegardeMorceau, TheStoredSchedulerIdsStayWhileTheLinkIsOff)
{
    QString k = QStringLiteral("00000001");
    ASSERT_EQ(AppelBase(0, 1, 22, 5, 0, k, QStringLiteral("Test")), 0);
    Current<22>().gSelectorGuid() = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    Current<22>().gSelectorId() = QStringLiteral("GS00000042");
    k = QStringLiteral("00000001");
    ASSERT_EQ(AppelBase(0, 1, 22, 3, 0, k, QStringLiteral("Test")), 0);
    chargerExistant();
    g::StructureDataMorceau.IdGSelector = QString();
    g::StructureDataMorceau.GuidGSelector = QString();
    QString code = QStringLiteral("00000001");
    ASSERT_TRUE(sauver(code, 1, 1));
    EXPECT_EQ(sqlite(QStringLiteral("ZEREA22.bt6"),
                     QStringLiteral("select cast(substr(data,254,36) as text) || cast(substr(data,827,10) as "
                                    "text) from rec where cast(substr(data,1,8) as text) = '00000001'")),
              QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FFGS00000042"));
}

// A station whose writes fail midway keeps every one of its records as it was (station 3
// here, where the song exists; station 2 gets it inserted); the other stations are saved and the caller hears
// of the failure. A busy file is waited for.
TEST_F(SauvegardeMorceau, AStationThatFailsMidwayKeepsItsRecordsWhole)
{
    const struct {
        const char* nom;
        int16_t fichier; // the file of station 3 whose write answers the status
        int16_t statut;
        int fois;
        bool sauve;
    } cas[] = {
        {"another workstation changed the category meanwhile", 21, 80, 1, false},
        {"another workstation updated the same song meanwhile", 22, 80, 1, false},
        {"the song file stays busy a while", 22, 85, 11, true},
    };
    for (const auto& c : cas) {
        chargerExistant();
        g::StructureDataMorceau.Categorie = QStringLiteral("00002");
        g::StructureDataMorceau.Sujets = QStringLiteral("TH002") + b(70);
        const QString avant = dump(3, QStringLiteral("00000001"));
        int reste = c.fois;
        installeAppelMoteur([&](int16_t op, void* bloc, void* donnees, int32_t* lg, void* cle, int16_t lc,
                                int16_t nc) -> int16_t {
            if (reste > 0 && (op == 2 || op == 3) &&
                std::memcmp(bloc, PbSBlocPosition[0][3][static_cast<size_t>(c.fichier)].data(), 128) == 0) {
                --reste;
                return c.statut;
            }
            return vl::recordengine::BTRCALL(op, bloc, donnees, lg, cle, lc, nc);
        });
        if (c.statut == 85)
            user_.expectMsgBox(QStringLiteral("Zerex22"), vl::interaction::vbIgnore);
        QString code = QStringLiteral("00000001");
        EXPECT_EQ(sauver(code, 1, 3), c.sauve) << c.nom;
        installeAppelMoteur({});
        EXPECT_EQ(reste, 0) << c.nom;
        if (!c.sauve)
            EXPECT_EQ(dump(3, QStringLiteral("00000001")), avant) << c.nom;
        else
            EXPECT_NE(dump(3, QStringLiteral("00000001")), avant) << c.nom;
        for (const char* f : {"ZEREA22.bt6", "ZEREB22.bt6", "ZEREC22.bt6"})
            EXPECT_EQ(sqlite(QString::fromLatin1(f),
                             QStringLiteral("select cast(substr(data,69,5) as text) from rec where "
                                            "cast(substr(data,1,8) as text) = '00000001'")),
                      QString::fromLatin1(f[4] == 'C' && !c.sauve ? "00001" : "00002"))
                << c.nom << " " << f;
        EXPECT_FALSE(g::StructureDataMorceau.EnCoursDeSauvegarde);
        EXPECT_FALSE(vl::recordengine::RecordEngine::process().transactionOpen()) << c.nom;
        // Back to the song as the fixture has it for the next case.
        g::StructureDataMorceau.Categorie = QStringLiteral("00001");
        g::StructureDataMorceau.CategorieInitiale = QStringLiteral("00002");
        g::StructureDataMorceau.Sujets = b(75);
        g::StructureDataMorceau.SujetsInitiaux = QStringLiteral("TH002") + b(70);
        code = QStringLiteral("00000001");
        ASSERT_TRUE(sauver(code, 1, 3)) << c.nom;
        reportedErrors().clear();
    }
}

// A new code taken by another workstation between its choice and the insert: the next
// free code is drawn before anything else of the song is written.
TEST_F(SauvegardeMorceau, ACodeTakenMeanwhileGivesTheNextFreeOne)
{
    g::StructureDataMorceau = morceauFixture();
    g::StructureDataMorceau.MorceauxInterdits = b(40);
    bool pris = false;
    installeAppelMoteur([&](int16_t op, void* bloc, void* donnees, int32_t* lg, void* cle, int16_t lc,
                            int16_t nc) -> int16_t {
        if (!pris && op == 2 && *lg == 900) {
            pris = true;
            QProcess autre;
            autre.setProgram(QStringLiteral(VL_BINARY_DIR "/tools/vl_engine_driver"));
            autre.setArguments({QStringLiteral("900")});
            autre.start();
            autre.write(("open " +
                         root_.hostPath(QStringLiteral("C/Velmora/Data/ZEREA22.bt6")).toLocal8Bit() +
                         "\nput 0 13\nquit\n"));
            autre.waitForFinished(30000);
            EXPECT_EQ(QString::fromLocal8Bit(autre.readAllStandardOutput()).split(u'\n').value(1),
                      QStringLiteral("0"));
        }
        return vl::recordengine::BTRCALL(op, bloc, donnees, lg, cle, lc, nc);
    });
    QString code;
    ASSERT_TRUE(sauver(code, 1, 1));
    installeAppelMoteur({});
    EXPECT_TRUE(pris);
    EXPECT_EQ(code, QStringLiteral("00000014"));
    // The other workstation's record is untouched and nothing of the song went under its code.
    EXPECT_EQ(
        sqlite(QStringLiteral("ZEREA29.bt6"),
               QStringLiteral("select count(*) from rec where cast(substr(data,11,8) as text) = '00000013'")),
        QStringLiteral("0"));
    EXPECT_EQ(
        sqlite(QStringLiteral("ZEREA22.bt6"),
               QStringLiteral(
                   "select cast(substr(data,1,8) as text) || ' ' || hex(substr(data,9,4)) from rec where "
                   "cast(substr(data,1,8) as text) in ('00000013','00000014') order by 1")),
        QStringLiteral("00000013 CBD2D9E0\n00000014 41303030"));
}

TEST_F(SauvegardeMorceau, WithoutAFreeCodeNothingIsWritten)
{
    vl::core::TexteMusCodeMin[9] = QStringLiteral("00001");
    vl::core::TexteMusCodeMax[9] = QStringLiteral("00001");
    g::StructureDataMorceau = morceauFixture();
    user_.expectMsgBox(QStringLiteral("Attention la numérotation reste limitée"), vl::interaction::vbOK);
    user_.expectMsgBox(QStringLiteral("Voulez-vous saisir manuellement un code"), vl::interaction::vbNo);
    const QString avant = sqlite(QStringLiteral("ZEREA22.bt6"), QStringLiteral("select count(*) from rec"));
    QString code;
    EXPECT_FALSE(sauver(code, 1, 3));
    EXPECT_EQ(sqlite(QStringLiteral("ZEREA22.bt6"), QStringLiteral("select count(*) from rec")), avant);
    EXPECT_EQ(
        sqlite(QStringLiteral("ZEREA29.bt6"),
               QStringLiteral("select count(*) from rec where cast(substr(data,11,3) as text) = '000' and "
                              "cast(substr(data,14,5) as text) = '     '")),
        QStringLiteral("0"));
    EXPECT_FALSE(g::StructureDataMorceau.EnCoursDeSauvegarde);
}

namespace {

// The song of the crash sweep: 00000001 moved to another category with other subjects and
// a longer duration, saved on stations 1 (where it is updated) and 2 (where it is missing).
void morceauBalayage()
{
    g::DonneesMorceau d = morceauFixture();
    d.SongId = QStringLiteral("00000001");
    d.Titre = QStringLiteral("Été indien");
    d.Version = QString();
    d.Artistes[2] = b(5);
    d.Categorie = QStringLiteral("00002");
    d.Sujets = QStringLiteral("TH002") + b(70);
    d.DureeJeu = 215;
    d.MorceauxInterdits = b(40);
    d.ArtistesInitiaux = {QString(), QStringLiteral("A0001"), b(5)};
    d.CategorieInitiale = QStringLiteral("00001");
    d.SujetsInitiaux = QStringLiteral("TH001") + b(70);
    d.DureeJeuInitiale = 205;
    g::StructureDataMorceau = d;
}

constexpr int16_t kStationsBalayage = 2;
constexpr const char* kEnvApres = "VL_SAUVEGARDE_ARRET_APRES";
constexpr const char* kEnvDossier = "VL_SAUVEGARDE_DOSSIER";

} // namespace

// The child of the crash sweep: opens the base the parent prepared and saves the song,
// ending itself at once after the engine call whose number the parent gives.
TEST_F(SauvegardeMorceau, DISABLED_EnfantDuBalayage)
{
    const QString dossier = qEnvironmentVariable(kEnvDossier);
    const int apres = qEnvironmentVariableIntValue(kEnvApres);
    ASSERT_FALSE(dossier.isEmpty());
    PervasiveFermetureFichiers(0, 1, kNbStationsBTR);
    PbTBase[0].DossierData = dossier;
    PervasiveOuvertureFichiers(0, 1, 3);
    ASSERT_TRUE(PbBBaseOuverte[0]);
    for (int16_t st = 1; st <= 3; ++st) {
        sujet(st, QStringLiteral("TH001"), 2, 400);
        sujet(st, QStringLiteral("TH002"), 0, 0);
    }
    morceauBalayage();
    int appels = 0;
    installeAppelMoteur([&](int16_t op, void* bloc, void* donnees, int32_t* lg, void* cle, int16_t lc,
                            int16_t nc) -> int16_t {
        const int16_t s = vl::recordengine::BTRCALL(op, bloc, donnees, lg, cle, lc, nc);
        if (++appels == apres)
            ::raise(SIGKILL);
        return s;
    });
    QString code = QStringLiteral("00000001");
    EXPECT_TRUE(sauver(code, 1, kStationsBalayage));
    installeAppelMoteur({});
    std::printf("APPELS %d\n", appels);
}

// A save killed after each of its engine calls: every station then holds the song and its
// tied records, counts included, all as they were or all as the save leaves them; saving
// again brings every station to the song as saved.
TEST_F(SauvegardeMorceau, ASaveKilledAfterAnyEngineCallLeavesEveryStationWhole)
{
    // Every record tied to the song on a station, read by the sqlite3 tool in one run.
    const auto lire = [&](const QString& dossier, int16_t st, bool totauxAussi) {
        const QString l(QChar(u'A' + st - 1));
        const auto f = [&](int n) {
            return dossier + QStringLiteral("/ZERE") + l + QString::number(n) + ".bt6";
        };
        QString sql;
        for (int n : {23, 24, 26, 29, 32, 20, 21})
            sql += QStringLiteral("attach '%1' as f%2;").arg(f(n)).arg(n);
        const QString m = QStringLiteral("cast(substr(data,1,8) as text) = '00000001'");
        sql += QStringLiteral("select 22, hex(data) from rec where ") + m;
        for (int n : {23, 24, 26, 32})
            sql += QStringLiteral(" union all select %1, hex(data) from f%1.rec where ").arg(n) + m;
        sql += QStringLiteral(" union all select 29, hex(data) from f29.rec where "
                              "cast(substr(data,11,8) as text) = '00000001'");
        if (totauxAussi)
            sql += QStringLiteral(" union all select 20, hex(data) from f20.rec where "
                                  "cast(substr(data,1,5) as text) in ('A0001','A0002')"
                                  " union all select 21, hex(data) from f21.rec where "
                                  "cast(substr(data,1,5) as text) in ('CATEG','THEME')");
        sql += QStringLiteral(" order by 1, 2;");
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {f(22), sql});
        p.waitForFinished(30000);
        return QString::fromLatin1(p.readAllStandardOutput() + p.readAllStandardError());
    };
    using Etat = std::array<QString, kStationsBalayage>;
    const auto etat = [&](const QString& dossier, bool totauxAussi) {
        Etat e;
        for (int16_t st = 1; st <= kStationsBalayage; ++st)
            e[static_cast<size_t>(st - 1)] = lire(dossier, st, totauxAussi);
        return e;
    };
    const auto preparer = [&](const QString& nom) {
        const QString hote = root_.hostPath(QStringLiteral("C/Balayage/") + nom);
        QDir().mkpath(hote);
        EXPECT_EQ(vl::test::copyFixtureLibrary(hote), QString());
        return hote;
    };
    struct Enfant {
        int apres = 0;
        QString hote;
        std::unique_ptr<QProcess> p;
    };
    const auto lancer = [&](int apres) {
        Enfant e;
        e.apres = apres;
        e.hote = preparer(QString::number(apres));
        e.p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kEnvApres), QString::number(apres));
        env.insert(QString::fromLatin1(kEnvDossier),
                   QStringLiteral("Z:") + QString(e.hote).replace(u'/', u'\\') + u'\\');
        // The child's own run root goes under ours: a killed child leaves nothing behind.
        const QString tmp = root_.hostPath(QStringLiteral("tmp"));
        QDir().mkpath(tmp);
        env.insert(QStringLiteral("TMPDIR"), tmp);
        e.p->setProcessEnvironment(env);
        e.p->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_also_run_disabled_tests"),
                    QStringLiteral("--gtest_filter=SauvegardeMorceau.DISABLED_EnfantDuBalayage")});
        return e;
    };
    const QString dossierBase = root_.hostPath(QStringLiteral("C/Velmora/Data"));
    // The two ends: the base as the fixture has it, and after the whole save.
    Enfant reference = lancer(0);
    ASSERT_TRUE(reference.p->waitForFinished(120000));
    const QString sortie = QString::fromLocal8Bit(reference.p->readAllStandardOutput());
    ASSERT_EQ(reference.p->exitStatus(), QProcess::NormalExit) << sortie.toStdString();
    const int total = sortie.section(QStringLiteral("APPELS "), 1).section(u'\n', 0, 0).toInt();
    ASSERT_GT(total, 100) << sortie.toStdString();
    const Etat apres = etat(reference.hote, true);
    const Etat apresSansTotaux = etat(reference.hote, false);
    PervasiveFermetureFichiers(0, 1, kNbStationsBTR);
    const Etat avant = etat(dossierBase, true);
    for (size_t i = 0; i < avant.size(); ++i)
        ASSERT_NE(avant[i], apres[i]) << "station " << i + 1;

    // Four children at a time, each killed after its own call.
    constexpr int kEnParallele = 4;
    std::vector<Enfant> enCours;
    int suivant = 1;
    int mixtes = 0;
    while (suivant < total || !enCours.empty()) {
        while (suivant < total && static_cast<int>(enCours.size()) < kEnParallele)
            enCours.push_back(lancer(suivant++));
        Enfant e = std::move(enCours.front());
        enCours.erase(enCours.begin());
        if (e.p->state() != QProcess::NotRunning) {
            ASSERT_TRUE(e.p->waitForFinished(120000)) << "call " << e.apres;
        }
        ASSERT_EQ(e.p->exitStatus(), QProcess::CrashExit)
            << "call " << e.apres << ": " << e.p->readAllStandardOutput().toStdString();
        const Etat apresArret = etat(e.hote, true);
        int sauvees = 0;
        for (size_t i = 0; i < apresArret.size(); ++i) {
            EXPECT_TRUE(apresArret[i] == avant[i] || apresArret[i] == apres[i])
                << "station " << i + 1 << " after call " << e.apres << "\n"
                << vl::test::lineDiff(apres[i], apresArret[i]).toStdString();
            sauvees += apresArret[i] == apres[i] ? 1 : 0;
        }
        if (sauvees == 1)
            ++mixtes;
        // Saved again (at a sample of the calls, a save taking its time), every station holds
        // the song as the whole save leaves it.
        if (e.apres % 16 == 1 || (sauvees == 1 && mixtes == 1)) {
            PbTBase[0].DossierData = QStringLiteral("C:\\Balayage\\") + QString::number(e.apres) + u'\\';
            PervasiveOuvertureFichiers(0, 1, 3);
            ASSERT_TRUE(PbBBaseOuverte[0]);
            morceauBalayage();
            QString code = QStringLiteral("00000001");
            EXPECT_TRUE(sauver(code, 1, kStationsBalayage)) << "call " << e.apres;
            PervasiveFermetureFichiers(0, 1, kNbStationsBTR);
            EXPECT_EQ(etat(e.hote, false), apresSansTotaux) << "call " << e.apres;
            ASSERT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join(u'\n').toStdString();
        }
        QDir(e.hote).removeRecursively();
    }
    EXPECT_GT(mixtes, 0) << "some calls fall between the two stations' units";
    PbTBase[0].DossierData = QStringLiteral("C:\\Velmora\\Data\\");
    PervasiveOuvertureFichiers(0, 1, 3);
}

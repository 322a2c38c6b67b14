// A sound's file and its two records: where the file lies, the sound-data record found,
// repaired or made, and the sound-information record kept with the file; the play length
// from the cue points and the measure of a file. The records are read back by sqlite3.
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Trace.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/donnees/Lib_DonneesSon.h"
#include "sound/pointeurs/Lib_Pointeurs.h"
#include "support/Bibliotheque.h"

#include <algorithm>

using namespace vl::core;
using namespace vl::sound;

namespace {

class DonneesSon : public vl::test::Bibliotheque {
protected:
    void SetUp() override
    {
        Bibliotheque::SetUp();
        ListeLogTemp().clear();
    }
    // A sound-data record of station 1 with a format code and a duration.
    void son(const QString& code, const QString& format, int32_t ms)
    {
        RecordMagnetophone& r = Current<26>();
        r.clear();
        r.soundCode() = code;
        r.formatCode() = format;
        r.durationMs() = ms;
        inserer(26, 1, code);
    }
    static void typeSon(int coche)
    {
        auto& f = vl::mainwindow::Frm_Main::instance();
        for (int i = 0; i < 4; ++i)
            f.Mnu(QStringLiteral("MnuTypeSon"), i).setChecked(i == coche);
    }
    static QStringList traces() { return ListeLogTemp(); }
    static bool aLaTrace(const QString& texte)
    {
        const QStringList t = traces();
        return std::any_of(t.begin(), t.end(), [&](const QString& l) { return l.contains(texte); });
    }
};

TEST_F(DonneesSon, TheFileLiesInTheSeriesZeroFolderOfItsNatureWithTheStoredFormat)
{
    son(QStringLiteral("JIN00009"), QStringLiteral("W44"), 5000);
    son(QStringLiteral("00000099"), QStringLiteral("   "), 5000);
    son(QStringLiteral("00000098"), QStringLiteral("xyz"), 5000);
    typeSon(2); // "Son wave 44100 Hz 16 bits"
    const struct {
        const char* code;
        const char* attendu;
    } cas[] = {
        {"JIN00001", "C:\\Sons\\Jingles\\JIN00001.s48"},
        {"JIN00009", "C:\\Sons\\Jingles\\JIN00009.wav"}, // the wave code in capitals
        {"00000099", "C:\\Sons\\Musique\\00000099.s48"}, // blanks: the house format, whatever the menu
        {"00000098", "C:\\Sons\\Musique\\00000098.wav"}, // unknown: the menu's
        {"00000777", "C:\\Sons\\Musique\\00000777.wav"}, // no record: the menu's
        {"PUB00042", "C:\\Sons\\Pub\\PUB00042.s48"},     // never read, never the menu's
        {"EXT00001", "C:\\Sons\\Musique\\EXT00001.s48"},
        {"TMP00001", "C:\\Sons\\Musique\\TMP00001.s48"},
        {"PRE00001", "C:\\Sons\\PreEcoute\\PRE00001.s48"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DetermineFichierSonServeur(QString::fromLatin1(c.code)), QString::fromLatin1(c.attendu))
            << c.code;
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join('\n').toStdString();
}

// A song without sound-data record gets one per artist, the first artist's first, with what
// the program stores; the do-not-create flag leaves the file as it was.
TEST_F(DonneesSon, AMissingRecordIsMadeForEachArtistOfTheSong)
{
    QString fichier = QStringLiteral("x");
    int32_t duree = 77;
    EXPECT_FALSE(ChargerDonneesSonMorceau(0, 1, QStringLiteral("00000007"), fichier, duree, true, "T"));
    EXPECT_EQ(duree, 0);
    EXPECT_TRUE(fichier.isEmpty());
    EXPECT_TRUE(traces().isEmpty()) << traces().join('\n').toStdString();
    EXPECT_EQ(
        sqlite("ZEREA26.bt6", "select count(*) from rec where cast(substr(data,1,8) as text)='00000007'"),
        "0");

    // A song of two artists; its sound file is there: 104 house-format frames, 2496 ms.
    RecordMorceau& m = Current<22>();
    m.clear();
    m.code() = "00000077";
    m.title() = QStringLiteral("Deux voix pour une chanson qui a un titre long");
    m.artistCodes()[0] = "A0001";
    m.artistCodes()[1] = "A0099";
    m.categoryCode() = "00001";
    inserer(22, 1, QStringLiteral("00000077"));
    ecrire(QStringLiteral("C:\\Sons\\Musique\\00000077.s48"), QByteArray(768 * 104, '\0'));

    ASSERT_TRUE(
        ChargerDonneesSonMorceau(0, 1, QStringLiteral("00000077"), fichier, duree, false, "Test:Appel"));
    EXPECT_EQ(fichier, QStringLiteral("C:\\Sons\\Musique\\00000077.s48"));
    EXPECT_EQ(duree, 2496);
    // Code, nature letter, artist, key codes, category, title in two parts, name, series,
    // sound flag, duration, "S", format code, "0".
    EXPECT_EQ(sqlite("ZEREA26.bt6",
                     "select substr(data,1,8)||'|'||substr(data,9,1)||'|'||substr(data,10,10)||'|'||"
                     "substr(data,20,8)||'|'||substr(data,29,5)||'|'||substr(data,43,30)||'|'||"
                     "trim(substr(data,81,30))||'|'||substr(data,112,1)||'|'||substr(data,113,1)||'|'||"
                     "hex(substr(data,117,4))||'|'||substr(data,121,1)||'|'||substr(data,122,3)||'|'||"
                     "substr(data,125,10)||'|'||substr(data,150,1) from rec "
                     "where cast(substr(data,1,8) as text)='00000077' order by id"),
              QStringLiteral("00000077|*|A0001     |00000077|00001|Deux voix pour une chanson qui|"
                             "Céline Martin|0|E|C0090000|S|s48| a un titr|0\n"
                             "00000077|*|A0099     |00000077|00001|Deux voix pour une chanson qui|"
                             "Artiste: A0099|0|E|C0090000|S|s48| a un titr|0"));
    EXPECT_TRUE(aLaTrace(QStringLiteral("          : Err: 00000077 not found |File #26 |Sub: "
                                        "Test:Appel>Lib_Charger:ChargerDonneesSonMorceau")))
        << traces().join('\n').toStdString();
    EXPECT_TRUE(aLaTrace(QStringLiteral("          : 00000077 Record inserted in FRADx26")));

    // Natures without a sound folder get none; neither does a song file 22 does not hold.
    for (const char* code : {"PUB00099", "00000666"}) {
        EXPECT_FALSE(ChargerDonneesSonMorceau(0, 1, QString::fromLatin1(code), fichier, duree, false, "T"));
        EXPECT_EQ(sqlite("ZEREA26.bt6",
                         QStringLiteral("select count(*) from rec where cast(substr(data,1,8) as text)='%1'")
                             .arg(QLatin1String(code))),
                  "0");
    }
    // "EXT" and "PRE" sounds need no record and keep the caller's duration.
    duree = 1234;
    EXPECT_TRUE(ChargerDonneesSonMorceau(0, 1, QStringLiteral("EXT00001"), fichier, duree, false, "T"));
    EXPECT_EQ(duree, 1234);
}

// A stored duration of 0 is repaired from the file only beyond 48 ms of difference: two
// house-format frames (48 ms) leave it, three (72 ms) repair it.
TEST_F(DonneesSon, AZeroDurationIsRepairedFromAFileOfMoreThan48Ms)
{
    const struct {
        const char* code;
        int ms;
        const char* stocke;
    } cas[] = {{"00000081", 48, "N|00000000"}, {"00000082", 72, "E|48000000"}};
    for (const auto& c : cas) {
        const QString code = QString::fromLatin1(c.code);
        son(code, QStringLiteral("s48"), 0);
        ecrire(QStringLiteral("C:\\Sons\\Musique\\") + code + QStringLiteral(".s48"),
               QByteArray(768 * (c.ms / 24), '\0'));
        QString fichier;
        int32_t duree = -1;
        ASSERT_TRUE(ChargerDonneesSonMorceau(0, 1, code, fichier, duree, false, "T"));
        EXPECT_EQ(duree, c.ms > 48 ? c.ms : 0) << c.code;
        // The record as stored: the flag of a repaired record is "E".
        const QString stocke =
            sqlite("ZEREA26.bt6", QStringLiteral("select case cast(substr(data,113,1) as text) when 'E' then "
                                                 "'E' else 'N' end||'|'||hex(substr(data,117,4)) "
                                                 "from rec where cast(substr(data,1,8) as text)='%1'")
                                      .arg(code));
        EXPECT_EQ(stocke, QString::fromLatin1(c.stocke)) << c.code;
    }
}

// The sound-information record: made for a file that is there, refreshed from the file
// with the refresh flag (or while a date is unknown), its duration following the sound.
TEST_F(DonneesSon, TheSoundInformationRecordFollowsTheFile)
{
    QString fichier;
    QDateTime creation, modification;
    int32_t taille = -1;
    int32_t duree = 0;
    // No file, no record: unknown dates, nothing written.
    InfoFichierSon(0, 1, QStringLiteral("00000001"), 5000, fichier, creation, modification, taille, duree,
                   false);
    EXPECT_EQ(creation.date(), QDate(1899, 1, 1));
    EXPECT_EQ(creation.time(), QTime(0, 0));
    EXPECT_EQ(modification, creation);
    EXPECT_EQ(taille, 0);
    EXPECT_EQ(duree, 0);
    EXPECT_EQ(sqlite("ZERE037.bt6", "select count(*) from rec"), "0");

    // The file is there: the record is made with its size and the sound's duration.
    ecrire(QStringLiteral("C:\\Sons\\Musique\\00000001.s48"), QByteArray(64000, 'x'));
    InfoFichierSon(0, 1, QStringLiteral("00000001"), 5000, fichier, creation, modification, taille, duree,
                   false);
    EXPECT_EQ(fichier, QStringLiteral("C:\\Sons\\Musique\\00000001.s48"));
    EXPECT_EQ(taille, 64000);
    EXPECT_EQ(duree, 205000);
    EXPECT_EQ(modification.date().year(), QDate::currentDate().year());
    EXPECT_EQ(sqlite("ZERE037.bt6", "select substr(data,1,8)||'|'||hex(substr(data,133,4))||'|'||"
                                    "hex(substr(data,137,4))||'|'||substr(data,141,1) from rec"),
              QStringLiteral("00000001|00FA0000|C8200300|N"));

    // A caller that has just read the sound-data record says so, and the record in the
    // buffer is taken as it stands, not read again: a duration changed in the buffer only
    // is the one answered and stored. Read from the file, the stored one comes back.
    QString cle = QStringLiteral("00000001");
    ASSERT_EQ(AppelBase(0, 1, 26, 5, 0, cle, QStringLiteral("Test")), 0);
    Current<26>().durationMs() = 123000;
    InfoFichierSon(0, 1, QStringLiteral("00000001"), 5000, fichier, creation, modification, taille, duree,
                   false, true);
    EXPECT_EQ(duree, 123000);
    EXPECT_EQ(fichier, QStringLiteral("C:\\Sons\\Musique\\00000001.s48"));
    EXPECT_EQ(sqlite("ZERE037.bt6", "select hex(substr(data,137,4)) from rec"), QStringLiteral("78E00100"));
    InfoFichierSon(0, 1, QStringLiteral("00000001"), 5000, fichier, creation, modification, taille, duree,
                   false);
    EXPECT_EQ(duree, 205000);
    EXPECT_EQ(sqlite("ZERE037.bt6", "select hex(substr(data,137,4)) from rec"), QStringLiteral("C8200300"));

    // Known dates: the file is not looked at again without the refresh flag.
    ecrire(QStringLiteral("C:\\Sons\\Musique\\00000001.s48"), QByteArray(32000, 'x'));
    InfoFichierSon(0, 1, QStringLiteral("00000001"), 5000, fichier, creation, modification, taille, duree,
                   false);
    EXPECT_EQ(taille, 64000);
    InfoFichierSon(0, 1, QStringLiteral("00000001"), 5000, fichier, creation, modification, taille, duree,
                   true);
    EXPECT_EQ(taille, 32000);
    EXPECT_EQ(sqlite("ZERE037.bt6", "select hex(substr(data,133,4)) from rec"), QStringLiteral("007D0000"));

    // The file gone, with the refresh flag: dates unknown and size 0 are stored, the
    // duration handed back is still the sound's.
    QFile::remove(vl::paths::toHost(fichier));
    InfoFichierSon(0, 1, QStringLiteral("00000001"), 5000, fichier, creation, modification, taille, duree,
                   true);
    EXPECT_EQ(taille, 0);
    EXPECT_EQ(duree, 205000);
    EXPECT_EQ(creation.date().year(), 1899);
    EXPECT_EQ(sqlite("ZERE037.bt6", "select substr(data,9,12)||'|'||hex(substr(data,133,4))||'|'||"
                                    "hex(substr(data,137,4)) from rec"),
              QStringLiteral("189901010000|00000000|00000000"));
    EXPECT_TRUE(reportedErrors().isEmpty()) << reportedErrors().join('\n').toStdString();
}

TEST(PlayDuration, TheEndIsTheStartOfTheNextItemTheFadeOutOrTheSoundsEnd)
{
    const struct {
        int32_t longueur, suivant, fadeOut, fadeIn, dureeFadeIn, attendu;
    } cas[] = {
        {200000, 180000, 190000, 0, 0, 180000}, // the start of the next item first
        {200000, 0, 190000, 0, 0, 190000},      // else the fade-out
        {200000, 200000, 250000, 0, 0, 200000}, // neither inside the sound: its end
        {200000, 180000, 0, 1000, 500, 178500}, // the fade-in comes off
        {200000, 180000, 0, -1000, -500, 180000},
        {1000, 0, 0, 800, 800, 0}, // never below 0
        {83400, 0, 0, 0, 0, 83400},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DeterminePlayDurationCheckPtx(c.longueur, c.suivant, c.fadeOut, c.fadeIn, c.dureeFadeIn),
                  c.attendu)
            << c.longueur << "/" << c.suivant << "/" << c.fadeOut << "/" << c.fadeIn << "/" << c.dureeFadeIn;
}

// The sound data's measures go to the players' measure: a house-format file by its size,
// whatever its frames hold; a file that is not a sound, or is missing, gives 0 with no
// output set up.
TEST_F(DonneesSon, SoundFilesAreMeasuredByTheirFormat)
{
    ecrire(QStringLiteral("C:\\Sons\\a.s48"), QByteArray(768 * 100, '\0'));
    ecrire(QStringLiteral("C:\\Sons\\c.txt"), "nothing of a sound");
    int32_t v = 0;
    EXPECT_EQ(VerificationDureeSon(QStringLiteral("C:\\Sons\\a.s48"), v, false), 2400);
    EXPECT_EQ(VerificationDureeSon(QStringLiteral("C:\\Sons\\c.txt"), v, false), 0);
    EXPECT_EQ(VerificationDureeSon(QStringLiteral("C:\\Sons\\absent.wav"), v, false), 0);
}

} // namespace

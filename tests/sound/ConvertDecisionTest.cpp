// Whether a sound file already has the station's norm, the parameters of a conversion
// order, and the converter's command line as the trace shows it.
#include "ConvertSupport.h"

using namespace vl::sound;

namespace {

class DecisionConversion : public vl::test::Conversion {};

TEST_F(DecisionConversion, AFileIsKeptOnlyWhenItHasTheNormOfTheMenuAndOfItsSong)
{
    mpeg(QStringLiteral("C:\\Sons\\Test\\maison.s48"));
    mpeg(QStringLiteral("C:\\Sons\\Test\\mp2_128.mp2"), 128);
    // A house file with extra bytes: 200 bytes are within the 10 ms allowed, 400 are not.
    for (const int extra : {200, 400}) {
        QByteArray b = octets(QStringLiteral("C:\\Sons\\Test\\maison.s48"));
        b.append(QByteArray(extra, 'T'));
        ecrire(QStringLiteral("C:\\Sons\\Test\\maison_%1.s48").arg(extra), b);
    }
    ton(QStringLiteral("C:\\Sons\\Test\\w48.wav"), 48000);
    ton(QStringLiteral("C:\\Sons\\Test\\w44.wav"), 44100);
    ton(QStringLiteral("C:\\Sons\\Test\\w44_mono.wav"), 44100, 2, 1);
    ton(QStringLiteral("C:\\Sons\\Test\\w32.wav"), 32000);
    ecrire(QStringLiteral("C:\\Sons\\Test\\vide.wav"), QByteArray());
    son(QStringLiteral("00000901"), QStringLiteral("s48"));
    son(QStringLiteral("00000902"), QStringLiteral("WAV"));
    son(QStringLiteral("00000903"), QStringLiteral("w32"));

    const struct {
        const char* code;
        int menu; // checked item of the sound-type menu, -1 for none
        const char* fichier;
        bool convertir;
        int32_t duree; // as the call leaves it; 777 is the caller's value
    } cas[] = {
        {"        ", 0, "maison.s48", false, 2016},
        {"00000901", 0, "maison.s48", false, 2016},
        {"00000902", 0, "maison.s48", true, 777}, // a song kept in wave is never taken as house
        {"        ", 0, "mp2_128.mp2", true, 2016},
        {"        ", 0, "maison_200.s48", false, 2016},
        {"        ", 0, "maison_400.s48", true, 2016},
        {"        ", -1, "maison.s48", true, 777},
        {"        ", 0, "w48.wav", true, 777},
        {"00000903", 3, "w32.wav", false, 777},
        {"00000902", 2, "w44.wav", false, 777},
        {"        ", 2, "w44.wav", true, 777}, // no record: no wave flag
        {"00000902", 1, "w44.wav", true, 777}, // 44.1 kHz for a 48 kHz norm
        {"00000902", 2, "w44_mono.wav", true, 777},
        {"PUB00001", 1, "w48.wav", true, 777},
        {"        ", 0, "vide.wav", true, 777},
        {"        ", 0, "absent.s48", true, 777},
    };
    for (const auto& c : cas) {
        typeSon(c.menu);
        int32_t duree = 777;
        const QString fichier = QStringLiteral("C:\\Sons\\Test\\") + QLatin1String(c.fichier);
        EXPECT_EQ(FautIlConvertirLeSon(QLatin1String(c.code), fichier, duree), c.convertir)
            << c.code << " " << c.fichier << " menu " << c.menu;
        EXPECT_EQ(duree, c.duree) << c.code << " " << c.fichier;
    }
    EXPECT_FALSE(Amp3dj1(1).SonCharge(3)) << "the probe closes its sound";

    // A board output knows the house format only, by the file's size and measure.
    PbLNaturePipeOut[1] = kNaturePCX;
    typeSon(2);
    int32_t duree = 0;
    EXPECT_TRUE(
        FautIlConvertirLeSon(QStringLiteral("00000902"), QStringLiteral("C:\\Sons\\Test\\w44.wav"), duree));
    EXPECT_TRUE(
        FautIlConvertirLeSon(QStringLiteral("        "), QStringLiteral("C:\\Sons\\Test\\w48.wav"), duree));
    EXPECT_FALSE(FautIlConvertirLeSon(QStringLiteral("        "),
                                      QStringLiteral("C:\\Sons\\Test\\maison.s48"), duree));
    EXPECT_EQ(duree, 2016);
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

TEST_F(DecisionConversion, TheParametersFollowTheSongsOwnWaveVariantElseTheMenu)
{
    son(QStringLiteral("00000901"), QStringLiteral("s48"));
    son(QStringLiteral("00000902"), QStringLiteral("wav"));
    son(QStringLiteral("00000948"), QStringLiteral("W48"));
    son(QStringLiteral("00000944"), QStringLiteral("w44"));
    son(QStringLiteral("JIN00032"), QStringLiteral("w32"));
    const struct {
        const char* code;
        int menu;
        const char* attendu;
    } cas[] = {
        {"00000901", 2, "0,48000,256,0,0"}, // a house song is always converted to the house format
        {"00000902", 0, "6,48000,16,2,0"},  // a plain wave song on the house menu: 48 kHz
        {"00000902", 2, "3,44100,16,2,0"},  // ... else the menu's wave rate
        {"00000902", 3, "7,32000,16,2,0"},
        {"00000902", -1, "6,48000,16,2,0"},
        {"00000948", 3, "6,48000,16,2,0"},
        {"00000944", 0, "3,44100,16,2,0"},
        {"JIN00032", 1, "7,32000,16,2,0"},
        {"00000999", 1, "6,48000,16,2,0"},  // no record: the menu
        {"PUB00001", 3, "0,48000,256,0,0"}, // advertising: the house format whatever the menu
        {"TMP00001", 2, "3,44100,16,2,0"},
        {"TMP00001", -1, "a,b,c,d,e"}, // nothing sets them: the caller's stay
        {"        ", 3, "7,32000,16,2,0"},
    };
    for (const auto& c : cas) {
        typeSon(c.menu);
        QString p[5] = {"a", "b", "c", "d", "e"};
        ParametresConversion(QLatin1String(c.code), p[0], p[1], p[2], p[3], p[4]);
        EXPECT_EQ(QStringList(std::begin(p), std::end(p)).join(','), QLatin1String(c.attendu))
            << c.code << " menu " << c.menu;
    }
    EXPECT_TRUE(vl::core::reportedErrors().isEmpty()) << vl::core::reportedErrors().join('\n').toStdString();
}

TEST_F(DecisionConversion, TheCommandLineIsWrittenExactlyForEachFormatAndEffect)
{
    const QString debut =
        QStringLiteral(R"(/usr/bin/ffmpeg -infile="C:\Sons\a.wav" -outfile="C:\Sons\ABC00012.mp2" )"
                       R"(-errorfile="C:\Velmora\Log\ABC00012_Err_Convert.Log")");
    EXPECT_EQ(FichierErreurConvert(QStringLiteral("D:\\Ailleurs\\ABC00012.mp2")),
              QStringLiteral("C:\\Velmora\\Log\\ABC00012_Err_Convert.Log"));
    ReglagesEffets aucun;
    ReglagesEffets deux;
    deux.CoupeActive = true;
    deux.CoupeFin = true;
    deux.NormalisationActive = true;
    deux.ValeurDesiree = -1;
    ReglagesEffets fixe;
    fixe.NormalisationActive = true;
    fixe.NatureNormalisation = 3;
    fixe.ValeurFixe = 6;
    fixe.ValeurMax = QStringLiteral("12");
    ReglagesEffets coupe;
    coupe.CoupeActive = true;
    coupe.CoupeDebut = true;
    coupe.CoupeFin = true;
    coupe.SilenceDigital = false;
    coupe.SeuildB = QStringLiteral("-40");
    coupe.SeuilDuree = QStringLiteral("250");
    const struct {
        ParametresSon p;
        const ReglagesEffets* effets;
        const char* suite;
    } cas[] = {
        {{"0", "48000", "256", "0", "0"}, &aucun, R"( -convert_to="mp2" -s="48000" -b="256" -c="2")"},
        {{"1", "44100", "192", "1", "0"}, &aucun, R"( -convert_to="mp2" -s="44100" -b="192" -c="1")"},
        {{"2", "44100", "192", "0", "3"},
         &aucun,
         R"x( -convert_to="mp3 (Lame)" -s="44100" -b="192" -c="2")x"},
        {{"6", "48000", "16", "2", "0"},
         &aucun,
         R"( -convert_to="wave" -compression="PCM" -bits="16" -freq="48000")"},
        {{"3", "44100", "16", "2", "0"},
         &aucun,
         R"( -convert_to="wave" -compression="PCM" -bits="16" -freq="44100")"},
        {{"7", "32000", "16", "2", "0"},
         &aucun,
         R"( -convert_to="wave" -compression="PCM" -bits="16" -freq="32000")"},
        {{"4", "44100", "16", "0", "0"},
         &aucun,
         R"( -convert_to="Aiff" -bits="16" -freq="44100" -channels="2")"},
        {{"5", "44100", "128", "2", "0"}, &aucun, R"( -convert_to="Ogg Vorbis" -q="0.4" -b="128" --managed)"},
        {{"5", "44100", "100", "2", "0"}, &aucun, R"( -convert_to="Ogg Vorbis" -b="100" --managed)"},
        {{"9", "48000", "256", "0", "0"}, &aucun, " "},
        {{"0", "48000", "256", "0", "0"},
         &deux,
         R"( -dspeffect1="Trim Silence= -nobegin -digsilence -dbsilence={qt}-50{qt} -threshold={qt}100{qt}")"
         R"( -dspeffect2="Volume Normalize= -mode={qt}peak{qt} -maxamp={qt}8{qt} -desiredb={qt}-1{qt})"
         R"( -adapt_wnd={qt}6000{qt} -fixed={qt}0{qt}" -convert_to="mp2" -s="48000" -b="256" -c="2")"},
        {{"6", "48000", "16", "2", "0"},
         &fixe,
         R"( -dspeffect1="Volume Normalize= -mode={qt}fixed{qt} -maxamp={qt}12{qt} -desiredb={qt}0{qt})"
         R"( -adapt_wnd={qt}6000{qt} -fixed={qt}6{qt}" -convert_to="wave" -compression="PCM" -bits="16")"
         R"( -freq="48000")"},
        {{"0", "48000", "256", "0", "0"},
         &coupe,
         R"( -dspeffect1="Trim Silence= -dbsilence={qt}-40{qt} -threshold={qt}250{qt}" -convert_to="mp2")"
         R"( -s="48000" -b="256" -c="2")"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LigneDeCommandeConvertisseur(
                      QStringLiteral("/usr/bin/ffmpeg"), QStringLiteral("C:\\Sons\\a.wav"),
                      QStringLiteral("C:\\Sons\\ABC00012.mp2"),
                      QStringLiteral("C:\\Velmora\\Log\\ABC00012_Err_Convert.Log"), c.p, *c.effets)
                      .Ligne,
                  debut + QLatin1String(c.suite))
            << c.p[0].toStdString() << " " << c.suite;
}

// Typed effect values become numbers within their ranges; anything else is refused with
// the reason, so that nothing typed reaches the converter as an argument of its own.
TEST_F(DecisionConversion, TypedEffectValuesAreNumbersWithinTheirRanges)
{
    const struct {
        const char* seuil;
        const char* duree;
        const char* maximum;
        bool accepte;
    } cas[] = {
        {"-50", "100", "8", true},    {" -42,5 ", "0", "0", true},
        {"-5O", "100", "8", false},   {"-50\" -af volume=90", "100", "8", false},
        {"-50", "100ms", "8", false}, {"-50", "100", "{qt} -y", false},
        {"10", "100", "8", false},    {"-50", "-1", "8", false},
        {"-50", "100", "41", false},  {"", "100", "8", false},
    };
    for (const auto& c : cas) {
        ReglagesEffets r;
        r.CoupeActive = true;
        r.NormalisationActive = true;
        r.SeuildB = QLatin1String(c.seuil);
        r.SeuilDuree = QLatin1String(c.duree);
        r.ValeurMax = QLatin1String(c.maximum);
        QString refus;
        const auto effets = EffetsValides(r, refus);
        EXPECT_EQ(effets.has_value(), c.accepte) << c.seuil << " " << c.duree << " " << c.maximum;
        EXPECT_EQ(refus.isEmpty(), c.accepte) << refus.toStdString();
    }
    // Inactive effects are not read at all.
    ReglagesEffets r;
    r.SeuildB = QStringLiteral("abc");
    QString refus;
    EXPECT_TRUE(EffetsValides(r, refus).has_value());
}

} // namespace

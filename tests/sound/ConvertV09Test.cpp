// The scripting converter's back-end against a scripted converter component: the registry
// values it writes per format, the calls it makes and their order, the encoder it picks,
// the file it hands back to the driver, and its error paths.
#include "ConvertSupport.h"

#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Systeme_Info.h"
#include "platform/error/VbError.h"
#include "platform/registry/Registry.h"
#include "sound/conversion/Lib_Convert_V09.h"

using namespace vl::sound;

namespace {

// What the scripted component saw and how it answers.
struct Script {
    QStringList appels;
    QStringList registre;
    bool cleOuverte = true;
    QStringList encodeurs{QStringLiteral("FLAC"),       QStringLiteral("Mp2 (MPEG Layer 2)"),
                          QStringLiteral("Mp3 (Lame)"), QStringLiteral("Wave"),
                          QStringLiteral("Aiff"),       QStringLiteral("Ogg Vorbis")};
    QStringList erreurs;
    int32_t erreurAuChargement = 0; // thrown by AddFromFile
    bool convertitPendantConversion = false;
};

class ConvertisseurFaux final : public ConvertisseurScript {
public:
    explicit ConvertisseurFaux(Script& s) : s_(s) {}
    void setVolumeNormalize(bool v) override { note(QStringLiteral("VolumeNormalize=") + oui(v)); }
    void setPreserveTags(bool v) override { note(QStringLiteral("PreserveTags=") + oui(v)); }
    void setDeleteSourceFiles(bool v) override { note(QStringLiteral("DeleteSourceFiles=") + oui(v)); }
    void setConvertToFolder(bool v) override { note(QStringLiteral("ConvertToFolder=") + oui(v)); }
    void setToFolder(const QString& d) override
    {
        dossier_ = d;
        note(QStringLiteral("ToFolder=") + d);
    }
    void AddFromFile(QString& f) override
    {
        if (s_.erreurAuChargement)
            throw vl::VbError(s_.erreurAuChargement, QStringLiteral("Automation error"));
        source_ = f;
        note(QStringLiteral("AddFromFile=") + f);
    }
    QString GetCompressions(int16_t& i) override
    {
        return i < s_.encodeurs.size() ? s_.encodeurs[i] : QString();
    }
    // Writes the source's bytes under its name with the encoder's extension in the folder.
    void GoConversion(QString& e, bool, bool, bool, bool) override
    {
        note(QStringLiteral("GoConversion=") + e);
        s_.convertitPendantConversion = PbBConvertEnCours;
        const QString ext = e.startsWith(QLatin1String("Mp2"))    ? QStringLiteral(".mp2")
                            : e.startsWith(QLatin1String("Mp3"))  ? QStringLiteral(".mp3")
                            : e.startsWith(QLatin1String("Wave")) ? QStringLiteral(".wav")
                            : e.startsWith(QLatin1String("Ogg"))  ? QStringLiteral(".ogg")
                                                                  : QStringLiteral(".aif");
        vl::core::EclateRepFicExt(source_);
        const QString sortie = dossier_ + vl::core::PbRepFicExt.Fic + ext;
        QFile::copy(vl::paths::toHost(source_), vl::paths::toHost(sortie));
    }
    bool WasConvError() override { return !s_.erreurs.isEmpty(); }
    void GetConversionError(int16_t& i, QString& t) override
    {
        t = i < s_.erreurs.size() ? s_.erreurs[i] : QStringLiteral("  ");
    }

private:
    static QString oui(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    void note(const QString& t) { s_.appels << t; }
    Script& s_;
    QString dossier_;
    QString source_;
};

class Mp3Faux final : public Mp3SettingsScript {
public:
    explicit Mp3Faux(Script& s) : s_(s) {}
    void Set(int32_t& b, int32_t& f, int32_t& c, int32_t& e) override
    {
        s_.appels << QStringLiteral("mp3Settings.Set=%1,%2,%3,%4").arg(b).arg(f).arg(c).arg(e);
    }

private:
    Script& s_;
};

class ComposantFaux final : public ComposantConvertisseurScript {
public:
    explicit ComposantFaux(Script& s) : s_(s) {}
    std::unique_ptr<ConvertisseurScript> creerConvertisseur() override
    {
        return std::make_unique<ConvertisseurFaux>(s_);
    }
    std::unique_ptr<Mp3SettingsScript> creerMp3Settings() override { return std::make_unique<Mp3Faux>(s_); }
    bool ouvrirCle() override { return s_.cleOuverte; }
    void ecrireTexte(const QString& n, const QString& v) override { s_.registre << n + QLatin1Char('=') + v; }
    void ecrireNombre(const QString& n, int32_t v) override
    {
        s_.registre << n + QLatin1Char('=') + QString::number(v);
    }

private:
    Script& s_;
};

class ConvertisseurV09 : public vl::test::Conversion {
protected:
    void SetUp() override
    {
        Conversion::SetUp();
        composantConvertisseurScript() = [this] { return std::make_unique<ComposantFaux>(script_); };
        ecrire(QStringLiteral("C:\\Sons\\In\\ABC.wav"), QByteArray("RIFF des octets de son"));
    }
    // The workstation has the scripting converter and no command-line one.
    void installe()
    {
        chemin_ = std::make_unique<Chemin>(vide_.path());
        vl::registry::seed::setString(vl::registry::Root::LocalMachine,
                                      QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App "
                                                     "Paths\\MusicConverter.exe"),
                                      QStringLiteral("Path"), QStringLiteral("C:\\Programmes\\dBpowerAMP\\"));
        ecrire(QStringLiteral("C:\\Programmes\\dBpowerAMP\\MusicConverter.exe"), QByteArray("MZ"));
    }
    bool convertir(const QString& code, QString& cible)
    {
        return ConvertSonV09(QStringLiteral("C:\\Sons\\In\\ABC.wav"), cible, code, QStringLiteral("44100"),
                             QStringLiteral("192"), QStringLiteral("2"), QStringLiteral("3"));
    }
    Script script_;
    QTemporaryDir vide_;
    std::unique_ptr<Chemin> chemin_;
};

TEST_F(ConvertisseurV09, TheDriverMovesTheConvertersFileOntoTheTarget)
{
    installe();
    bool ligne = true;
    QString programme;
    ASSERT_TRUE(ConvertSonDetermineVersion(ligne, programme, false));
    EXPECT_FALSE(ligne);
    EXPECT_EQ(programme, QStringLiteral("C:\\Programmes\\dBpowerAMP\\MusicConverter.exe"));

    ecrire(QStringLiteral("C:\\Sons\\Out\\X.w48"), QByteArray("ancien"));
    ASSERT_TRUE(ConvertSon(QStringLiteral("C:\\Sons\\In\\ABC.wav"), QStringLiteral("C:\\Sons\\Out\\X.w48"),
                           QStringLiteral("6"), QStringLiteral("48000"), QStringLiteral("16"),
                           QStringLiteral("2"), QStringLiteral("0"), true))
        << PbSConvertErreur.toStdString();
    EXPECT_EQ(octets(QStringLiteral("C:\\Sons\\Out\\X.w48")), QByteArray("RIFF des octets de son"));
    EXPECT_FALSE(QFileInfo::exists(hote(QStringLiteral("C:\\Sons\\Out\\ABC.wav"))));
    EXPECT_EQ(script_.registre,
              (QStringList{QStringLiteral("dMCLastCodec=Wave"), QStringLiteral("DMCWaveBits=16"),
                           QStringLiteral("DMCWaveChannels=2"), QStringLiteral("DMCWaveFreq=48000")}));
    EXPECT_EQ(script_.appels,
              (QStringList{QStringLiteral("VolumeNormalize=false"), QStringLiteral("PreserveTags=false"),
                           QStringLiteral("DeleteSourceFiles=false"), QStringLiteral("ConvertToFolder=true"),
                           QStringLiteral("ToFolder=C:\\Sons\\Out\\"),
                           QStringLiteral("AddFromFile=C:\\Sons\\In\\ABC.wav"),
                           QStringLiteral("GoConversion=Wave")}));
    EXPECT_TRUE(script_.convertitPendantConversion);
    EXPECT_FALSE(PbBConvertEnCours);
    EXPECT_TRUE(aLaTrace(QStringLiteral("Convert: Created Temp File: C:\\Sons\\Out\\ABC.wav")));

    // An encoder list whose MPEG encoder does not begin with its key word converts nothing:
    // the driver then finds no file and says so, the old target staying.
    script_.encodeurs = {QStringLiteral("Lame Mp2"), QStringLiteral("Wave")};
    EXPECT_FALSE(ConvertSon(QStringLiteral("C:\\Sons\\In\\ABC.wav"), QStringLiteral("C:\\Sons\\Out\\Y.s48"),
                            QStringLiteral("0"), QStringLiteral("48000"), QStringLiteral("256"),
                            QStringLiteral("0"), QStringLiteral("0"), true));
    EXPECT_EQ(PbSConvertErreur,
              QStringLiteral("Impossible de trouver le fichier temporaire: C:\\Sons\\Out\\ABC.mp2 "
                             "|Fichier Cible: C:\\Sons\\Out\\Y.s48"));
    EXPECT_FALSE(script_.appels.contains(QStringLiteral("GoConversion=Lame Mp2")));
}

TEST_F(ConvertisseurV09, EachFormatWritesItsSettingsAndPicksItsEncoder)
{
    const struct {
        const char* code;
        const char* registre;
        const char* encodeur;
        const char* cible;
    } cas[] = {
        {"0", "dMCLastCodec=Mp2|DMCMP2BitRate=192|DMCMP2Channels=2|DMCMP2Freq=44100", "Mp2 (MPEG Layer 2)",
         "C:\\Sons\\Out\\ABC.mp2"},
        {"1", "dMCLastCodec=Mp2|DMCMP2BitRate=192|DMCMP2Channels=2|DMCMP2Freq=44100", "Mp2 (MPEG Layer 2)",
         "C:\\Sons\\Out\\ABC.mp2"},
        {"2", "", "Mp3 (Lame)", "C:\\Sons\\Out\\ABC.mp3"},
        {"3", "dMCLastCodec=Wave|DMCWaveBits=192|DMCWaveChannels=2|DMCWaveFreq=44100", "Wave",
         "C:\\Sons\\Out\\ABC.wav"},
        {"4", "dMCLastCodec=Aiff|DMCAIFBits=192|DMCAIFChannels=2|DMCAIFSampleRate=44100", "Aiff",
         "C:\\Sons\\Out\\ABC.aif"},
        {"5", "dMCLastCodec=Ogg Vorbis|DMCOggBitRate=192|DMCOggChannels=2|DMCOggEncoding=3|DMCOggFreq=44100",
         "Ogg Vorbis", "C:\\Sons\\Out\\ABC.ogg"},
    };
    for (const auto& c : cas) {
        script_ = Script{};
        vl::core::ListeLogTemp().clear();
        QString cible = QStringLiteral("C:\\Sons\\Out\\T.x");
        EXPECT_TRUE(convertir(QLatin1String(c.code), cible)) << c.code;
        EXPECT_EQ(cible, QLatin1String(c.cible)) << c.code;
        EXPECT_EQ(script_.registre.join(QLatin1Char('|')), QLatin1String(c.registre)) << c.code;
        EXPECT_EQ(script_.appels.last(), QStringLiteral("GoConversion=") + QLatin1String(c.encodeur))
            << c.code;
        EXPECT_EQ(script_.appels.contains(QStringLiteral("mp3Settings.Set=192,44100,2,3")), c.code[0] == '2')
            << c.code;
        // Only the MPEG order lists the converter's encoders in the trace.
        EXPECT_EQ(aLaTrace(QStringLiteral("Convert: CODEC: FLAC")), c.code[0] == '0' || c.code[0] == '1')
            << c.code;
    }
    // An unknown code makes no object and converts nothing.
    script_ = Script{};
    QString cible = QStringLiteral("C:\\Sons\\Out\\T.x");
    EXPECT_FALSE(convertir(QStringLiteral("9"), cible));
    EXPECT_TRUE(script_.appels.isEmpty());
    EXPECT_EQ(cible, QStringLiteral("C:\\Sons\\Out\\T.x"));
    // A registry key that does not open leaves the converter's own settings; it still converts.
    script_ = Script{};
    script_.cleOuverte = false;
    EXPECT_TRUE(convertir(QStringLiteral("6"), cible));
    EXPECT_TRUE(script_.registre.isEmpty());
    EXPECT_EQ(script_.appels.last(), QStringLiteral("GoConversion=Wave"));
}

TEST_F(ConvertisseurV09, TheConvertersErrorsAndAutomationFailuresEndTheConversion)
{
    // The converter's messages, joined.
    script_.erreurs = {QStringLiteral("Fichier illisible"), QStringLiteral("Encodeur absent")};
    PbSConvertErreur = QStringLiteral("raison d'avant");
    QString cible = QStringLiteral("C:\\Sons\\Out\\T.wav");
    EXPECT_FALSE(convertir(QStringLiteral("6"), cible));
    EXPECT_EQ(PbSConvertErreur, QStringLiteral("Fichier illisible |Encodeur absent"));
    EXPECT_TRUE(aLaTrace(QStringLiteral("Err: Convert (V09): Fichier illisible")));
    EXPECT_TRUE(aLaTrace(QStringLiteral("Err: Convert (V09): Encodeur absent")));

    // A converter that went away: the user is told, nothing more is asked of it.
    script_ = Script{};
    script_.erreurAuChargement = kRpcDeconnecte;
    user_.expectMsgBox(QStringLiteral("Impossible de répérer la piste sur ce poste."), vl::interaction::vbOK,
                       {}, vl::interaction::vbCritical);
    EXPECT_FALSE(convertir(QStringLiteral("0"), cible));
    EXPECT_EQ(script_.appels.filter(QStringLiteral("GoConversion")), QStringList());
    EXPECT_TRUE(aLaTrace(QStringLiteral("Err: Impossible de répérer la piste sur ce poste |Sub: "
                                        "Lib_Convert:ConvertSonV09:")));
}

// A target folder that does not exist is made, and a folder is looked at once per run.
TEST_F(ConvertisseurV09, AMissingTargetFolderIsMadeOnce)
{
    QString cible = QStringLiteral("C:\\Sons\\Neuf\\T.wav");
    EXPECT_TRUE(convertir(QStringLiteral("6"), cible));
    EXPECT_TRUE(QFileInfo(hote(QStringLiteral("C:\\Sons\\Neuf"))).isDir());
    EXPECT_EQ(cible, QStringLiteral("C:\\Sons\\Neuf\\ABC.wav"));
    cible = QStringLiteral("c:\\sons\\NEUF\\U.wav");
    EXPECT_TRUE(convertir(QStringLiteral("6"), cible));
    EXPECT_EQ(libConvertState.DossiersCiblesVerifies, QStringLiteral("C:\\Sons\\Neuf\\,"));
}

// On this platform the scripting component is not installed: the user is asked to install it.
using ComposantDuPoste = vl::test::Conversion;

TEST_F(ComposantDuPoste, AScriptingConverterWithoutItsComponentAsksToInstallIt)
{
    user_.expectMsgBox(QStringLiteral("Erreur Automation: Veuillez-(ré)installer Music Converter."),
                       vl::interaction::vbOK, {}, vl::interaction::vbCritical);
    QString cible = QStringLiteral("C:\\Sons\\Out\\T.wav");
    PbSConvertErreur = QStringLiteral("avant");
    EXPECT_FALSE(ConvertSonV09(QStringLiteral("C:\\Sons\\In\\ABC.wav"), cible, QStringLiteral("6"),
                               QStringLiteral("48000"), QStringLiteral("16"), QStringLiteral("2"),
                               QStringLiteral("0")));
}

} // namespace

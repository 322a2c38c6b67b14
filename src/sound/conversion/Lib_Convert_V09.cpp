#include "sound/conversion/Lib_Convert_V09.h"

#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/Frm_Main.h"
#include "platform/converter/Arguments.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/reset/ResetRegistry.h"
#include "sound/conversion/Lib_Convert.h"

namespace vl::sound {

using namespace vl::core;

namespace {

constexpr Module kConvert{"Lib_Convert"};

// This platform has no such component: creating its objects fails as a component that is
// not installed fails, and its registry key is never there.
class ComposantAbsent final : public ComposantConvertisseurScript {
public:
    std::unique_ptr<ConvertisseurScript> creerConvertisseur() override { absent(); }
    std::unique_ptr<Mp3SettingsScript> creerMp3Settings() override { absent(); }
    bool ouvrirCle() override { return false; }
    void ecrireTexte(const QString&, const QString&) override {}
    void ecrireNombre(const QString&, int32_t) override {}

private:
    [[noreturn]] static void absent()
    {
        throw vl::VbError(kModuleIntrouvable, QStringLiteral("The specified module could not be found."));
    }
};

std::unique_ptr<ComposantConvertisseurScript> composantDuPoste()
{
    return std::make_unique<ComposantAbsent>();
}

const vl::reset::Registration kReset("Lib_Convert_V09", vl::reset::Stage::Services,
                                     [] { composantConvertisseurScript() = composantDuPoste; });

int32_t entier(const QString& texte)
{
    return vl::converter::Parameters::fromTexts(texte, {}, {}, {}, {}).formatCode;
}

struct Encodeur {
    const char* motCle;
    bool auDebut;
    const char* extension;
};

std::optional<Encodeur> encodeurDuCode(int32_t code)
{
    switch (code) {
    case 0:
    case 1:
        return Encodeur{"Mp2", true, ".mp2"};
    case 2:
        return Encodeur{"Mp3", false, ".mp3"};
    case 3:
    case 6:
    case 7:
        return Encodeur{"Wave", false, ".wav"};
    case 4:
        return Encodeur{"Aiff", false, ".aif"};
    case 5:
        return Encodeur{"Ogg", false, ".ogg"};
    default:
        return std::nullopt;
    }
}

void messageAutomation(const QString& texte)
{
    vl::interaction::current().msgBox(texte, vl::interaction::vbCritical,
                                      vl::mainwindow::Frm_Main::instance().Caption());
}

} // namespace

std::function<std::unique_ptr<ComposantConvertisseurScript>()>& composantConvertisseurScript()
{
    static std::function<std::unique_ptr<ComposantConvertisseurScript>()> f = composantDuPoste;
    return f;
}

bool ConvertSonV09(const QString& Source, QString& Cible, const QString& Param1, const QString& Param2,
                   const QString& Param3, const QString& Param4, const QString& Param5)
{
    const Identity id = kConvert("ConvertSonV09");
    bool resultat = false;
    std::unique_ptr<ComposantConvertisseurScript> composant;
    std::unique_ptr<ConvertisseurScript> convertisseur;
    std::unique_ptr<Mp3SettingsScript> mp3;
    // The converter reads the house format where it lies: no copy is made beside the source.
    EclateRepFicExt(Source);
    const StructureRepFicExt source = PbRepFicExt;
    EclateRepFicExt(Cible);
    const StructureRepFicExt cible = PbRepFicExt;
    const QString sortie = cible.Rep + source.Fic;
    const int32_t code = entier(Param1);
    const std::optional<Encodeur> encodeur = encodeurDuCode(code);

    // Each step on its own: an automation failure ends the conversion as its kind says, any
    // other failure is reported and the next step goes on.
    bool fini = false;
    const auto etape = [&](auto&& f) {
        if (fini)
            return;
        try {
            f();
        } catch (const vl::VbError& e) {
            if (e.number() == kRpcDeconnecte) {
                TraceLog(-1, -1, -1,
                         QStringLiteral("Err: Impossible de répérer la piste sur ce poste |Sub: Lib_Convert:"
                                        "ConvertSonV09:") +
                             QString::number(e.line()));
                messageAutomation(QStringLiteral("Impossible de répérer la piste sur ce poste."));
                fini = true;
            } else if (e.number() == kModuleIntrouvable) {
                messageAutomation(
                    QStringLiteral("Erreur Automation: Veuillez-(ré)installer Music Converter."));
                fini = true;
            } else {
                trapCurrent(id);
                fini = e.number() == 75;
            }
        } catch (...) {
            trapCurrent(id);
        }
    };

    etape([&] {
        const QString dossiers = libConvertState.DossiersCiblesVerifies;
        if (!dossiers.contains(cible.Rep + QLatin1Char(','), Qt::CaseInsensitive)) {
            if (!FolderFound(cible.Rep, false))
                VerificationEtCreationRepertoire(cible.Rep, true);
            libConvertState.DossiersCiblesVerifies += cible.Rep + QLatin1Char(',');
        }
    });
    if (!encodeur)
        return false;
    etape([&] { composant = composantConvertisseurScript()(); });
    if (!composant)
        return false;
    etape([&] {
        int32_t frequence = entier(Param2);
        int32_t debit = entier(Param3);
        int32_t canaux = entier(Param4);
        int32_t extra = entier(Param5);
        if (code == 2) {
            mp3 = composant->creerMp3Settings();
            mp3->Set(debit, frequence, canaux, extra);
            return;
        }
        if (!composant->ouvrirCle())
            return;
        struct Valeur {
            const char* nom;
            int32_t valeur;
        };
        std::vector<Valeur> valeurs;
        QString codec;
        if (code == 0 || code == 1) {
            codec = QStringLiteral("Mp2");
            valeurs = {{"DMCMP2BitRate", debit}, {"DMCMP2Channels", canaux}, {"DMCMP2Freq", frequence}};
        } else if (code == 4) {
            codec = QStringLiteral("Aiff");
            valeurs = {{"DMCAIFBits", debit}, {"DMCAIFChannels", canaux}, {"DMCAIFSampleRate", frequence}};
        } else if (code == 5) {
            codec = QStringLiteral("Ogg Vorbis");
            valeurs = {{"DMCOggBitRate", debit},
                       {"DMCOggChannels", canaux},
                       {"DMCOggEncoding", extra},
                       {"DMCOggFreq", frequence}};
        } else {
            codec = QStringLiteral("Wave");
            valeurs = {{"DMCWaveBits", debit}, {"DMCWaveChannels", canaux}, {"DMCWaveFreq", frequence}};
        }
        composant->ecrireTexte(QStringLiteral("dMCLastCodec"), codec);
        for (const Valeur& v : valeurs)
            composant->ecrireNombre(QLatin1String(v.nom), v.valeur);
    });
    etape([&] {
        convertisseur = composant->creerConvertisseur();
        convertisseur->setVolumeNormalize(false);
        convertisseur->setPreserveTags(false);
        convertisseur->setDeleteSourceFiles(false);
        convertisseur->setConvertToFolder(true);
        convertisseur->setToFolder(CheckRep(cible.Rep));
        QString fichier = Source;
        convertisseur->AddFromFile(fichier);
    });
    etape([&] {
        if (!convertisseur)
            return;
        if (code == 0 || code == 1)
            for (int16_t i = 0;; ++i) {
                const QString nom = convertisseur->GetCompressions(i);
                if (nom.isEmpty())
                    break;
                TraceLog(-1, -1, -1, QStringLiteral("Convert: CODEC: ") + nom);
            }
        const QString motCle = QLatin1String(encodeur->motCle);
        for (int16_t i = 0;; ++i) {
            QString nom = convertisseur->GetCompressions(i);
            if (nom.isEmpty())
                break;
            const bool convient = encodeur->auDebut ? nom.startsWith(motCle, Qt::CaseInsensitive)
                                                    : nom.contains(motCle, Qt::CaseInsensitive);
            if (convient) {
                convertisseur->GoConversion(nom, true, true, true, true);
                break;
            }
        }
    });
    etape([&] {
        Cible = sortie + QLatin1String(encodeur->extension);
        PbSConvertErreur.clear();
    });
    etape([&] {
        if (!convertisseur)
            return;
        if (!convertisseur->WasConvError()) {
            resultat = true;
            return;
        }
        QStringList messages;
        for (int16_t i = 0;; ++i) {
            QString texte;
            convertisseur->GetConversionError(i, texte);
            if (texte.trimmed().isEmpty())
                break;
            TraceLog(-1, -1, -1, QStringLiteral("Err: Convert (V09): ") + texte);
            messages << texte;
        }
        PbSConvertErreur = messages.join(QStringLiteral(" |"));
    });
    return resultat;
}

} // namespace vl::sound

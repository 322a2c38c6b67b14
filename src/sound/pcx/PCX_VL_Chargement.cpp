#include "sound/pcx/PCX_VL_Chargement.h"

#include "core/Edition.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/Lib_Systeme_Info.h"
#include "core/Lib_Systeme_Settings.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PCX_VL_Materiel.h"
#include "sound/pcx/PcxTl_QZ.h"
#include "sound/preecoute/Lib_PreEcoute.h"

namespace vl::sound {

namespace {

// Whether InitTools already ran in this run, whatever it gave.
struct PCXChargementState {
    bool DejaInitialise = false;
};
PCXChargementState etat;
const vl::reset::Registration kReset("PCX_VL:Chargement", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(etat); });

constexpr vl::core::Module kPCXVL{"Lib_PCX_VL"};
const QString kLigneEgal(31, QLatin1Char('='));

void ligne(const QString& Texte)
{
    vl::core::TraceLog(-1, -1, -1, Texte, false, true, {}, true);
}

void titre(const QString& Texte)
{
    vl::core::TraceLogEncadre(-1, -1, -1, Texte, QStringLiteral("="), false);
}

QString genreVersion(int16_t Genre)
{
    switch (Genre) {
    case 0:
        return QStringLiteral(" |Official version");
    case 1:
        return QStringLiteral(" |Beta version");
    case 2:
        return QStringLiteral(" |Alpha version");
    default:
        return QStringLiteral(" |Unknow version: %1").arg(Genre);
    }
}

// A version is major + minor / 100, kept in single precision: 5 and 90 give 5.9.
float version(int16_t Majeure, int16_t Mineure)
{
    return static_cast<float>(static_cast<double>(Majeure) + static_cast<double>(Mineure) / 100.0);
}

} // namespace

void InitTools()
{
    using vl::core::guard;
    const vl::core::Identity id = kPCXVL("InitTools");
    if (etat.DejaInitialise)
        return;
    // Each step is guarded on its own; a step that cannot go on ends the sequence.
    bool suite = true;
    QString chemin;
    guard(id, [&] {
        chemin = vl::core::CheckRep(vl::core::GetWinSysDir(), QStringLiteral("\\")) +
                 QString::fromLatin1(vl::pcx::kLibraryFile);
        // A workstation without a board has no library: that is the normal case, not an error.
        if (!vl::core::File_Exist(chemin, QStringLiteral("Lib_PCX_VL:InitTools"), false)) {
            PbBPCXToolsActif = false;
            suite = false;
        }
    });
    if (suite)
        guard(id, [&] {
            PbLHandlePCXTools = pcxTools().LoadLibraryA(vl::text::toCp1252(chemin));
            if (PbLHandlePCXTools == 0) {
                ligne(QStringLiteral("Unable to LoadLibrary ") + chemin);
                suite = false;
            }
        });
    if (suite)
        guard(id, [&] {
            const auto fenetre = static_cast<int32_t>(HandleFenetrePrincipale());
            const QByteArray programme = vl::text::toCp1252(vl::programName().toUpper());
            PbLRetourPCX = pcxTools().TOOLRegister(fenetre, programme, 0, 0);
            if (PbLRetourPCX == 0) {
                // An earlier registration of this program may still hold: drop it and retry once.
                pcxTools().TOOLUnregister();
                PbLRetourPCX = pcxTools().TOOLRegister(fenetre, programme, 0, 0);
            }
            if (PbLRetourPCX == 0) {
                // A library that is there but refuses the program leaves the boards unused:
                // the station must be able to read why. The reporter fetches the library's
                // code, which stays in PbLRetourPCX as the result of the attempt.
                int16_t resultat = 0;
                bool incident = true;
                GestionErreurPCXTools(-1, -1, QStringLiteral("Lib_PCX_VL:InitTools"),
                                      QStringLiteral("TOOLRegister"), true, resultat, incident);
                PbLRetourPCX = PbLErreurPCX;
                PbBPCXToolsActif = false;
                suite = false;
            }
        });
    if (suite) {
        PbBPCXToolsActif = true;
        guard(id, [&] { titre(QStringLiteral("PCXTools Software configuration")); });
        guard(id, [&] { PCXSoftwareConfig(); });
        guard(id, [&] { titre(QStringLiteral("PCXTools Hardware configuration")); });
        guard(id, [&] { PCXHardwareConfig(); });
        guard(id, [&] { ligne(kLigneEgal); });
    }
    etat.DejaInitialise = true;
}

void PCXSoftwareConfig()
{
    vl::core::guard(kPCXVL("PCXSoftwareConfig"), [&] {
        int16_t dMajeure = 0, dMineure = 0, dGenre = 0, tMajeure = 0, tMineure = 0, tGenre = 0;
        PbLRetourPCX = pcxTools().TOOLGetVersions(dMajeure, dMineure, dGenre, tMajeure, tMineure, tGenre);
        if (PbLRetourPCX == 0) {
            PbSngVersionDriver = 0.0f;
            PbSngVersionTools = 0.0f;
            // The layer stays usable without the versions; the report says why they are missing.
            int16_t resultat = 0;
            bool incident = false;
            GestionErreurPCXTools(-1, -1, QStringLiteral("Lib_PCX_VL:PCXSoftwareConfig"),
                                  QStringLiteral("TOOLGetVersions"), true, resultat, incident);
            return;
        }
        PbSngVersionDriver = version(dMajeure, dMineure);
        PbSngVersionTools = version(tMajeure, tMineure);
        ligne(QStringLiteral("PCX Driver Version: ") + TexteSimple(PbSngVersionDriver) +
              genreVersion(dGenre));
        ligne(QStringLiteral("PCX Tools  Version: ") + TexteSimple(PbSngVersionTools) + genreVersion(tGenre));
    });
}

void InitGeneralPCXTools()
{
    vl::core::guard(vl::core::Identity(QStringLiteral("FrmSetup:InitGeneralPCXTools")), [&] {
        const QString fichier =
            vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
        const QString cle = QStringLiteral("Pipe_") + vl::core::N2S(PbINoSortie, 2, 0, QStringLiteral("0")) +
                            QStringLiteral("_Nature");
        const QString nature =
            vl::core::LectureIni(fichier, QStringLiteral("General_Out"), cle, QStringLiteral("1"));
        if (nature.trimmed().toInt() == kNaturePCX)
            InitTools();
    });
}

} // namespace vl::sound

#include "core/Lib_Public_Config.h"

#include "core/Edition.h"
#include "core/Globals.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/Lib_Systeme_Info.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/OutilsSysteme.h"
#include "platform/interaction/Interaction.h"

namespace vl::core {

namespace {

const QString kWin = QStringLiteral("Brenmark");

QString deux(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
QString trois(int n)
{
    return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

bool estGenerationRecente()
{
    return PbLVersionWindows >= 6 && PbLVersionWindows <= 11;
}

struct Nature {
    const char* prefixe;
    const char* section;
};

// The legacy natures in the order they are migrated.
constexpr Nature kNatures[] = {
    {"000_", "Dossiers_Sons_Mus"}, {"JIN_", "Dossiers_Sons_Jin"}, {"LIN_", "Dossiers_Sons_Lin"},
    {"RUB_", "Dossiers_Sons_Rub"}, {"INF_", "Dossiers_Sons_Inf"}, {"EMI_", "Dossiers_Sons_Tmp"},
    {"ANN_", "Dossiers_Sons_Tmp"}, {"CHR_", "Dossiers_Sons_Tmp"}, {"SPE_", "Dossiers_Sons_Tmp"},
    {"PUB_", "Dossiers_Sons_Pub"}, {"PRE_", "Dossiers_Sons_Pre"}, {"TMP_", "Dossiers_Sons_Tmp"},
};
// The sound edition knows eight natures only.
constexpr int kNaturesSon[] = {0, 1, 2, 3, 4, 9, 10, 11};

void migrer(const QString& fichierSite)
{
    const QString winIni = CheckRep(GetWinDir()) + QStringLiteral("Win.ini");
    const QString defaut = PbSDossierProgramme + QStringLiteral("Config\\");
    QString dossierConfig;
    if (LectureIni(winIni, kWin, QStringLiteral("UNC_Actif"), QStringLiteral("0FF")) == QLatin1String("ON"))
        dossierConfig = LectureIni(winIni, kWin, QStringLiteral("INI_VELMORA_UNC"), defaut);
    else
        dossierConfig = LectureIni(winIni, kWin, QStringLiteral("INI_VELMORA"), defaut);
    dossierConfig = CheckRep(dossierConfig);

    int nbBases =
        static_cast<int>(vbVal(LectureIni(winIni, kWin, QStringLiteral("Nb_Base"), QStringLiteral("0"))));
    if (nbBases < 1)
        nbBases = 1;

    const QString qzSite = dossierConfig + QStringLiteral("Qz_sys.ini");
    const QString nomRadio = LectureIni(qzSite, QStringLiteral("Div_radio"), QStringLiteral("Nom_Radio"),
                                        QStringLiteral("Nom de la radio"));
    EcritureIni(fichierSite, QStringLiteral("Site"), QStringLiteral("Lib"), nomRadio);
    EcritureIni(fichierSite, QStringLiteral("Site"), QStringLiteral("Actif"), QStringLiteral("1"));
    EcritureIni(fichierSite, QStringLiteral("Site"), QStringLiteral("NbBase"), QString::number(nbBases));
    EcritureIni(fichierSite, QStringLiteral("Site"), QStringLiteral("NoBase"), QStringLiteral("1"));

    struct Rep {
        const char* cleLegacy;
        QString defaut;
        const char* cle;
    };
    const Rep reps[] = {
        {"REPLOG", QStringLiteral("C:\\Quentarel\\"), "Dossier_Log"},
        {"REPLOGPUB", QStringLiteral("C:\\Quentarel\\Pub\\"), "Dossier_Log_Pub"},
        {"REPBLOCNOTES", QStringLiteral("C:\\Brenmark\\Velmora\\Notes\\"), "Dossier_Notes"},
        {"REPLOCAL", PbSDossierProgramme, "Dossier_Local"},
        {"REPPARTAGE", PbSDossierProgramme, "Dossier_Shared"},
        {"REPBTR", QStringLiteral("C:\\BTRieve\\Data\\"), "Dossier_Data"},
        {"REPSAUVEGARDE", QStringLiteral("C:\\BTRieve\\Data\\"), "Dossier_Data_Backup"},
    };

    for (int b = 1; b <= nbBases; ++b) {
        try {
            const QString bb = deux(b);
            const QString bbb = trois(b);
            const QString dossierBase =
                nbBases > 1 ? LectureIni(winIni, kWin, QStringLiteral("Ini_Base_") + bb, QString())
                            : dossierConfig;
            const QString legacy = dossierBase + QStringLiteral("Qz_sys.ini");
            const QString systeme = dossierBase + QStringLiteral("VL3_Systeme.ini");
            const QString section = QStringLiteral("Base_") + bb;

            const int nbStations = static_cast<int>(vbVal(LectureIni(
                legacy, QStringLiteral("Stations"), QStringLiteral("Nb_Max"), QStringLiteral("1"))));
            const QString nomBase =
                nbBases > 1
                    ? LectureIni(winIni, kWin, QStringLiteral("Base_") + bb, QStringLiteral("Base ") + bb)
                    : LectureIni(legacy, QStringLiteral("Div_radio"), QStringLiteral("Nom_Radio"),
                                 QStringLiteral("Nom de la radio"));
            EcritureIni(systeme, section, QStringLiteral("Lib"), nomBase);
            EcritureIni(systeme, section, QStringLiteral("Actif"), QStringLiteral("1"));
            EcritureIni(systeme, section, QStringLiteral("NbStation"), QString::number(nbStations));
            EcritureIni(systeme, section, QStringLiteral("NoStation"), QStringLiteral("1"));
            EcritureIni(fichierSite, section, QStringLiteral("Dossier_Config_Global"), dossierBase);

            for (const Rep& r : reps) {
                const QString cle = QString::fromLatin1(r.cleLegacy);
                const bool unc = LectureIni(legacy, QStringLiteral("UNC_Actif"), cle,
                                            QStringLiteral("0FF")) == QLatin1String("ON");
                const QString v = LectureIni(
                    legacy, unc ? QStringLiteral("Repertoires_UNC") : QStringLiteral("Repertoires"), cle,
                    r.defaut);
                EcritureIni(systeme, section, QString::fromLatin1(r.cle), v);
            }

            for (int s = 1; s <= nbStations; ++s) {
                const QString sectionStation = section + QStringLiteral("_Station_") + deux(s);
                EcritureIni(systeme, sectionStation, QStringLiteral("Lib"),
                            LectureIni(legacy, QStringLiteral("Div_Radio"),
                                       QStringLiteral("Station_") + trois(s),
                                       QStringLiteral("Station ") + deux(s)));
                EcritureIni(systeme, sectionStation, QStringLiteral("Actif"), QStringLiteral("1"));
            }

            auto migrerNature = [&](const Nature& n) {
                for (int i = 0; i <= 9; ++i) {
                    const QString cle = QString::fromLatin1(n.prefixe) + deux(i);
                    const bool unc = LectureIni(legacy, QStringLiteral("UNC_Actif") + bbb, cle,
                                                QStringLiteral("0FF")) == QLatin1String("ON");
                    const QString v = LectureIni(legacy,
                                                 (unc ? QStringLiteral("Repertoire_Station_UNC_")
                                                      : QStringLiteral("Repertoire_Station_")) +
                                                     bbb,
                                                 cle, QString());
                    if (!v.trimmed().isEmpty())
                        EcritureIni(systeme, QString::fromLatin1(n.section), deux(i), v.mid(2));
                }
            };
            if (vl::isSoundEdition()) {
                for (int idx : kNaturesSon)
                    migrerNature(kNatures[idx]);
            } else {
                for (const Nature& n : kNatures)
                    migrerNature(n);
            }
        } catch (const std::exception& e) {
            trapError(e, QStringLiteral("Lib_Public:DetermineDossierConfig"));
        }
    }
}

void avertirStyleClassique(const QString& fichierSite)
{
    QString theme;
    Reg_GetValue(HKEY_CURRENT_USER,
                 QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager"),
                 QStringLiteral("ThemeActive"), theme);
    if (vbVal(theme) != 0)
        return;
    if (LectureIni(fichierSite, QStringLiteral("ThemeWindows"), QStringLiteral("Msg"), QStringLiteral("0")) !=
        QLatin1String("0"))
        return;
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    vl::interaction::current().msgBox(
        QStringLiteral("Le poste utilise le style 'Windows standard'") + crlf2 +
            QStringLiteral(
                "Pour une avoir une interface optimisée, nous vous conseillons d'utiliser un style "
                "'Windows XP'") +
            crlf2 +
            QStringLiteral("Pour faire le changement,  cliquez droit sur le bureau de windows et choisissez "
                           "'Propriétés'"),
        vl::interaction::vbInformation, outils::captionFrmMain());
    EcritureIni(fichierSite, QStringLiteral("ThemeWindows"), QStringLiteral("Msg"), QStringLiteral("1"));
}

} // namespace

QString DetermineDossierConfig()
{
    const QString fichierSite = PbSDossierProgramme + QStringLiteral("Settings\\VL3_Config.ini");
    try {
        if (PbLVersionWindows == 0)
            GetOSDisplayString();
        if (!estGenerationRecente()) {
            VerificationEtCreationRepertoire(PbSDossierProgramme + QStringLiteral("Settings\\"), true);
            if (!File_Exist(fichierSite, QStringLiteral("Lib_Public:DetermineDossierConfig"), false))
                migrer(fichierSite);
            avertirStyleClassique(fichierSite);
        }
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:DetermineDossierConfig"));
    }
    return fichierSite;
}

int16_t DetermineDossierConfig_Bases_Nombre(const QString& FichierSite)
{
    try {
        return static_cast<int16_t>(vbVal(
            LectureIni(FichierSite, QStringLiteral("Site"), QStringLiteral("NbBase"), QStringLiteral("1"))));
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:DetermineDossierConfig_Bases_Nombre"));
    }
    return 0;
}

QString DetermineDossierConfig_Bases_Dossier(const QString& FichierSite, int16_t NoBase, bool BaseDabord)
{
    QString v;
    try {
        const QString section = QStringLiteral("Base_") + deux(NoBase);
        const QString cle = QStringLiteral("Dossier_Config_Global");
        const QString defaut = QStringLiteral("C:\\Brenmark\\Velmora\\Config\\");
        if (BaseDabord) {
            v = LectureIni(FichierSite, section, cle, defaut);
            if (v.trimmed().isEmpty())
                v = LectureIni(FichierSite, QStringLiteral("Site"), cle, QString());
        } else {
            v = LectureIni(FichierSite, QStringLiteral("Site"), cle, QString());
            if (v.trimmed().isEmpty())
                v = LectureIni(FichierSite, section, cle, defaut);
        }
        v = CheckRep(v);
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:DetermineDossierConfig_Bases_Dossier"));
    }
    return v;
}

QString DetermineDossierConfig_Fichier(const QString& FichierSite, int16_t NoBase)
{
    QString v;
    try {
        v = LectureIni(FichierSite, QStringLiteral("Site"), QStringLiteral("Dossier_Config_Global"),
                       QString());
        TraceLog(PbINoBase, -1, -1, QStringLiteral("Dossier_Config_Global: ") + v + QStringLiteral(" /A"));
        if (v.trimmed().isEmpty()) {
            v = CheckRep(LectureIni(FichierSite, QStringLiteral("Base_") + deux(NoBase),
                                    QStringLiteral("Dossier_Config_Global"),
                                    PbSDossierProgramme + QStringLiteral("Config\\")));
            TraceLog(PbINoBase, -1, -1,
                     QStringLiteral("Dossier_Config_Global: ") + v + QStringLiteral(" /B"));
        }
        v = CheckRep(v);
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Public:DetermineDossierConfig_Fichier"));
    }
    return v;
}

} // namespace vl::core

#include "core/Lib_Site.h"

#include "core/Edition.h"
#include "core/FrmSelectBase.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Config.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/Lib_Systeme_Info.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/OutilsSysteme.h"
#include "platform/clock/Clock.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/paths/Paths.h"
#include "platform/process/Termination.h"
#include "platform/reset/ResetRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace vl::core {

LibSiteState libSiteState;

namespace {
const vl::reset::Registration kReset("Lib_Site", vl::reset::Stage::Values, [] { resetSite(); });

const QString kSite = QStringLiteral("Site");
const QString kConfigGlobal = QStringLiteral("Dossier_Config_Global");
const QString kFichierMarqueur = QStringLiteral("ZERE000.bt6");

QString deux(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

struct CacheGIE {
    std::array<bool, 10> lu{};
    std::array<bool, 10> reponse{};
};
CacheGIE& cacheGIE()
{
    static CacheGIE c;
    return c;
}

// Counts beyond the tables are clamped, with one warning line each.
int16_t borner(int16_t n, int16_t max, const QString& quoi, int16_t base)
{
    if (n < 1)
        return 1;
    if (n > max) {
        TraceLog(base, -1, -1, QStringLiteral("Warning: %1 %2 declared, %3 kept").arg(n).arg(quoi).arg(max),
                 false);
        return max;
    }
    return n;
}

void creer(const QString& dossier)
{
    VerificationEtCreationRepertoire(dossier, true);
}

// Ends the program at once: the termination service closes the database files and
// leaves through the event loop.
void finProgramme(const QString& raison)
{
    TraceLog(PbINoBase, -1, -1, QStringLiteral("End of program: ") + raison);
    vl::process::currentTermination().requestTermination(0);
}

QString lireLegacyNotes(const QString& dossierConfig, const QString& defaut)
{
    const QString qz = dossierConfig + QStringLiteral("QZ_SYS.ini");
    const bool unc = LectureIni(qz, QStringLiteral("UNC_Actif"), QStringLiteral("REPBLOCNOTES"),
                                QStringLiteral("0FF")) == QLatin1String("ON");
    return LectureIni(qz, unc ? QStringLiteral("Repertoires_UNC") : QStringLiteral("Repertoires"),
                      QStringLiteral("REPBLOCNOTES"), defaut);
}

} // namespace

void resetSite()
{
    vl::reset::renew(libSiteState);
    cacheGIE() = CacheGIE{};
}

QString DetermineFichierSysteme(int16_t NoBase)
{
    QString f;
    try {
        if (NoBase < 0 || NoBase >= kNbBasesMax)
            vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
        if (PbSDossierConfigBase[static_cast<size_t>(NoBase)].trimmed().isEmpty()) {
            const int16_t copie = NoBase;
            InitGeneralPath(copie);
        }
        f = PbSDossierConfigBase[static_cast<size_t>(NoBase)];
        if (!f.trimmed().isEmpty() && !FolderFound(f, false))
            VerificationEtCreationRepertoire(f, true);
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Site:DetermineFichierSysteme"));
    }
    return f + QStringLiteral("VL3_Systeme.ini");
}

void InitGeneralPath(int16_t Index)
{
    try {
        PbSFichierSite = DetermineDossierConfig();
        int debut = Index;
        int fin = Index;
        if (Index == -1) {
            debut = 0;
            fin = PbINbBaseSite - 1;
            if (fin < 0)
                // Clamped quietly here: the site reading that follows says it once.
                fin = std::clamp(vbValLong(LectureIni(PbSFichierSite, kSite, QStringLiteral("NbBase"),
                                                           QStringLiteral("1"))),
                                 1, kNbBasesMax) -
                      1;
        }
        if (fin >= kNbBasesMax)
            fin = kNbBasesMax - 1;
        for (int b = std::max(debut, 0); b <= fin; ++b) {
            try {
                QString f =
                    DetermineDossierConfig_Bases_Dossier(PbSFichierSite, static_cast<int16_t>(b + 1), true);
                if (!PbSDossierConfigBase[static_cast<size_t>(b)].isEmpty()) {
                    const QString g = CheckRep(LectureIni(PbSFichierSite, kSite, kConfigGlobal, QString()));
                    if (!g.isEmpty())
                        f = g;
                }
                PbSDossierConfigBase[static_cast<size_t>(b)] = f;
                if (!FolderFound(f, false))
                    VerificationEtCreationRepertoire(f, true);
            } catch (const std::exception& e) {
                trapError(e, QStringLiteral("Lib_Site:InitGeneralPath"));
            }
        }
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Site:InitGeneralPath"));
    }
}

void InitGeneralSite(int16_t /*Index*/)
{
    const QString identite = QStringLiteral("Lib_Site:InitGeneralSite");
    guard(identite, [] {
        PbINbBaseSite = borner(static_cast<int16_t>(vbValLong(LectureIni(
                                   PbSFichierSite, kSite, QStringLiteral("NbBase"), QStringLiteral("1")))),
                               kNbBasesMax, QStringLiteral("bases"), -1);
    });

    if (PbINbBaseSite >= 2) {
        bool quitter = false;
        guard(identite, [&] {
            FrmSelectBase& picker = FrmSelectBase::instance();
            picker.Load();
            picker.vider();
            const QString g = CheckRep(LectureIni(PbSFichierSite, kSite, kConfigGlobal, QString()));
            int preselection = -1;
            for (int n = 1; n <= PbINbBaseSite; ++n) {
                const QString f =
                    DetermineDossierConfig_Bases_Dossier(PbSFichierSite, static_cast<int16_t>(n), true);
                if (f.trimmed().isEmpty())
                    continue;
                const QString sys = f + QStringLiteral("VL3_Systeme.ini");
                QString lib =
                    LectureIni(sys, QStringLiteral("Base_") + deux(n), QStringLiteral("Lib"), QString());
                if (lib.trimmed().isEmpty())
                    lib = LectureIni(sys, QStringLiteral("Base_01"), QStringLiteral("Lib"), QString());
                if (lib.trimmed().isEmpty())
                    lib = QStringLiteral("Base ") + deux(n);
                if (preselection < 0 && f == g)
                    preselection = picker.nombreEntrees();
                picker.ajouterBase(lib, static_cast<int16_t>(n - 1));
            }
            picker.selectionner(preselection < 0 ? 0 : preselection);
            AfficherFrmMsg(0, identite);
            picker.Show(vl::ui::vbModal);
            AfficherFrmMsg(-1, identite);
            if (PbINoBase < 0 || PbINoBase >= kNbBasesMax) {
                quitter = true;
                return;
            }
            EcritureIni(PbSFichierSite, kSite, kConfigGlobal,
                        DetermineDossierConfig_Bases_Dossier(PbSFichierSite,
                                                             static_cast<int16_t>(PbINoBase + 1), true));
            EcritureIni(PbSFichierSite, kSite, QStringLiteral("NoBase"), QString::number(PbINoBase + 1));
            if (PbSDossierConfigBase[static_cast<size_t>(PbINoBase)].trimmed().isEmpty())
                PbSDossierConfigBase[static_cast<size_t>(PbINoBase)] = DetermineDossierConfig_Bases_Dossier(
                    PbSFichierSite, static_cast<int16_t>(PbINoBase + 1), true);
            PbSDossierConfigBase[0] = PbSDossierConfigBase[static_cast<size_t>(PbINoBase)];
            PbINbBaseSite = 1;
            PbINoBase = 0;
        });
        if (quitter) {
            finProgramme(QStringLiteral("Base choice refused"));
            return;
        }
    }

    guard(identite, [] {
        if (PbTBase[0].DossierConfig.trimmed().isEmpty())
            PbTBase[0].DossierConfig = DetermineDossierConfig_Fichier(DetermineDossierConfig(), 1);
    });
    guard(identite, [] {
        PbSDossierLocalSite =
            CheckRep(LectureIni(PbSFichierSite, kSite, QStringLiteral("Settings_Local_Folder"),
                                QStringLiteral("C:\\Brenmark\\Velmora\\Settings\\_Local\\")));
        creer(PbSDossierLocalSite);
    });

    for (int b = 0; b < PbINbBaseSite && b < kNbBasesMax; ++b) {
        StructureBase& base = PbTBase[static_cast<size_t>(b)];
        const int16_t nb = static_cast<int16_t>(b);
        QString s;
        guard(identite, [&] { s = DetermineFichierSysteme(nb); });
        const QString nn = deux(b + 1);
        const QString section = QStringLiteral("Base_") + nn;
        auto lire = [&](const QString& sec, const char* cle, const QString& defaut) {
            return LectureIni(s, sec, QString::fromLatin1(cle), defaut);
        };
        auto dossier = [&](const char* cle, const QString& defaut) {
            return CheckRep(lire(section, cle, defaut));
        };
        auto trace = [&](const QString& texte) { TraceLog(nb, -1, -1, texte); };

        guard(identite, [&] {
            base.Lib = lire(section, "Lib", QStringLiteral("Base %1").arg(b + 1));
            base.NbStation =
                borner(static_cast<int16_t>(vbValLong(lire(section, "NbStation", QStringLiteral("1")))),
                       kNbStationsMax, QStringLiteral("stations"), nb);
        });
        guard(identite, [&] {
            base.DossierLog = dossier("Dossier_Log", QStringLiteral("C:\\Quentarel\\"));
            creer(base.DossierLog);
            base.DossierLogHisto =
                base.DossierLog + (vl::isSoundEdition() ? QStringLiteral("Histo_VL3_Library_Sound\\")
                                                        : QStringLiteral("Histo_VL3_Library\\"));
            creer(base.DossierLogHisto);
        });
        guard(identite, [&] {
            base.DossierLogPub = dossier("Dossier_Log_Pub", QStringLiteral("C:\\Quentarel\\Pub\\"));
            creer(base.DossierLogPub);
        });
        guard(identite, [&] {
            base.DossierLocal =
                dossier("Dossier_Local", QStringLiteral("C:\\Brenmark\\Velmora\\Settings\\_Local\\"));
            creer(base.DossierLocal);
            trace(QStringLiteral("Local_Folder: ") + base.DossierLocal);
        });
        guard(identite, [&] {
            base.DossierLocalIni =
                CheckRep(base.DossierLocal + QStringLiteral("Serveur_Ini\\Library\\") + deux(b));
            creer(base.DossierLocalIni);
            trace(QStringLiteral("Local_INI_Folder: ") + base.DossierLocalIni);
        });
        guard(identite, [&] {
            base.DossierShared = dossier("Dossier_Shared", QStringLiteral("C:\\Brenmark\\Velmora\\Shared\\"));
            creer(base.DossierShared);
            base.DossierImage = base.DossierShared + QStringLiteral("Image\\");
            creer(base.DossierImage);
            for (const char* sous : {"Artiste\\", "Morceau\\", "Categorie\\", "Podcast\\", "Message\\"})
                creer(base.DossierImage + QString::fromLatin1(sous));
        });
        guard(identite, [&] {
            base.DossierData = dossier("Dossier_Data", QStringLiteral("C:\\VL_Data\\"));
            creer(base.DossierData);
            trace(QStringLiteral("Data_Folder: ") + base.DossierData);
        });

        bool quitter = false;
        guard(identite, [&] {
            while (!File_Exist(base.DossierData + kFichierMarqueur, identite, true)) {
                const int r = vl::interaction::current().msgBox(
                    QStringLiteral("Impossible de trouver la base de données pour la base: ") + base.Lib +
                        QStringLiteral("\r\n\r\nFichier '") + base.DossierData + kFichierMarqueur +
                        QStringLiteral(
                            "' non trouvé\r\n\r\nVoulez-vous rechercher manuellement la localisation "
                            "de la base de données Velmora ?"),
                    vl::interaction::vbYesNoCancel | vl::interaction::vbQuestion, outils::captionFrmMain());
                if (r == vl::interaction::vbNo)
                    break;
                if (r != vl::interaction::vbYes) {
                    quitter = true;
                    break;
                }
                const QString choisi = FolderSelect(nullptr, base.DossierData, QString());
                if (choisi == QLatin1String("*")) {
                    vl::clock::doEvents();
                    continue;
                }
                const QString logique = CheckRep(choisi);
                if (File_Exist(logique + kFichierMarqueur, identite, true))
                    EcritureIni(s, section, QStringLiteral("Dossier_Data"), logique);
                base.DossierData = logique;
                vl::clock::doEvents();
            }
        });
        if (quitter) {
            finProgramme(QStringLiteral("Database search cancelled"));
            return;
        }

        guard(identite, [&] {
            creer(base.DossierData + QStringLiteral("Podcast\\Resume\\"));
            creer(base.DossierData + QStringLiteral("Podcast\\Description\\"));
        });
        guard(identite, [&] {
            base.DossierBackup = CheckRep(lire(section + QStringLiteral("_Settings_Folders"), "Backup",
                                               QStringLiteral("C:\\VL_Data\\_Bkp\\")));
            creer(base.DossierBackup);
        });
        guard(identite, [&] {
            QString r = CheckRep(lire(section, "Dossier_Redist", QString()));
            if (!r.isEmpty()) {
                r += QStringLiteral("VL\\Backup\\Programmes\\");
                creer(r);
                const QString copie =
                    r + QStringLiteral("VL3_Library ") + VersionApplication() + QStringLiteral(".exe");
                if (!File_Exist(copie, identite, true)) {
                    // Silent, files only, no recursion, no folder question, no error box.
                    int32_t fenetre = 0;
                    File_Copy(PbSDossierProgramme + QStringLiteral("VL3_Library.exe"), copie, 5764, fenetre);
                }
            }
            trace(QStringLiteral("Dossier_Redist: ") + r);
        });

        auto notes = [&](const char* cle, const QString& defautLegacy, const char* libelle,
                         bool sousDossiers) {
            guard(identite, [&] {
                QString v = dossier(cle, QString());
                if (v.isEmpty()) {
                    v = lireLegacyNotes(base.DossierConfig.trimmed().isEmpty() ? PbSDossierConfigBase[0]
                                                                               : base.DossierConfig,
                                        defautLegacy);
                    if (!v.isEmpty())
                        EcritureIni(s, section, QString::fromLatin1(cle), v);
                }
                QString& champ = sousDossiers ? base.DossierNotes : base.DossierNotesSchedule;
                champ = v;
                creer(champ);
                trace(QString::fromLatin1(libelle) + champ);
                if (sousDossiers) {
                    creer(champ + QStringLiteral("Artiste\\"));
                    creer(champ + QStringLiteral("Disque\\"));
                }
            });
        };
        notes("Dossier_Notes", QStringLiteral("C:\\Brenmark\\Velmora\\Notes\\"), "Notes_Folder: ", true);
        notes("Dossier_Notes_Schedule", QStringLiteral("C:\\Brenmark\\Velmora\\Notes\\Conducteur\\"),
              "Schedule_Notes_Folder: ", false);

        guard(identite, [&] {
            static const char* const prefixes[kNbTypesSonBase] = {"Mus_", "Jin_", "Lin_", "Rub_",
                                                                  "Inf_", "Pre_", "Pub_", "Tmp_"};
            QString crees;
            const QString sectionSons = section + QStringLiteral("_Sounds_Folders");
            for (int serie = 0; serie < kNbSeries; ++serie) {
                for (int t = 0; t < kNbTypesSonBase; ++t) {
                    const QString defaut = t == 0 ? QStringLiteral("C:\\VL_Sons\\Musique\\")
                                                  : QStringLiteral("C:\\VL_Sons\\Autre\\");
                    const QString v = CheckRep(LectureIni(
                        s, sectionSons, QString::fromLatin1(prefixes[t]) + deux(serie + 1), defaut));
                    StructureDossierSon& cell =
                        base.DossierSonBase[static_cast<size_t>(serie)][static_cast<size_t>(t)];
                    if (v.startsWith(QLatin1String("0:"))) {
                        cell.Indicateur = 0;
                        cell.Dossier = v.mid(2);
                    } else if (v.startsWith(QLatin1String("1:"))) {
                        cell.Indicateur = -1;
                        cell.Dossier = v.mid(2);
                    } else {
                        cell.Indicateur = 0;
                        cell.Dossier = defaut;
                    }
                    if (!cell.Dossier.trimmed().isEmpty() &&
                        !crees.contains(cell.Dossier, Qt::CaseInsensitive)) {
                        creer(cell.Dossier);
                        crees += cell.Dossier + QLatin1Char(',');
                    }
                }
            }
        });
        guard(identite, [&] {
            for (int st = 0; st < base.NbStation && st < kNbStationsMax; ++st)
                base.Station[static_cast<size_t>(st)].Lib =
                    lire(section + QStringLiteral("_Station_") + deux(st + 1), "Lib",
                         QStringLiteral("Station %1").arg(st + 1));
        });
    }
}

bool GIEGereParLaRadio(int16_t NoBase)
{
    try {
        CacheGIE& c = cacheGIE();
        const auto i = static_cast<size_t>(NoBase);
        if (NoBase < 0 || i >= c.lu.size())
            vl::raiseVbError(vl::vberr::SubscriptOutOfRange);
        if (c.lu[i])
            return c.reponse[i];
        const int b = NoBase < kNbBasesMax ? NoBase : 0;
        const QString v =
            LectureIni(PbTBase[static_cast<size_t>(b)].DossierConfig + QStringLiteral("QZ_PRG.ini"),
                       QStringLiteral("Pub_GIE"), QStringLiteral("PubImport_Gestion"), QStringLiteral("N"));
        c.reponse[i] = v == QLatin1String("O");
        c.lu[i] = true;
        return c.reponse[i];
    } catch (const std::exception& e) {
        trapError(e, QStringLiteral("Lib_Site:GIEGereParLaRadio"));
    }
    return false;
}

} // namespace vl::core

// The slow housekeeping of the background form: the database keep-alive of a VPN
// workstation, the daily purge of old recordings, the work done while the user is
// away, and the retries of the recording formats.
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Fichier.h"
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "platform/clock/Clock.h"
#include "platform/fs/FileSystem.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/temporaires/Lib_SonsTemporaires.h"

#include <QRegularExpression>
#include <cstdlib>

namespace vl::mainwindow {

namespace {

QString identite(const char* procedure)
{
    return QStringLiteral("Frm_MainBis:") + QLatin1String(procedure);
}

// A recording's name starts with the real date it was made, "YYYY-MM-DD".
bool commenceParUneDate(const QString& nom)
{
    static const QRegularExpression forme(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})"));
    const QRegularExpressionMatch m = forme.match(nom);
    return m.hasMatch() &&
           QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid();
}

} // namespace

void Frm_MainBis_Evenements::Timer30s_Timer()
{
    using namespace vl::core;
    const QString id = identite("Timer30s_Timer");
    if (!PbBFrmMainCharge)
        return;
    const int16_t base = PbINoBase;
    int station = 1;
    try {
        station = Frm_Main_Evenements::instance().ComboRecherche(2).ListIndex() + 1;
    } catch (const std::exception& e) {
        trapError(e, id);
    }
    if (premierTick30s_) {
        premierTick30s_ = false;
        Timer30s.setInterval(30000);
    }

    try {
        if (PbBPosteVPN && (!PbDDernierAppelBase.isValid() ||
                            std::llabs(PbDDernierAppelBase.secsTo(vl::clock::Now())) > 900)) {
            TraceLog(-1, -1, -1, QStringLiteral("VPN: Pervasive: Check Database Connexion"));
            QString cle = QStringLiteral("00000000");
            BTRieve(base, 5, cle, 0, 1, station, id);
            if (PbIStatus != 0 && PbIStatus != 4)
                ErreurBTrieve(base, 1, QStringLiteral("00000000"), id, false, false);
            TraceLog(-1, -1, -1, QStringLiteral("VPN: Pervasive: Database Connexion Checked"));
        }
    } catch (const std::exception& e) {
        trapError(e, id);
    }

    try {
        const QString jour = Date2StringEx(vl::clock::Now(), QStringLiteral("YYYYMMDD"));
        if (jour != PbSJourPurgeEnregistrements) {
            // Stored first, so that a tick during the purge's yields does not start another.
            PbSJourPurgeEnregistrements = jour;
            purgeEnregistrements();
        }
    } catch (const std::exception& e) {
        trapError(e, id);
    }
}

void Frm_MainBis_Evenements::purgeEnregistrements()
{
    using namespace vl::core;
    const QString id = identite("Timer30s_Timer");
    TraceLog(-1, -1, -1, QStringLiteral("Record: Try to Delete old recorded Files: Start"));
    ListeDeleteFiles.Clear();
    const QString limite = Date2StringEx(vl::clock::Now().addDays(-45), QStringLiteral("YYYY-MM-DD"));
    const QString local = PbSDossierProgramme + QStringLiteral("Local\\VL3_Library\\");
    for (const QString& dossier : {local, local + QStringLiteral("Library\\Sons\\")}) {
        const vl::fs::Listing l = vl::fs::listFolder(dossier, QStringLiteral("*.wav"));
        for (const vl::fs::Entry& e : l.entries) {
            try {
                if (e.name == QLatin1String(".") || e.name == QLatin1String(".."))
                    continue;
                EclateRepFicExt(dossier + e.name);
                QString zero = QStringLiteral("0");
                const QString cle = Calibre(PbRepFicExt.Fic, zero, 10);
                // Only a name that starts with the date it was recorded tells its age; any
                // other file in the folder is the user's and stays.
                if (commenceParUneDate(PbRepFicExt.Fic) && cle < limite)
                    ListeDeleteFiles.AddItem(dossier + e.name);
            } catch (const std::exception& ex) {
                trapError(ex, id);
            }
            vl::clock::doEvents();
        }
        for (int i = 0; i < ListeDeleteFiles.ListCount(); ++i) {
            try {
                const QString fichier = ListeDeleteFiles.List(i);
                if (File_Exist(fichier, id, false)) {
                    int32_t fenetre = 0;
                    File_Delete(fichier, id, 0, fenetre);
                }
            } catch (const std::exception& ex) {
                trapError(ex, id);
            }
            vl::clock::doEvents();
        }
    }
    TraceLog(-1, -1, -1, QStringLiteral("Record: Try to Delete old recorded Files: End"));
    ListeDeleteFiles.Clear();
}

void Frm_MainBis_Evenements::TimerActivite_Timer()
{
    using namespace vl::core;
    if (PbBQuitter) {
        TimerActivite.setEnabled(false);
        ActiviteEnCours = false;
        return;
    }
    if (ActiviteEnCours)
        return;
    ActiviteEnCours = true;
    try {
        const QPoint p = positionCurseur ? positionCurseur() : QPoint();
        if (p.x() != DernierCurseurX || p.y() != DernierCurseurY) {
            DernierCurseurX = p.x();
            DernierCurseurY = p.y();
            PbCDerniereActivite = static_cast<int64_t>(vl::clock::GetTickCount64());
        } else if (static_cast<int64_t>(vl::clock::GetTickCount64()) - PbCDerniereActivite > 300000) {
            const QString jour = Date2StringEx(vl::clock::Now(), QStringLiteral("YYYY-MM-DD"));
            if (jour != JourPurgeSonsTemporaires) {
                JourPurgeSonsTemporaires = jour;
                vl::sound::PurgerSonsTemporaires(0);
            } else if (jour != JourMAJDureesPiles) {
                JourMAJDureesPiles = jour;
                if (MAJDureesPiles)
                    MAJDureesPiles();
            }
        }
    } catch (const std::exception& e) {
        trapError(e, identite("TimerActivite_Timer"));
    }
    ActiviteEnCours = false;
}

void Frm_MainBis_Evenements::TimerFormat_Timer()
{
    using namespace vl::core;
    using vl::sound::PbBFormatsEntreeOK;
    const QString id = identite("TimerFormat_Timer");
    if (PbBQuitter) {
        TimerFormat.setEnabled(false);
        return;
    }
    const int16_t entree = 0;
    bool succes = true;
    try {
        if (!PbBFormatsEntreeOK) {
            TraceLog(-1, entree, -1, QStringLiteral("----- Library: Trying to init available input formats"));
            try {
                vl::sound::DirectXUpdateInputFormats(entree);
            } catch (const std::exception& e) {
                trapError(e, id);
            }
            succes = PbBFormatsEntreeOK;
            TraceLog(-1, -1, -1,
                     QStringLiteral("----- Library: Available input formats: ") +
                         (succes ? QStringLiteral("True") : QStringLiteral("False")));
            ++PbINbEssaisFormatsEntree;
        }
        TimerFormat.setEnabled(!succes);
        if (succes) {
            PbINbEssaisFormatsEntree = 0;
            return;
        }
        if (PbINbEssaisFormatsEntree <= 5 || PbBFormatsEntreeOK)
            return;
        TraceLog(-1, -1, -1,
                 QStringLiteral("Err: Unable to init inputs formats after more than ") + QStringLiteral("5") +
                     QStringLiteral(" tries"));
        TimerFormat.setEnabled(false);
    } catch (const std::exception& e) {
        trapError(e, id);
    }
}

} // namespace vl::mainwindow

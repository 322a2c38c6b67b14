#include "mainwindow/Lib_Main.h"

#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "grids/Lib_PropertyGrid_Morceau.h"
#include "core/Lib_Systeme_Settings.h"
#include "platform/clock/Clock.h"
#include "platform/reset/ResetRegistry.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <sqlite3.h>

namespace vl::mainwindow {

LibMainState libMainState;

namespace {

const QString kIdentite = QStringLiteral("Lib_Main:AnalyseChaineCommand");

// The digits (and, for an address, the points) that follow a switch, or nothing.
QString valeurApres(const QString& ligne, const QString& commutateur, bool points)
{
    const int at = ligne.indexOf(commutateur, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    QString v;
    for (int i = at + commutateur.size(); i < ligne.size(); ++i) {
        const QChar c = ligne.at(i);
        if (c.isDigit() && c.unicode() < 128)
            v += c;
        else if (points && c == QLatin1Char('.'))
            v += c;
        else
            break;
    }
    return v;
}

} // namespace

void AnalyseChaineCommand(const QString& Ligne)
{
    try {
        vl::core::TraceLogEncadre(-1, -1, -1, QStringLiteral("Command Line: '") + Ligne + QLatin1Char('\''),
                                  QStringLiteral("="), false);
        QString instance = valeurApres(Ligne, QStringLiteral("/Instance="), false);
        if (Ligne.indexOf(QStringLiteral("/Instance="), 0, Qt::CaseInsensitive) < 0)
            instance = valeurApres(Ligne, QStringLiteral("/I="), false);
        if (Ligne.contains(QStringLiteral("/Instance="), Qt::CaseInsensitive) ||
            Ligne.contains(QStringLiteral("/I="), Qt::CaseInsensitive)) {
            int n = instance.left(6).toInt();
            n = std::clamp(n, 1, 10);
            PbINoInstance = static_cast<int16_t>(n);
            vl::core::TraceLog(-1, -1, -1, QStringLiteral("Instance: ") + QString::number(n));
        }
        if (Ligne.contains(QStringLiteral("/Wait="), Qt::CaseInsensitive)) {
            const qint64 attente = valeurApres(Ligne, QStringLiteral("/Wait="), false).left(9).toLongLong();
            vl::core::TraceLog(-1, -1, -1, QStringLiteral("WaitDuration: ") + QString::number(attente));
            if (attente > 0)
                vl::clock::waitYielding(static_cast<uint64_t>(attente));
        }
        if (Ligne.contains(QStringLiteral("/IP="), Qt::CaseInsensitive))
            vl::core::TraceLog(-1, -1, -1,
                               QStringLiteral("Target IP Address: ") +
                                   valeurApres(Ligne, QStringLiteral("/IP="), true));
    } catch (const std::exception& e) {
        vl::core::trapError(e, kIdentite);
    }
}

QString LibStation(int16_t Index)
{
    try {
        if (Index < 0 || Index >= vl::core::kNbStationsMax)
            return {};
        const int b = (vl::core::PbINoBase >= 0 && vl::core::PbINoBase < vl::core::kNbBasesMax)
                          ? vl::core::PbINoBase
                          : 0;
        return vl::core::PbTBase[static_cast<size_t>(b)].Station[static_cast<size_t>(Index)].Lib;
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_Main:LibStation"));
    }
    return {};
}

QString TexteExpandedMorceau()
{
    QString s;
    s.reserve(kNbExpandedMorceau);
    for (bool b : PbBExpandedMorceau)
        s += b ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

void LireExpandedMorceau(const std::vector<QString>& Morceaux)
{
    QString s;
    QString zero = QStringLiteral("0");
    for (const QString& m : Morceaux) {
        s += vl::core::Calibre(m, zero, 254);
        // The fourth key already takes the text past the 900 categories.
        if (s.size() > kNbExpandedMorceau)
            break;
    }
    for (int i = 0; i < kNbExpandedMorceau; ++i)
        PbBExpandedMorceau[static_cast<size_t>(i)] = i < s.size() && s.at(i) == QLatin1Char('1');
}

void PropertyGridMus_ItemExpandChanged(int Index, int Id, bool Expanded)
{
    if (Index != 0 || Id < 1001 || Id > 1000 + kNbExpandedMorceau)
        return;
    PbBExpandedMorceau[static_cast<size_t>(Id - 1001)] = Expanded;
}

namespace {
// The song sheet reads the stored expanded states and the station labels from here.
const bool kServicesMorceau = [] {
    vl::grids::ServicesMorceau& s = vl::grids::servicesMorceau();
    s.LibStation = &LibStation;
    s.EtatOuvert = [](int Id) {
        return Id >= 1001 && Id <= 1000 + kNbExpandedMorceau &&
               PbBExpandedMorceau[static_cast<size_t>(Id - 1001)];
    };
    return true;
}();

// The French standard dialogs and the database engine's library are the outside
// components of this build; without them the program would speak English or lose
// its data layer, so start-up stops and says which version to install.
std::vector<Prerequis> prerequisDuProgramme()
{
    return {
        {QStringLiteral("qtbase_fr.qm"),
         [] {
             return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                      QStringLiteral("/qtbase_fr.qm"));
         },
         QStringLiteral(
             "Cette mise-à-jour nécessite l'installation de la version 3.48 des composants Velmora")},
        {QStringLiteral("libsqlite3"), [] { return sqlite3_libversion_number() >= 3031000; },
         QStringLiteral(
             "Cette mise-à-jour nécessite l'installation de la version 3.49.000 des composants Velmora")},
    };
}
} // namespace

std::vector<Prerequis>& prerequis()
{
    static std::vector<Prerequis> liste = prerequisDuProgramme();
    return liste;
}

namespace {
const vl::reset::Registration kReset("Lib_Main", vl::reset::Stage::Values, [] {
    vl::reset::renew(libMainState);
    prerequis() = prerequisDuProgramme();
});
} // namespace

QString ServeurReleases()
{
    QString serveur = QStringLiteral("https://www.velmora.fr");
    try {
        if (!vl::core::PbSFichierSite.trimmed().isEmpty())
            serveur = vl::core::LectureIni(vl::core::PbSFichierSite, QStringLiteral("Site"),
                                           QStringLiteral("Serveur_Releases"), serveur);
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_Main:ServeurReleases"));
    }
    while (serveur.endsWith(QLatin1Char('/')))
        serveur.chop(1);
    return serveur;
}

QString AdresseInstallateurComposants()
{
    return ServeurReleases() + QStringLiteral("/VL/Releases/VL_34/Setup_VL3_Composants_V34.exe");
}

QString AdresseHistoriqueRevisions()
{
    return ServeurReleases() + QStringLiteral("/VL/Releases/VL_34/Histo_Revisions/VL3_Library_Revisions.htm");
}

} // namespace vl::mainwindow

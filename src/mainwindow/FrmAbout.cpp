#include "mainwindow/FrmAbout.h"

#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Systeme_Info.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/OutilsSysteme.h"
#include "mainwindow/Lib_Main.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/Interaction.h"
#include "platform/paths/Paths.h"
#include "platform/process/Process.h"
#include "platform/registry/Registry.h"
#include "platform/reset/ResetRegistry.h"

#include <utility>

namespace vl::mainwindow {

namespace {
FrmAbout*& instanceFrmAbout()
{
    static FrmAbout* form = nullptr;
    return form;
}

// A new run starts without the window: the next use makes it as designed.
const vl::reset::Registration kResetFrmAbout("FrmAbout", vl::reset::Stage::Windows,
                                             [] { delete std::exchange(instanceFrmAbout(), nullptr); });
} // namespace

FrmAbout& FrmAbout::instance()
{
    FrmAbout*& form = instanceFrmAbout();
    if (!form)
        form = new FrmAbout();
    return *form;
}

FrmAbout::FrmAbout()
    : vl::ui::Form(QStringLiteral("FrmAbout")),
      lblTitle(*this, QStringLiteral("lblTitle"), QStringLiteral("Velmora Library")),
      lblVersion(*this, QStringLiteral("lblVersion"), QStringLiteral("Version")),
      Label1(*this, QStringLiteral("Label1"), QStringLiteral("Velmora: logiciels pour la radio")),
      lblCopyright(*this, QStringLiteral("lblCopyright")),
      lblDisclaimer(*this, QStringLiteral("lblDisclaimer"),
                    QStringLiteral("Ce programme est protégé par le droit d'auteur. Toute reproduction ou "
                                   "distribution non autorisée, même partielle, est interdite.")),
      cmdOK(*this, QStringLiteral("cmdOK")), cmdSysInfo(*this, QStringLiteral("cmdSysInfo"))
{
    setCaption(QStringLiteral("À propos de Velmora Library"));
    Move(0, 0, 6000, 3900);
    lblTitle.Move(1050, 240, 4700, 480);
    lblVersion.Move(1050, 780, 4700, 225);
    Label1.Move(1050, 1080, 4700, 225);
    lblCopyright.Move(1050, 1380, 4700, 225);
    lblDisclaimer.Move(255, 2160, 4000, 825);
    lblDisclaimer.setWordWrap(true);
    cmdOK.setCaption(QStringLiteral("OK"));
    cmdOK.Move(4500, 2160, 1260, 345);
    cmdSysInfo.setCaption(QStringLiteral("&Infos système..."));
    cmdSysInfo.Move(4500, 2610, 1260, 345);
    cmdOK.Click = [this] { Unload(); };
    cmdSysInfo.Click = [this] { StartSysInfo(); };
}

void FrmAbout::Form_Load()
{
    try {
        lblVersion.setCaption(QStringLiteral("Version ") + vl::core::VersionApplication());
        lblCopyright.setCaption(QStringLiteral("© 2004-") +
                                QString::number(vl::clock::current().now().date().year()) +
                                QStringLiteral(" Velmora"));
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("FrmAbout:Form_Load"));
    }
}

void FrmAbout::Form_KeyDown(int& /*KeyCode*/, int Shift)
{
    vl::core::TouchesEnfoncees(static_cast<int16_t>(Shift));
}

void FrmAbout::Form_KeyUp(int& /*KeyCode*/, int Shift)
{
    vl::core::TouchesEnfoncees(static_cast<int16_t>(Shift));
}

bool FrmAbout::GetKeyValue(int32_t Racine, const QString& Cle, const QString& NomValeur, QString& Valeur)
{
    Valeur.clear();
    try {
        const auto root = Racine == vl::core::HKEY_LOCAL_MACHINE ? vl::registry::Root::LocalMachine
                                                                 : vl::registry::Root::CurrentUser;
        const auto type = vl::registry::valueType(root, Cle, NomValeur);
        if (!type)
            return false;
        if (*type == vl::registry::ValueType::Dword) {
            const auto v = vl::registry::getDword(root, Cle, NomValeur);
            if (!v)
                return false;
            Valeur = QString::number(*v);
            return true;
        }
        const auto s = vl::registry::getString(root, Cle, NomValeur);
        if (!s)
            return false;
        // A text value ends at its first zero character, within the 1024 read.
        Valeur = s->left(1024);
        const int zero = Valeur.indexOf(QChar(0));
        if (zero >= 0)
            Valeur.truncate(zero);
        return true;
    } catch (...) {
        // Any failure answers False, without a report.
        vl::core::tolerateCurrent(QStringLiteral("FrmAbout:GetKeyValue"));
        Valeur.clear();
    }
    return false;
}

void FrmAbout::StartSysInfo()
{
    const QString indisponible =
        QStringLiteral("Les informations système ne sont pas disponibles actuellement.");
    auto dire = [&] {
        vl::interaction::current().msgBox(indisponible, vl::interaction::vbOKOnly,
                                          vl::core::outils::captionFrmMain());
    };
    try {
        QString programme;
        if (!GetKeyValue(vl::core::HKEY_LOCAL_MACHINE,
                         QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"),
                         programme)) {
            QString dossier;
            if (!GetKeyValue(vl::core::HKEY_LOCAL_MACHINE,
                             QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                             QStringLiteral("MSINFO"), dossier)) {
                dire();
                return;
            }
            programme = dossier + QStringLiteral("\\MSINFO32.EXE");
            if (!vl::core::outils::fileExists(programme)) {
                dire();
                return;
            }
        }
        const auto hote = vl::paths::tryToHost(programme);
        if (!hote || !vl::process::startDetached(*hote, {}).ok())
            dire();
    } catch (...) {
        vl::core::tolerateCurrent(QStringLiteral("FrmAbout:StartSysInfo"));
        dire();
    }
}

namespace {
FrmDebugEcran*& instanceFrmDebugEcran()
{
    static FrmDebugEcran* form = nullptr;
    return form;
}

// A new run starts without the window: the next use makes it as designed.
const vl::reset::Registration kResetFrmDebugEcran("FrmDebugEcran", vl::reset::Stage::Windows, [] {
    delete std::exchange(instanceFrmDebugEcran(), nullptr);
});
} // namespace

FrmDebugEcran& FrmDebugEcran::instance()
{
    FrmDebugEcran*& form = instanceFrmDebugEcran();
    if (!form)
        form = new FrmDebugEcran();
    return *form;
}

FrmDebugEcran::FrmDebugEcran() : vl::ui::Form(QStringLiteral("FrmDebugEcran"))
{
    setCaption(QStringLiteral("Debug"));
    Move(0, 0, 6000, 4500);
    listeDebug_ = std::make_unique<vl::ui::ListBox>(*this, QStringLiteral("ListeDebug"));
}

vl::ui::ListBox& FrmDebugEcran::ListeDebug()
{
    return *listeDebug_;
}

void FrmDebugEcran::Form_Load()
{
    try {
        QString sansSuffixe;
        vl::core::PositionFeuille(*this, sansSuffixe);
        InitGeneralDebug();
    } catch (...) {
        // The debug window's handlers pass their failures over.
        vl::core::tolerateCurrent(QStringLiteral("FrmDebugEcran:Form_Load"));
    }
}

void FrmDebugEcran::Form_Unload(bool& /*Cancel*/)
{
    try {
        QString sansSuffixe;
        vl::core::PositionFeuilleSauvegarde(*this, sansSuffixe);
    } catch (...) {
        vl::core::tolerateCurrent(QStringLiteral("FrmDebugEcran:Form_Unload"));
    }
}

void FrmDebugEcran::Form_Resize()
{
    try {
        listeDebug_->Move(0, 0, std::max(Width() - 120, 0.0), std::max(Height() - PbLHauteurTitre, 0.0));
    } catch (...) {
        vl::core::tolerateCurrent(QStringLiteral("FrmDebugEcran:Form_Resize"));
    }
}

void FrmDebugEcran::Form_KeyDown(int& /*KeyCode*/, int Shift)
{
    vl::core::TouchesEnfoncees(static_cast<int16_t>(Shift));
}

void FrmDebugEcran::Form_KeyUp(int& /*KeyCode*/, int Shift)
{
    vl::core::TouchesEnfoncees(static_cast<int16_t>(Shift));
}

} // namespace vl::mainwindow

#include "settings/FrmSetupServeursFTP.h"

#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Systeme_Settings.h"
#include "platform/reset/ResetRegistry.h"

#include <utility>

namespace vl::settings {

namespace {

const vl::core::Module kFrm{"FrmSetupServeursFTP"};

FrmSetupServeursFTP*& instanceFrm()
{
    static FrmSetupServeursFTP* form = nullptr;
    return form;
}

const vl::reset::Registration kReset("FrmSetupServeursFTP", vl::reset::Stage::Windows,
                                     [] { delete std::exchange(instanceFrm(), nullptr); });

} // namespace

FrmSetupServeursFTP& FrmSetupServeursFTP::instance()
{
    FrmSetupServeursFTP*& f = instanceFrm();
    if (!f)
        f = new FrmSetupServeursFTP();
    return *f;
}

FrmSetupServeursFTP::FrmSetupServeursFTP()
    : vl::ui::Form(QStringLiteral("FrmSetupServeursFTP")),
      TexteFTPServeur(*this, QStringLiteral("TexteFTPServeur"), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
{
    setCaption(QStringLiteral("Serveurs FTP"));
    Move(0, 0, 6000, 5400);
    for (int i = 0; i < kNbServeurs; ++i)
        TexteFTPServeur(i).Move(240, 240 + i * 420, 5400, 330);
}

QString FrmSetupServeursFTP::NomFichierFTP()
{
    return vl::core::NomFichierSettings(QStringLiteral("_FTP"), QStringLiteral(".Ini"),
                                        QStringLiteral("VL3_Library"));
}

void FrmSetupServeursFTP::Form_Load()
{
    InitSettingsServeursFTP();
}

void FrmSetupServeursFTP::InitSettingsServeursFTP()
{
    const vl::core::Identity id = kFrm("InitSettingsServeursFTP");
    QString fichier;
    vl::core::guard(id, [&] { fichier = NomFichierFTP(); });
    for (int i = 0; i < kNbServeurs; ++i)
        vl::core::guard(id, [&] {
            TexteFTPServeur(i).setText(
                vl::core::LectureIni(fichier, QStringLiteral("FTP_%1").arg(i, 2, 10, QLatin1Char('0')),
                                     QStringLiteral("Serveur"), QString()));
        });
}

} // namespace vl::settings

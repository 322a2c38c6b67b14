#include "sound/directx/Lib_DirectX.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "platform/error/VbError.h"
#include "platform/reset/ResetRegistry.h"
#include "settings/FrmSetup.h"

#include <memory>

namespace vl::sound {

LibDirectXState libDirectXState;

namespace {

// The background form's recorder control lives as long as the program.
std::unique_ptr<vl::audio::ActiveSoundRecorder>& enregistreur()
{
    static std::unique_ptr<vl::audio::ActiveSoundRecorder> r;
    return r;
}

const vl::reset::Registration kReset("Lib_DirectX", vl::reset::Stage::Values, [] { resetLibDirectX(); });

void trace(int16_t NoEntree, const QString& texte)
{
    vl::core::TraceLog(-1, NoEntree, -1, texte);
}

} // namespace

vl::audio::ActiveSoundRecorder& ActiveSoundRecorder1(int Index)
{
    if (Index != 0)
        vl::raiseVbError(340); // control array element does not exist
    auto& r = enregistreur();
    if (!r)
        r = std::make_unique<vl::audio::ActiveSoundRecorder>();
    return *r;
}

void InitDirectXIn(int16_t NoEntree)
{
    const QString id = QStringLiteral("Lib_DirectX:InitDirectXIn");
    auto etape = [&](auto&& f) { vl::core::guard(id, f); };
    if (vl::core::PbBFermetureEnCours)
        return;
    PbSngVersionRecorder = 0;
    auto& setup = vl::settings::FrmSetup::instance();
    etape([&] {
        // The control is our own audio layer, always present: its version is the file's.
        PbSngVersionRecorder = static_cast<float>(vl::audio::ActiveSoundRecorder::InstalledVersion());
        trace(-1, QStringLiteral("File: ActiveSoundRecorder |ControlVersion: ") +
                      QString::number(PbSngVersionRecorder));
    });
    etape([&] {
        if (PbSngVersionRecorder == 0)
            PbSngVersionRecorder = ActiveSoundRecorder1(NoEntree).ControlVersion().toFloat();
    });
    int32_t r = -1;
    etape([&] {
        auto& c = ActiveSoundRecorder1(NoEntree);
        r = PbSngVersionRecorder >= 4 ? c.InitRecordingSystem(HandleFenetrePrincipale())
                                      : c.InitRecorder(HandleFenetrePrincipale(), 0, true);
    });
    if (r != 0) {
        etape([&] { setup.GestionCartesPCXIn(false); });
    } else {
        etape([&] {
            auto& c = ActiveSoundRecorder1(NoEntree);
            vl::ui::ComboBox& combo = (*setup.ComboPeripheriqueIn)(NoEntree);
            combo.Clear();
            const int16_t n = c.InputDeviceCount();
            for (int16_t d = 0; d < n; ++d)
                combo.AddItem(c.InputDeviceName(d));
            int16_t& device = vl::settings::PbTDirectXRecorder.Device;
            if (combo.ListCount() > 0 && device >= 0 && device <= combo.ListCount() - 1)
                combo.setListIndex(device);
            vl::core::TraceLogEncadre(-1, NoEntree, -1, QStringLiteral("Init DirectX: In"),
                                      QStringLiteral("="), false);
            trace(NoEntree, QStringLiteral("ControlVersion: ") + c.ControlVersion());
            trace(NoEntree, QStringLiteral("EngineVersion: ") + c.EngineVersion());
            if (combo.ListCount() > 0) {
                PbLNatureIn = kNatureDirectX;
                device = static_cast<int16_t>(std::clamp<int>(device, 0, combo.ListCount() - 1));
                combo.setListIndex(device);
            }
            setup.GestionCartesPCXIn(false);
            trace(-1, QString(31, QLatin1Char('=')));
        });
    }
    etape([&] { (*setup.CommandReInitPipeIn)(NoEntree).setEnabled(false); });
}

void DirectXUpdateInputFormats(int16_t NoEntree)
{
    const QString id = QStringLiteral("Lib_DirectX:DirectXUpdateInputFormats");
    if (vl::core::PbBFermetureEnCours)
        return;
    auto& setup = vl::settings::FrmSetup::instance();
    const bool chargement = vl::settings::PbBInModeChargement;
    vl::settings::PbBInModeChargement = true;
    auto& in = vl::settings::PbTDirectXRecorder;
    vl::ui::ComboBox& qualite = *setup.ComboInputQuality;
    int16_t nb = -1;
    vl::core::guard(id, [&] {
        nb = ActiveSoundRecorder1(NoEntree).InputFormatCount(
            static_cast<int16_t>((*setup.ComboPeripheriqueIn)(NoEntree).ListIndex()));
    });
    vl::core::guard(id, [&] {
        if (in.Format >= 0 && in.Format < setup.ComboInputFormats->ListCount())
            setup.ComboInputFormats->setListIndex(in.Format);
    });
    vl::core::guard(id, [&] {
        qualite.Clear();
        if (nb < 0) {
            PbBFormatsEntreeOK = false;
            qualite.AddItem(QStringLiteral("Enumerating..."));
        } else if (nb == 0) {
            PbBFormatsEntreeOK = false;
            qualite.AddItem(QStringLiteral("_"));
        } else {
            PbBFormatsEntreeOK = true;
            const int16_t device = static_cast<int16_t>((*setup.ComboPeripheriqueIn)(NoEntree).ListIndex());
            QString vus;
            for (int16_t f = 0; f < nb; ++f) {
                const QString nom = ActiveSoundRecorder1(NoEntree).InputFormatName(device, f);
                // A text already seen, or part of one, is not listed again.
                if (vus.contains(nom, Qt::CaseInsensitive))
                    continue;
                qualite.AddItem(nom);
                vus += nom + QLatin1Char(',');
            }
            if (!in.LibQuality.trimmed().isEmpty())
                for (int i = 0; i < qualite.ListCount(); ++i)
                    if (qualite.List(i) == in.LibQuality) {
                        qualite.setListIndex(i);
                        break;
                    }
            if (qualite.ListIndex() < 0 && in.Quality >= 0 && in.Quality <= qualite.ListCount() - 1)
                qualite.setListIndex(in.Quality);
        }
        if (qualite.ListIndex() < 0) {
            in.Quality = 0;
            qualite.setListIndex(0);
        }
    });
    vl::settings::PbBInModeChargement = chargement;
}

void resetLibDirectX()
{
    vl::reset::renew(libDirectXState);
    if (enregistreur())
        enregistreur()->reset();
}

} // namespace vl::sound

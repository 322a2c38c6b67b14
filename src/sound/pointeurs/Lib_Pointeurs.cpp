#include "sound/pointeurs/Lib_Pointeurs.h"

#include "core/Globals.h"
#include "core/Lib_Public_Erreur.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "platform/paths/Paths.h"
#include "platform/reset/ResetRegistry.h"
#include "platform/text/Cp1252.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/preecoute/Lib_PreEcoute.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace vl::sound {

LibPointeursState libPointeursState;

namespace {
const vl::reset::Registration kReset("Lib_Pointeurs", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libPointeursState); });
} // namespace

void InitGeneralPointeurs()
{
    const QString identite = QStringLiteral("Lib_Pointeurs:InitGeneralPointeurs");
    vl::core::guard(identite, [] { PbINoSortieEditeur = 0; });
    // The engine's outputs: the current output's stored level, the five output and player
    // indexes, then the conversion output (when the main output is DirectX) and the two
    // cartridge outputs set up as DirectX outputs.
    vl::core::guard(identite, [] {
        if (PbLNaturePipeOut[static_cast<size_t>(PbINoSortie)] == kNatureDirectX)
            DirectXPipeSetLevelOut(PbINoSortie, -9999);
    });
    vl::core::guard(identite, [] {
        PbINoSortie = 0;
        PbINoPlayer = 0;
        PbINoTrancheConvert = 1;
        PbINoSortieCartA = 2;
        PbINoSortieCartB = 3;
    });
    const QString prefixe = QStringLiteral("DirectX_Player_");
    for (int16_t sortie = 1; sortie <= 3; ++sortie) {
        if (sortie == 1 && PbLNaturePipeOut[0] != kNatureDirectX)
            continue;
        vl::core::guard(identite, [&] {
            PbLNaturePipeOut[static_cast<size_t>(sortie)] = kNatureDirectX;
            InitDirectXOut(sortie, prefixe);
        });
    }
    vl::core::guard(identite, [] {
        PbSFichierChuteCut =
            vl::core::PbSDossierProgramme + QStringLiteral("Local\\VL3_Library\\Chute_Cut_VL3_Library.mp2");
    });
}

void RAZUndoFichierSonVL(const QString& /*FichierSon*/) {}

vl::ui::DataList& ListeLogPointeurs()
{
    return libPointeursState.ListeLogPointeurs;
}

void FlushLogEditeur()
{
    auto& liste = ListeLogPointeurs();
    try {
        const QString fichier = liste.Tag().trimmed();
        if (fichier.isEmpty() || liste.ListCount() == 0)
            return;
        QByteArray data;
        for (int i = 0; i < liste.ListCount(); ++i)
            data += vl::text::toCp1252(liste.List(i)) + QByteArrayLiteral("\r\n");
        const QString hote = vl::paths::toHost(fichier);
        QDir().mkpath(QFileInfo(hote).absolutePath());
        QFile f(hote);
        if (!f.open(QIODevice::Append) || f.write(data) != data.size())
            throw std::runtime_error(("cannot write " + hote).toStdString());
        liste.Clear();
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_Pointeurs:FlushLogEditeur"));
    }
}

void SetFocusFrm_Main()
{
    const QString identite = QStringLiteral("Lib_Pointeurs:SetFocusFrm_Main");
    try {
        auto& main = vl::mainwindow::Frm_Main::instance();
        if (!main.IsLoaded() || !main.isVisible() || main.isMaximized())
            return;
        // The focus is a convenience: a control that cannot take it changes nothing, and
        // its failure is passed over without a report.
        vl::core::tolerate(identite, [&] { main.ComboRecherche(2).SetFocus(); });
    } catch (...) {
        vl::core::trapCurrent(identite);
    }
}

void AfficheNiveauPCXTools(float Gauche, float Droite)
{
    try {
        auto& pages = vl::mainwindow::ControlesPages::instance();
        const float niveaux[2] = {Gauche, Droite};
        for (int i : {0, 1}) {
            vl::ui::ProgressBar& barre = pages.ProgressBarLevelPCXTools(i);
            const double valeur = std::pow(10.0, static_cast<double>(niveaux[i]) / 20.0) * 32767.0;
            // A corrected level can pass 0 dB: the bar then reads full instead of refusing
            // the value on every tick.
            barre.setValue(std::clamp(std::nearbyint(valeur), barre.Min(), barre.Max()));
        }
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Lib_Pointeurs:AfficheNiveauPCXTools"));
    }
}

int32_t DeterminePlayDurationCheckPtx(int32_t SoundDuration, int32_t StartNextPosition,
                                      int32_t FadeOutPosition, int32_t FadeInPosition, int32_t FadeInDuration)
{
    const auto dedans = [&](int32_t p) { return p > 0 && p < SoundDuration; };
    int64_t duree = dedans(StartNextPosition) ? StartNextPosition
                    : dedans(FadeOutPosition) ? FadeOutPosition
                                              : SoundDuration;
    if (FadeInPosition > 0)
        duree -= FadeInPosition;
    if (FadeInDuration > 0)
        duree -= FadeInDuration;
    return static_cast<int32_t>(std::clamp<int64_t>(duree, 0, INT32_MAX));
}

void resetLibPointeurs()
{
    vl::reset::renew(libPointeursState);
}

} // namespace vl::sound

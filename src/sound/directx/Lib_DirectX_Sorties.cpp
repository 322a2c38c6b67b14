#include "sound/directx/Lib_DirectX.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Conversion.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Frm_MainBis.h"
#include "platform/audio/ControlCodes.h"
#include "platform/interaction/Interaction.h"
#include "platform/reset/ResetRegistry.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_Trigger.h"
#include "sound/pcx/PCX_VL_Entree.h"
#include "sound/pcx/PCX_VL_Sorties.h"
#include "sound/preecoute/Lib_PreEcoute.h"
#include "sound/transport/Lib_Transport.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vl::sound {

LibDirectXLectureState libDirectXLectureState;

namespace {
const vl::reset::Registration kReset("Lib_DirectX_Lecture", vl::reset::Stage::Values,
                                     [] { vl::reset::renew(libDirectXLectureState); });

namespace code = vl::audio::code;

constexpr int16_t kNiveauMemorise = -9999;
constexpr int32_t kPauseNouvelEssaiMs = 6000;
const QString kDeuxLignes = QStringLiteral("\r\n\r\n");

void trace(int16_t NoPipe, int16_t NoStream, const QString& texte, bool incident = false)
{
    vl::core::TraceLog(-1, NoPipe, NoStream, texte, incident);
}

QString fichierSettings()
{
    return vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
}

vl::settings::FrmSetup& setup()
{
    return vl::settings::FrmSetup::instance();
}

vl::ui::ComboBox& comboPeripheriqueOut(int16_t NoPipe)
{
    return (*setup().ComboPeripheriqueOut)(NoPipe);
}

int valeurSliderAnalogique()
{
    return (*setup().SliderAnalogLevelOut)(PbINoSortie).Value();
}

QString nombre(double v)
{
    return QString::number(v);
}

void verifierSortie(int16_t NoPipe, int16_t NoStream)
{
    if (NoPipe < 0 || NoPipe >= kNbControlesAmp3dj || NoStream < 0 || NoStream >= kNbStreams)
        vl::raiseVbError(9);
}

// The volume call of the control's generation, by its name for the reports.
int32_t volume(Amp3dj& c, int16_t Player, float Volume, QString& methode)
{
    if (PbSngVersionAmp3dj >= 7) {
        methode = QStringLiteral("StreamVolumeLevelSet");
        return c.StreamVolumeLevelSet(Player, Volume, 0);
    }
    if (PbSngVersionAmp3dj >= 5) {
        methode = QStringLiteral("StreamVolumeSet");
        return c.StreamVolumeSet(Player, Volume, 0);
    }
    methode = QStringLiteral("SetPlayerVolumeEx");
    return c.SetPlayerVolumeEx(Player, Volume, 0);
}

void messageErreur(const QString& texte)
{
    vl::interaction::current().msgBox(texte, vl::interaction::vbCritical,
                                      vl::mainwindow::Frm_Main::instance().Caption());
}

// The VU meters of each output's four players: the last peaks (0 to 32767, left and right)
// the control reported, drawn as eight bars in the output's picture box.
struct VuMetres {
    std::array<std::array<std::array<int16_t, 2>, kNbPlayersAmp3dj>, kNbControlesAmp3dj> crete{};
    std::array<bool, kNbControlesAmp3dj> relie{};
};
VuMetres& vuMetres()
{
    static VuMetres v;
    return v;
}
const vl::reset::Registration kResetVu("Lib_DirectX_VuMetres", vl::reset::Stage::Values, [] {
    for (auto& sortie : vuMetres().crete)
        for (auto& p : sortie)
            p = {0, 0};
});

void dessinerVuMetres(int16_t NoPipe, QPainter& p, const vl::ui::PictureBox& image)
{
    const int w = static_cast<int>(image.Width() / 15.0);
    const int h = static_cast<int>(image.Height() / 15.0);
    p.fillRect(0, 0, w, h, QColor(24, 28, 32));
    const int barres = kNbPlayersAmp3dj * 2;
    const int pas = std::max(1, w / barres);
    for (int b = 0; b < barres; ++b) {
        const int16_t crete =
            vuMetres()
                .crete[static_cast<size_t>(NoPipe)][static_cast<size_t>(b / 2)][static_cast<size_t>(b % 2)];
        // A scale in dB from -60 to 0, as a level meter reads.
        const double db = crete > 0 ? 20.0 * std::log10(crete / 32767.0) : -60.0;
        const double part = std::clamp((db + 60.0) / 60.0, 0.0, 1.0);
        const int haut = static_cast<int>(std::nearbyint(part * (h - 2)));
        const QColor couleur =
            db > -6 ? QColor(220, 60, 40) : (db > -18 ? QColor(230, 190, 40) : QColor(60, 190, 90));
        p.fillRect(b * pas + 1, h - 1 - haut, std::max(1, pas - 2), haut, couleur);
    }
}

// The output's picture box shows its players' levels from now on.
void relierVuMetres(int16_t NoPipe, vl::ui::PictureBox& image)
{
    const auto o = static_cast<size_t>(NoPipe);
    image.Paint = [NoPipe, &image](QPainter& p) { dessinerVuMetres(NoPipe, p, image); };
    if (vuMetres().relie[o])
        return;
    vuMetres().relie[o] = true;
    QObject::connect(
        &Amp3dj1(NoPipe), &Amp3dj::VUMeterValueChange,
        [](int16_t Index, int16_t Player, int16_t Gauche, int16_t Droite) {
            if (Index < 0 || Index >= kNbControlesAmp3dj || Player < 0 || Player >= kNbPlayersAmp3dj)
                return;
            vuMetres().crete[static_cast<size_t>(Index)][static_cast<size_t>(Player)] = {Gauche, Droite};
            vl::core::tolerate(QStringLiteral("Lib_DirectX:VUMeterValueChange"), [&] {
                vl::mainwindow::Frm_MainBis::instance().PictureVuMetre(Index).Refresh();
            });
        });
}

// The audio page of the settings window hands its choices to the engine.
const bool kPageBranchee = [] {
    vl::settings::MoteurSonPage& m = vl::settings::moteurSonPage();
    m.NatureSortieChoisie = [](int16_t, int16_t Nature) {
        if (Nature == kNatureDirectX)
            InitDirectXOut(PbINoSortie, QStringLiteral("DirectX_Player_"));
        else if (Nature == kNaturePCX) {
            InitPCXToolsOut(PbINoSortie, QStringLiteral("PCXTools_Player_"));
            // A PCX output gets its pipe, clock and levels at once.
            if (PbLNaturePipeOut[static_cast<size_t>(PbINoSortie)] == kNaturePCX)
                InitGeneralPCXToolsPipeOut(PbINoSortie);
        }
    };
    m.PeripheriqueSortieChoisi = [](int16_t, int16_t Device) {
        const auto o = static_cast<size_t>(PbINoSortie);
        if (o < PbDirectXOut.size() && PbLNaturePipeOut[o] == kNatureDirectX)
            PbDirectXOut[o].Device = Device;
    };
    m.NiveauxSortie = [](int16_t NoSortie, float Analogique, float Numerique, bool Appliquer) {
        if (NoSortie < 0 || NoSortie >= kNbSorties)
            return;
        PbNiveauxOut[static_cast<size_t>(NoSortie)] = {Numerique, Numerique, Analogique, Analogique};
        if (Appliquer && PbLNaturePipeOut[static_cast<size_t>(PbINoSortie)] == kNatureDirectX)
            DirectXPipeSetLevelOut(PbINoSortie, 0);
        else if (Appliquer && PbLNaturePipeOut[static_cast<size_t>(PbINoSortie)] == kNaturePCX)
            PCXToolsPipeSetLevelOut(PbINoSortie, 0);
    };
    m.NatureEntreeChoisie = [](int16_t Nature) {
        PbBFormatsEntreeOK = Nature == kNatureDirectX;
        if (Nature == kNatureDirectX)
            InitDirectXIn(0);
        else if (Nature == kNaturePCX) {
            InitPCXToolsIn(0);
            if (PbLNatureIn == kNaturePCX)
                InitGeneralPCXToolsPipeIn();
        }
    };
    m.FormatsEntree = [](int16_t NoEntree) { DirectXUpdateInputFormats(NoEntree); };
    m.VersionEnregistreur = [] { return PbSngVersionRecorder; };
    m.NombreCanauxEntree = [](int16_t NoEntree, int16_t Device) {
        return ActiveSoundRecorder1(NoEntree).InputChannelCount(Device);
    };
    m.NomCanalEntree = [](int16_t NoEntree, int16_t Device, int16_t Canal) {
        return ActiveSoundRecorder1(NoEntree).InputChannelName(Device, Canal);
    };
    m.CanalParDefautEntree = [](int16_t NoEntree, int16_t Device) {
        return ActiveSoundRecorder1(NoEntree).InputChannelDefault(Device);
    };
    m.ChoisirCanalEntree = [](int16_t NoEntree, int16_t Device, int16_t Canal) {
        return ActiveSoundRecorder1(NoEntree).SetInputDeviceChannelDefault(Device, Canal);
    };
    m.ChangerPeripheriqueEntree = [](int16_t NoEntree, int16_t Device) {
        return ActiveSoundRecorder1(NoEntree).RecorderChangeInputDevice(Device);
    };
    m.ErreurEnregistreur = [](int32_t Resultat, int16_t NoEntree, const QString& Methode,
                              const QString& SubAppelant) {
        AfficherErreurDUVuriri(Resultat, NoEntree, -1, Methode, SubAppelant, true);
    };
    return true;
}();

} // namespace

// ---- Set-up -----------------------------------------------------------------------------------

void InitDirectXOut(int16_t NoPipe, const QString& Prefixe)
{
    const QString id = QStringLiteral("Lib_DirectX:InitDirectXOut");
    auto etape = [&](auto&& f) { vl::core::guard(id, f); };
    if (vl::core::PbBFermetureEnCours)
        return;
    const bool courante = NoPipe == PbINoSortie;
    if (courante) {
        etape([&] {
            // The control is our own audio layer, always present: its version is the file's.
            PbSngVersionAmp3dj = static_cast<float>(Amp3dj::InstalledVersion());
            trace(NoPipe, -1, QStringLiteral("File: Amp3dj |ControlVersion: ") + nombre(PbSngVersionAmp3dj));
            setup().TexteTailleBuffer->setText(
                vl::core::LectureIni(fichierSettings(), QStringLiteral("DirectX"),
                                     QStringLiteral("BufferSize"), QStringLiteral("500")));
        });
    }
    auto fin = [&] {
        if (courante)
            etape([&] { setup().GestionCartesPCXOut(NoPipe, false); });
    };
    if (NoPipe < 0 || NoPipe >= kNbControlesAmp3dj) {
        fin();
        return;
    }
    const auto o = static_cast<size_t>(NoPipe);
    StructureDirectXOut& sortie = PbDirectXOut[o];
    if (courante)
        etape([&] {
            vl::ui::ComboBox& combo = comboPeripheriqueOut(NoPipe);
            combo.Clear();
            sortie.NbDevices = Amp3dj1(NoPipe).OutputDeviceCount();
            for (int16_t d = 0; d < sortie.NbDevices; ++d)
                combo.AddItem(Amp3dj1(NoPipe).OutputDeviceName(d));
        });
    vl::ui::ComboBox& comboCourant = comboPeripheriqueOut(PbINoSortie);
    if (comboCourant.ListCount() == 0) {
        fin();
        return;
    }
    PbLNaturePipeOut[o] = kNatureDirectX;
    etape([&] {
        const QString section = Prefixe + vl::core::N2S(PbINoSortie, 2, 0, QStringLiteral("0"));
        const double lu =
            vl::core::LectureIni(fichierSettings(), section, QStringLiteral("Device"), QStringLiteral("0"))
                .toDouble();
        int device = static_cast<int>(std::nearbyint(lu));
        device = std::clamp(device, 0, std::max(0, comboCourant.ListCount() - 1));
        sortie.Device = static_cast<int16_t>(device);
        if (courante)
            comboCourant.setListIndex(device);
    });
    const int16_t device = sortie.Device;
    if (device < kNbDevicesMarques && PbBDeviceIndisponible[static_cast<size_t>(device)]) {
        etape([&] {
            vl::core::TraceLogEncadre(-1, NoPipe, -1,
                                      QStringLiteral("Device ") + QString::number(device) +
                                          QStringLiteral(" unavailable"),
                                      QStringLiteral("="), false);
        });
        fin();
        return;
    }
    Amp3dj& c = Amp3dj1(NoPipe);
    const std::array<int16_t, 4> devices{device, device, device, device};
    if (sortie.Init) {
        for (int16_t p = 0; p <= 4; ++p)
            etape([&] { DirectXOutStopSound(NoPipe, p, 0, id); });
        etape([&] {
            c.ReleaseDJSystem();
            c.ResetDJSystem(5, HandleFenetrePrincipale(), devices);
        });
        sortie.Init = false;
    }
    if (courante)
        etape([&] {
            vl::core::TraceLogEncadre(-1, NoPipe, -1, QStringLiteral("Init DirectX: Out"),
                                      QStringLiteral("="), false);
            trace(NoPipe, -1, QStringLiteral("ControlVersion: ") + c.ControlVersion());
            trace(NoPipe, -1, QStringLiteral("EngineVersion: ") + c.EngineVersion());
            trace(NoPipe, -1,
                  QStringLiteral("Nb Devices: ") + QString::number(sortie.NbDevices) +
                      QStringLiteral(" Selected Device: ") + QString::number(device));
            vl::ui::ComboBox& combo = comboPeripheriqueOut(NoPipe);
            for (int i = 0; i < combo.ListCount(); ++i)
                trace(NoPipe, -1,
                      QStringLiteral("Device #") + vl::core::N2S(i, 2, 0, QStringLiteral("0")) +
                          QStringLiteral(": ") + combo.List(i));
        });
    int32_t nb = 0;
    for (int essai = 1; essai <= 2; ++essai) {
        etape([&] {
            trace(NoPipe, -1, QStringLiteral("Call InitDJSystem: Device: ") + QString::number(device));
            nb = c.InitDJSystem(4, HandleFenetrePrincipale(), devices);
        });
        if (nb > 0 || essai == 2)
            break;
        etape([&] {
            c.ReleaseDJSystem();
            c.ResetDJSystem(4, HandleFenetrePrincipale(), devices);
            trace(NoPipe, -1,
                  QStringLiteral("Err: Init Sound Card |New try in few seconds: Selected Device: ") +
                      QString::number(device) + QStringLiteral(" |") + c.OutputDeviceName(device));
            vl::core::WaitOnDuration(kPauseNouvelEssaiMs);
            trace(NoPipe, -1, QStringLiteral("Err: Init Sound Card |New try Now"));
        });
        if (vl::core::PbBFermetureEnCours)
            break;
    }
    if (nb > 0) {
        etape([&] {
            trace(NoPipe, -1,
                  QStringLiteral("InitDJSystem: ") + QString::number(nb) +
                      QStringLiteral(" Selected Device: ") + QString::number(device));
            trace(NoPipe, -1, QStringLiteral("Device: ") + c.OutputDeviceName(device));
        });
        sortie.Init = true;
        for (int16_t p = 0; p < kNbPlayersAmp3dj; ++p) {
            bool quitter = false;
            etape([&] {
                const int32_t r = PbSngVersionAmp3dj >= 5 ? c.SetPlayerOutputDevice(p, device)
                                                          : c.SetPlayerOutputDeviceLegacy(p, device);
                if (r >= 0) {
                    trace(NoPipe, p, QStringLiteral("SetPlayerOutputDevice: ") + QString::number(p));
                } else if (r == code::NoValidDriver) {
                    if (device < kNbDevicesMarques)
                        PbBDeviceIndisponible[static_cast<size_t>(device)] = true;
                    if (courante) {
                        const QString choisi = comboPeripheriqueOut(NoPipe).Text();
                        const QString phrase = QStringLiteral("Le périphérique choisi (") + choisi +
                                               QStringLiteral(") ne possède pas de driver valide");
                        trace(-1, -1, QStringLiteral("Err: ") + phrase);
                        vl::interaction::current().msgBox(
                            phrase + kDeuxLignes +
                                QStringLiteral(
                                    "Ou la carte son est utilisée et verrouillée par un autre programme.") +
                                kDeuxLignes +
                                QStringLiteral("Vous ne pourrez pas travailler tout ce qui est lié aux sons"),
                            vl::interaction::vbExclamation, vl::mainwindow::Frm_Main::instance().Caption());
                        quitter = true;
                    }
                } else {
                    AfficherErreurDUVuriri(r, NoPipe, p, QStringLiteral("SetPlayerOutputDevice"), id, true);
                }
            });
            if (quitter)
                break;
        }
        if (courante)
            etape([&] {
                const StructureNiveauxOut& n = PbNiveauxOut[o];
                (*setup().SliderDigitalLevelOut)(NoPipe).setValue(
                    static_cast<int>(std::nearbyint(n.DigitalLeft)));
                (*setup().SliderAnalogLevelOut)(NoPipe).setValue(
                    static_cast<int>(std::nearbyint(n.AnalogLeft)));
            });
        DirectXPipeSetLevelOut(NoPipe, kNiveauMemorise);
        etape([&] {
            const QString texte = setup().TexteTailleBuffer->Text();
            trace(NoPipe, -1, QStringLiteral("Buffer Length set to ") + texte + QStringLiteral(" ms"));
            c.setBufferLength(texte.trimmed().toDouble());
        });
        for (int16_t p = 0; p < kNbPlayersAmp3dj; ++p)
            etape([&] {
                auto& image = vl::mainwindow::Frm_MainBis::instance().PictureVuMetre(NoPipe);
                const auto fenetre = static_cast<int64_t>(reinterpret_cast<intptr_t>(&image));
                int32_t r = c.VuMeter.Create(p, fenetre);
                if (r < 0) {
                    AfficherErreurDUVuriri(r, NoPipe, p, QStringLiteral("VuMeter.Create"), id, true);
                    return;
                }
                trace(NoPipe, p, QStringLiteral("VuMeter.Create: Ok"));
                relierVuMetres(NoPipe, image);
                r = c.VuMeter.Show(p, 0);
                if (r < 0)
                    AfficherErreurDUVuriri(r, NoPipe, p, QStringLiteral("VuMeter.Show"), id, true);
            });
        etape([&] { c.SetDJOption(0); });
    } else {
        sortie.Init = false;
        etape([&] {
            const int32_t r = c.LastErrorCode();
            trace(NoPipe, -1,
                  QStringLiteral("Err: Init Sound Card: Selected Device: ") + QString::number(device) +
                      QStringLiteral(" |") + c.OutputDeviceName(device),
                  true);
            if (r != 0)
                AfficherErreurDUVuriri(r, NoPipe, static_cast<int16_t>(nb), QStringLiteral("InitDJSystem"),
                                       id, false);
            if (r == code::NoValidDriver && device < kNbDevicesMarques)
                PbBDeviceIndisponible[static_cast<size_t>(device)] = true;
        });
    }
    etape([&] { trace(NoPipe, -1, QString(31, QLatin1Char('='))); });
    fin();
}

void DirectXPipeSetLevelOut(int16_t NoPipe, int16_t Niveau)
{
    const QString id = QStringLiteral("Lib_DirectX:DirectXPipeSetLevelOut");
    if (vl::core::PbBFermetureEnCours)
        return;
    float vol = 100;
    vl::core::guard(id, [&] {
        if (Niveau != kNiveauMemorise) {
            vol = 100.0f + static_cast<float>(valeurSliderAnalogique());
        } else if (NoPipe >= 0 && NoPipe < kNbSorties) {
            // The stored level of the output itself, on the scale where 100 is the nominal level.
            const StructureNiveauxOut& n = PbNiveauxOut[static_cast<size_t>(NoPipe)];
            vol = 100.0f + static_cast<float>(std::nearbyint((n.AnalogLeft + n.AnalogRight) / 2.0f));
        }
    });
    if (NoPipe != PbINoSortie && NoPipe != PbINoSortieCartA && NoPipe != PbINoSortieCartB)
        return;
    for (int16_t p = 0; p < kNbPlayersAmp3dj; ++p)
        vl::core::guard(id, [&] {
            QString methode;
            const int32_t r = volume(Amp3dj1(NoPipe), p, vol, methode);
            if (r == code::PlayerBusy)
                return;
            if (r != 0) {
                AfficherErreurDUVuriri(r, NoPipe, p, methode, id, true);
                return;
            }
            if (p == PbINoPlayer)
                trace(NoPipe, p, QStringLiteral("Analog  Level set to ") + nombre(vol));
        });
}

// ---- Playback ---------------------------------------------------------------------------------

bool DirectXOutLoadSound(int16_t NoPipe, int16_t NoStream, const QString& FichierSon, int32_t FadeInPosition,
                         int32_t FadeInDuration, float Level, int32_t FadeOutDuration)
{
    const QString id = QStringLiteral("Lib_DirectX:DirectXOutLoadSound");
    try {
        if (vl::core::PbBFermetureEnCours || FichierSon.trimmed().isEmpty())
            return false;
        verifierSortie(NoPipe, NoStream);
        TriggerRemove(NoPipe, NoStream, 0, 8, true, id);
        Amp3dj& c = Amp3dj1(NoPipe);
        const int32_t r = c.LoadSoundFast(NoStream, FichierSon);
        if (r < 0) {
            if (r == code::CannotLoad) {
                AfficherErreurDUVuriri(r, NoPipe, NoStream, QStringLiteral("LoadSoundFast: ") + FichierSon,
                                       id, false);
                messageErreur(QStringLiteral("Impossible de charger le fichier son sur la carte son:") +
                              kDeuxLignes + FichierSon);
                return false;
            }
            trace(NoPipe, NoStream,
                  QStringLiteral("Err: File: ") + FichierSon + QStringLiteral(" |LoadSoundFast |Sub: ") + id);
            if (r == code::InvalidSoundFile) {
                const bool existe = vl::core::File_Exist(FichierSon, id, true);
                messageErreur((existe ? QStringLiteral("Fichier son non valide:")
                                      : QStringLiteral("Fichier son non trouvé:")) +
                              kDeuxLignes + FichierSon);
            } else if (r == code::FileNotFound) {
                messageErreur(QStringLiteral("Fichier son non trouvé:") + kDeuxLignes + FichierSon);
            } else {
                AfficherErreurDUVuriri(r, NoPipe, NoStream, QStringLiteral("LoadSoundFast: ") + FichierSon,
                                       id, true);
            }
            return false;
        }
        trace(NoPipe, NoStream, QStringLiteral("Sound loaded: ") + FichierSon);
        // The converter compares the files of the players with the file it is about to
        // replace: the loaded one is written down here.
        PbPipeOut[static_cast<size_t>(NoPipe)].FileName[static_cast<size_t>(NoStream)] = FichierSon;
        if (FadeInPosition >= 1) {
            int32_t position = FadeInPosition;
            if (PbRatioVitesse > 0)
                position = static_cast<int32_t>(
                    std::nearbyint(FadeInPosition / static_cast<double>(PbRatioVitesse)));
            const int32_t s = c.SeekSound(NoStream, position);
            if (s < 0) {
                AfficherErreurDUVuriri(s, NoPipe, NoStream, QStringLiteral("SeekSound"), id, true);
                return false;
            }
            trace(NoPipe, NoStream,
                  QStringLiteral("SeekSound: FadeInPosition: ") + QString::number(position) +
                      QStringLiteral(" ms"));
        }
        bool resultat = true;
        {
            const float vol = Level + 100.0f + static_cast<float>(valeurSliderAnalogique());
            QString methode;
            const int32_t v = volume(c, NoStream, vol, methode);
            if (v < 0) {
                AfficherErreurDUVuriri(v, NoPipe, NoStream, methode, id, true);
                resultat = false;
            }
        }
        if (FadeInDuration < 1 && FadeOutDuration < 1)
            return resultat;
        QString methode;
        int32_t f = 0;
        if (PbSngVersionAmp3dj >= 7) {
            methode = QStringLiteral("StreamVolumeSmoothingSet");
            if (FadeInDuration > 0)
                f = c.StreamVolumeSmoothingSet(NoStream, 1, FadeInDuration, 1, 1);
        } else {
            methode = QStringLiteral("SetSmoothingTimeLength");
            f = c.SetSmoothingTimeLength(NoStream, FadeInDuration, FadeOutDuration);
        }
        if (f < 0) {
            AfficherErreurDUVuriri(f, NoPipe, NoStream, methode, id, true);
            return false;
        }
        trace(NoPipe, NoStream,
              methode + QStringLiteral(": FadeInDuration: ") + QString::number(FadeInDuration) +
                  QStringLiteral(" ms |FadeOutDuration: ") + QString::number(FadeOutDuration) +
                  QStringLiteral(" ms"));
        return resultat;
    } catch (...) {
        vl::core::trapCurrent(id);
        return false;
    }
}

bool DirectXOutPlaySound(int16_t NoPipe, int16_t NoStream, int32_t& StartPos, int32_t& EndPos)
{
    const QString id = QStringLiteral("Lib_DirectX:DirectXOutPlaySound");
    try {
        verifierSortie(NoPipe, NoStream);
        Amp3dj& c = Amp3dj1(NoPipe);
        int32_t r = 0;
        QString methode;
        if (StartPos != 0 || EndPos != 0) {
            trace(NoPipe, NoStream,
                  QStringLiteral("DirectXPlaySound: StartPos: ") + QString::number(StartPos) +
                      QStringLiteral(" ms |EndPos: ") + QString::number(EndPos) + QStringLiteral(" ms"));
            if (EndPos <= StartPos)
                EndPos = -1;
            if (EndPos == 0 || EndPos == -1) {
                double duree = 0;
                if (PbSngVersionAmp3dj >= 7) {
                    if (c.GetSoundDurationEx(NoStream, duree, 0) < 0)
                        duree = 0;
                } else {
                    duree = std::max(0, c.GetSoundDuration(NoStream));
                }
                EndPos = static_cast<int32_t>(std::nearbyint(duree));
                trace(NoPipe, NoStream,
                      QStringLiteral("DirectXPlaySound: New EndPos: ") + QString::number(EndPos) +
                          QStringLiteral(" ms"));
            }
            if (EndPos <= StartPos)
                EndPos = -1;
            methode = QStringLiteral("PlaySoundRange");
            r = c.PlaySoundRange(NoStream, StartPos, EndPos);
        } else {
            methode = QStringLiteral("PlaySound");
            r = c.PlaySound(NoStream);
        }
        if (r < 0) {
            if (r == code::OutOfRange)
                messageErreur(QStringLiteral("La position de début d'écoute est au-delà de la durée du son") +
                              kDeuxLignes + QStringLiteral("Veuillez vérifier la durée du son."));
            else
                AfficherErreurDUVuriri(r, NoPipe, NoStream, methode, id, true);
            return false;
        }
        float vitesse = 0;
        PlaySoundInitSpeed(NoPipe, NoStream, vitesse);
        return DirectXOutPitch(NoPipe, NoStream, vitesse, id);
    } catch (...) {
        vl::core::trapCurrent(id);
        return false;
    }
}

bool DirectXOutPause(int16_t NoPipe, int16_t NoStream, bool Pause)
{
    const QString id = QStringLiteral("Lib_DirectX:DirectXOutPause");
    try {
        verifierSortie(NoPipe, NoStream);
        Amp3dj& c = Amp3dj1(NoPipe);
        const int32_t r = Pause ? c.PauseSound(NoStream) : c.ResumeSound(NoStream);
        if (r == 0)
            return true;
        if (r != code::NoSoundLoaded)
            AfficherErreurDUVuriri(r, NoPipe, NoStream,
                                   Pause ? QStringLiteral("PauseSound") : QStringLiteral("ResumeSound"), id,
                                   true);
        return false;
    } catch (...) {
        vl::core::trapCurrent(id);
        return false;
    }
}

bool DirectXOutPitch(int16_t NoPipe, int16_t NoStream, float Pitch, const QString& SubAppelant)
{
    const QString id = QStringLiteral("Lib_DirectX:DirectXOutPitch");
    if (vl::core::PbBFermetureEnCours)
        return false;
    bool resultat = true;
    try {
        verifierSortie(NoPipe, NoStream);
        const float ratio = Pitch == 0 ? 1.0f : (100.0f + Pitch) / 100.0f;
        if (Pitch == PbPitchActuel) {
            trace(NoPipe, NoStream,
                  QStringLiteral("Pitch stay at ") + nombre(ratio) + QStringLiteral(" |Sub: ") + SubAppelant);
            return true;
        }
        if (Pitch < -90 || Pitch > 90) {
            trace(NoPipe, NoStream,
                  QStringLiteral("Pitch out of the available range: ") + nombre(Pitch) +
                      QStringLiteral(" |Sub: ") + SubAppelant);
            return true;
        }
        Amp3dj& c = Amp3dj1(NoPipe);
        const auto o = static_cast<size_t>(NoPipe);
        for (int16_t i = 0; i < kNbPlayersAmp3dj; ++i) {
            vl::core::guard(id, [&] {
                const int32_t r = c.SetTempoPerc(i, Pitch);
                if (r < 0) {
                    AfficherErreurDUVuriri(r, NoPipe, i, QStringLiteral("SetTempoPerc: ") + nombre(Pitch), id,
                                           true);
                    resultat = false;
                    return;
                }
                if (i == NoStream) {
                    PbPitchActuel = Pitch;
                    const int64_t maintenant = vl::core::GetTickCount64();
                    if (maintenant - PbHeureLogPitch[o] > 500) {
                        trace(NoPipe, NoStream,
                              QStringLiteral("Pitch change to ") + nombre(ratio) +
                                  QStringLiteral(" |Previous value: ") + nombre(PbRatioVitesse) +
                                  QStringLiteral(" |Delta Speed: ") + nombre(Pitch) +
                                  QStringLiteral(" |Sub: ") + SubAppelant);
                        PbHeureLogPitch[o] = maintenant;
                    }
                    PbRatioVitesse = ratio;
                }
                TriggerRemove(NoPipe, i, 0, 8, false, id);
                const auto p = static_cast<size_t>(i);
                for (int16_t k = 0; k < kNbTriggers; ++k) {
                    const auto ik = static_cast<size_t>(k);
                    TriggerAdd(NoPipe, i, k, PbLTriggerPos[o][p][ik] - 20, PbLTriggerDuree[o][p][ik], false);
                }
            });
        }
    } catch (...) {
        vl::core::trapCurrent(id);
        return false;
    }
    return resultat;
}

} // namespace vl::sound

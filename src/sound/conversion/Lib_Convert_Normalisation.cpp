#include "core/FrmMsg.h"
#include "core/Globals.h"
#include "core/KeyRangeWalk.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_BTRieve_2.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Chemin.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Pointeur.h"
#include "core/Lib_Public_Pub.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Grilles.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/Interaction.h"
#include "platform/spread/Spread.h"
#include "sound/conversion/Lib_Convert.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/donnees/Lib_DonneesSon.h"
#include "sound/preecoute/Lib_PreEcoute.h"
#include "sound/transport/Lib_Transport.h"

namespace vl::sound {

using namespace vl::core;

namespace {

constexpr Module kConvert{"Lib_Convert"};
constexpr int16_t kFichierSons = 26;
constexpr int16_t kFichierMessages = 6;
constexpr int16_t kPointeurLevel = 8;

void legende(const QString& code, int ligne, int lignes)
{
    FrmMsg::instance().LabelMsgInit().setCaption(code + QStringLiteral(": ") + QString::number(ligne) +
                                                 QLatin1Char('/') + QString::number(lignes));
}

int32_t stationCourante()
{
    return vl::mainwindow::Frm_Main::instance().ComboRecherche(2).ListIndex() + 1;
}

// The parameters that keep a file in its own format family, from the file itself.
ParametresSon parametresDuFichier(const QString& fichier, const QString& ext)
{
    const QString e = ext.toLower();
    if (e == QLatin1String(".s48"))
        return {QStringLiteral("0"), QStringLiteral("48000"), QStringLiteral("256"), QStringLiteral("0"),
                QStringLiteral("0")};
    if (e != QLatin1String(".wav") && e != QLatin1String(".wave"))
        return {};
    Amp3dj& c = Amp3dj1(PbINoTrancheConvert);
    constexpr int16_t kPlayer = 3;
    ParametresSon p;
    if (c.LoadSoundFast(kPlayer, fichier) == 0 && c.GetSoundFormat(kPlayer) == 1) {
        const int32_t frequence = c.GetSoundSampleRate(kPlayer);
        if (frequence == 44100)
            p = {QStringLiteral("3"), QStringLiteral("44100"), QStringLiteral("16"), QStringLiteral("2"),
                 QStringLiteral("0")};
        else if (frequence == 32000)
            p = {QStringLiteral("7"), QStringLiteral("32000"), QStringLiteral("16"), QStringLiteral("2"),
                 QStringLiteral("0")};
        else
            p = {QStringLiteral("6"), QStringLiteral("48000"), QStringLiteral("16"), QStringLiteral("2"),
                 QStringLiteral("0")};
    }
    c.CloseSound(kPlayer);
    return p;
}

} // namespace

void InitSoundFile(const QString& FichierSon, bool /*Option*/, bool /*Recharger*/)
{
    libConvertState.FichierSonEditeur = FichierSon;
}

void NormalisationEnMasse_01_Action(int16_t NoBase, const QString& SongId, const QString& FichierSon)
{
    const Identity id = kConvert("NormalisationEnMasse_01_Action");
    guard(id, [&] {
        EclateRepFicExt(FichierSon);
        const StructureRepFicExt parties = PbRepFicExt;
        const ParametresSon p = parametresDuFichier(FichierSon, parties.Ext);
        // The converter writes a file of its own beside the sound and renames it over the sound
        // only once it is whole: the sound on air is never missing, and a failure leaves it as
        // it was.
        if (!ConvertSon(FichierSon, FichierSon, p[0], p[1], p[2], p[3], p[4], true)) {
            TraceLog(-1, -1, -1,
                     QStringLiteral("Normalization: Unable to convert ") + FichierSon +
                         QStringLiteral(" to ") + FichierSon);
            return;
        }
        const int16_t stations = PbTBase[static_cast<size_t>(NoBase)].NbStation;
        for (int16_t station = 1; station <= stations; ++station)
            guard(id, [&] { PtxDetruirePointeur(NoBase, station, SongId, kPointeurLevel); });
        guard(id, [&] {
            const QString energie = parties.Rep + parties.Fic + QStringLiteral(".gpx");
            int32_t fenetre = 0;
            if (File_Exist(energie, id.text(), false))
                File_Delete(energie, id.text(), 0, fenetre);
        });
        guard(id, [&] { BtnMagnetophoneClick_01(0, id.text()); });
        guard(id, [&] {
            libConvertState.FichierSonEditeur.clear();
            InitSoundFile(FichierSon, false, true);
        });
    });
}

void NormalisationEnMasse(int16_t TypeListe, int16_t Onglet)
{
    const Identity id = kConvert("NormalisationEnMasse");
    guard(id, [&] { AfficherFrmMsg(-1, id.text()); });
    const int16_t base = PbINoBase;
    if (TypeListe == 0 && Onglet == 0) {
        guard(id, [&] {
            vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadMusique(0);
            g.setSheet(2);
            const int lignes = g.MaxRows();
            for (int r = 1; r <= lignes; ++r) {
                guard(id, [&] {
                    const QString code = g.GetText(1, r);
                    const QString fichier = g.GetText(8, r);
                    legende(code, r, lignes);
                    if (File_Exist(fichier, id.text(), true))
                        NormalisationEnMasse_01_Action(base, code, fichier);
                });
                // The sounds are many: the window keeps drawing and the timers keep running.
                vl::clock::doEvents();
            }
        });
    } else if (TypeListe == 1 && Onglet == 0) {
        guard(id, [&] {
            vl::spread::Spread& g = vl::grids::Grilles::instance().fpSpreadPublicite(0);
            const int lignes = g.MaxRows();
            const int32_t station = stationCourante();
            for (int r = 1; r <= lignes; ++r) {
                const QString campagne = g.GetText(1, r).trimmed();
                if (campagne.isEmpty())
                    continue;
                legende(campagne, r, lignes);
                struct Message {
                    QString numero;
                    int16_t rotations;
                };
                std::vector<Message> messages;
                KeyRangeWalk parcours(base, station, kFichierMessages, 0, id.text());
                parcours.setPrefixe(campagne, 8);
                parcours.parcourir([&](const QString&) {
                    const RecordEnteteSpot& m = Current<kFichierMessages>();
                    messages.push_back({m.messageNumber(), m.rotationCount()});
                    return true;
                });
                for (const Message& m : messages) {
                    const auto spot = static_cast<int16_t>(PubNoSpot(m.numero, 0).toInt());
                    for (int16_t rotation = 1; rotation <= std::max<int16_t>(1, m.rotations); ++rotation) {
                        guard(id, [&] {
                            const QString code = DetermineNoPubContratSpotRotationMemorise(
                                base, static_cast<int16_t>(station), campagne, spot, rotation, 1, 1, true);
                            if (code.trimmed().isEmpty())
                                return;
                            QString cle = code;
                            const int16_t status =
                                AppelBase(base, station, kFichierSons, 5, 0, cle, id.text());
                            if (status == 4)
                                return;
                            if (status != 0) {
                                ErreurBTrieve(base, kFichierSons, cle, id.text(), false, false);
                                return;
                            }
                            QString fichier;
                            int32_t duree = 0;
                            if (ChargerDonneesSonMorceau(base, station, code, fichier, duree, true,
                                                         id.text()) &&
                                File_Exist(fichier, id.text(), true))
                                NormalisationEnMasse_01_Action(base, code, fichier);
                        });
                        vl::clock::doEvents();
                    }
                }
            }
        });
    }
    guard(id, [&] { AfficherFrmMsg(0, id.text()); });
    guard(id, [&] {
        vl::interaction::current().msgBox(QStringLiteral("Normalisation terminée."),
                                          vl::interaction::vbInformation,
                                          vl::mainwindow::Frm_Main::instance().Caption());
    });
}

} // namespace vl::sound

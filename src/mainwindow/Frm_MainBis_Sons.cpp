// The background form's sound work: the playback polling of the cue-point editor, the
// conversion queue and its notice, the shared question dialog's blinking icon and the
// cartridges' position display.
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Data_Layouts.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Interface.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Titre.h"
#include "core/Lib_Public_Trace.h"
#include "mainwindow/Frm_Main.h"
#include "mainwindow/Frm_MainBis.h"
#include "mainwindow/Lib_Main.h"
#include "mainwindow/Lib_Resize_Controles.h"
#include "platform/clock/Clock.h"
#include "platform/ini/IniFile.h"
#include "platform/spread/Spread.h"
#include "sound/cartouches/Lib_Cartouches.h"
#include "sound/conversion/Lib_Conversion.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/donnees/Lib_DonneesSon.h"
#include "sound/editeursimple/Lib_EditeurSimple.h"
#include "sound/pcxstatus/Lib_PCXStatus.h"
#include "sound/pointeurs/Lib_Pointeurs.h"
#include "sound/preecoute/Lib_PreEcoute.h"
#include "sound/transport/Lib_Transport.h"

#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vl::mainwindow {

namespace {

QString identite(const char* procedure)
{
    return QStringLiteral("Frm_MainBis:") + QLatin1String(procedure);
}

void proteger(const QString& id, const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        vl::core::trapError(e, id);
    }
}

} // namespace

// ---- Playback polling ------------------------------------------------------------------------

bool Frm_MainBis::boutonLecturePresse() const
{
    if (boutonsLecturePresses)
        return boutonsLecturePresses();
    Frm_Main& main = Frm_Main::instance();
    for (int i : {1, 2, 3, 7, 8})
        if (main.SftButtonMagneto.exists(i) && main.SftButtonMagneto(i).Value())
            return true;
    return false;
}

void Frm_MainBis::TimerPtx_Timer()
{
    using namespace vl::sound;
    const QString id = identite("TimerPtx_Timer");
    if (!vl::core::PbBFrmMainCharge)
        return;
    if (PbBQuitter) {
        TimerPtx.setEnabled(false);
        return;
    }
    if (PbBInSftButtonMagnetoMouseDown || PbBInAmp3djTriggerReached)
        return;
    const uint64_t maintenant = vl::clock::GetTickCount64();
    auto ecart = [&](uint64_t t) { return maintenant > t ? maintenant - t : t - maintenant; };
    // A keyboard transport command holds the polling for 250 ms.
    if (ecart(PbCyDebutCommandeClavier) <= 250)
        return;
    proteger(id, [&] {
        if (etatTouches)
            vl::core::TouchesEnfoncees(etatTouches());
    });

    auto arret = [&](const char* marque) {
        if (PbBInSftButtonMagnetoMouseDown || PbBInAmp3djTriggerReached)
            return;
        BtnMagnetophoneClick_01(0, id + QLatin1String(marque));
    };
    const bool sansPlage = PbLDebutPlage == 0 && PbLFinPlage == 0;
    int32_t nature = kNatureAucune;
    proteger(id, [&] {
        if (PbINoSortie < 0 || PbINoSortie >= kNbSorties)
            vl::raiseVbError(9);
        nature = PbLNaturePipeOut[static_cast<size_t>(PbINoSortie)];
    });

    proteger(id, [&] {
        if (!boutonLecturePresse()) {
            LabelPipeStatus.setCaption(QStringLiteral("1"));
            LabelStreamStatus.setCaption(QStringLiteral("2"));
            return;
        }
        if (nature == kNatureDirectX) {
            const int16_t s = DirectXStatutPlayer(PbINoSortie, PbINoPlayer);
            switch (s) {
            case kPlayerRien:
                if (sansPlage) {
                    arret(":A");
                } else {
                    const double passe = std::nearbyint(DirectXPositionPlayer(PbINoSortie, PbINoPlayerBis));
                    if (passe == 0 || passe >= PbLFinPlage)
                        arret(":B");
                }
                break;
            case kPlayerLecture:
                LabelPipeStatus.setCaption(QStringLiteral("3"));
                LabelStreamStatus.setCaption(QStringLiteral("3"));
                break;
            case kPlayerPause:
                break;
            case kPlayerArret:
                if (ecart(PbCyFinCommandeClavier) > 250)
                    arret("");
                break;
            case 4:
                if (sansPlage)
                    arret(":C");
                break;
            default:
                vl::core::TraceLog(PbINoSortie, PbINoPlayer, -1,
                                   QStringLiteral("Stream Status: ") + QString::number(s));
                if (sansPlage)
                    arret(":D");
                break;
            }
        } else if (nature == kNaturePCX) {
            const int16_t s = StreamGetStatus(PbINoSortie, PbINoPlayer, 0, id);
            if (s == 3) {
                LabelPipeStatus.setCaption(QStringLiteral("3"));
                LabelStreamStatus.setCaption(QStringLiteral("3"));
            } else if (s != 5 && sansPlage) {
                arret(":D");
            }
        }
    });

    proteger(id, [&] { suiviPositionEditeur(nature); });
    vl::clock::doEvents();
}

void Frm_MainBis::suiviPositionEditeur(int32_t nature)
{
    using namespace vl::sound;
    const QString id = identite("TimerPtx_Timer");
    if (!PbBLectureEditeur)
        return;
    const int p = LabelPipeStatus.Caption().toInt();
    if (p == 1) {
        ControlesPages& pages = ControlesPages::instance();
        for (int i : {0, 1})
            if (pages.ProgressBarLevelPCXTools.exists(i))
                pages.ProgressBarLevelPCXTools(i).setValue(0);
        return;
    }
    if (p != 3 || LabelStreamStatus.Caption().toInt() != 3)
        return;
    bool still = true;
    int32_t passe = 0;
    int32_t reste = 0;
    if (nature == kNatureDirectX) {
        passe = static_cast<int32_t>(std::nearbyint(DirectXPositionPlayer(PbINoSortie, PbINoPlayer)));
        reste = PbLDureeSonEditeur - passe;
        PbLTpsPasseEditeur = passe;
        PbLTpsRestantEditeur = reste;
        // A position that stays frozen for about ten seconds means the player has ended.
        if (passe == DernierTpsPasse && reste == DernierTpsRestant && passe != 0) {
            if (++NbTicksFiges > 100) {
                NbTicksFiges = 0;
                still = false;
            }
        } else {
            NbTicksFiges = 0;
        }
    } else if (nature == kNaturePCX) {
        TOOLStreamGetInfo(PbINoSortie, 0, PbINoPlayer, passe, reste);
        PbLTpsPasseEditeur = passe;
        PbLTpsRestantEditeur = reste;
        if (passe == 0 && reste == 0) {
            vl::core::TraceLog(PbINoSortie, PbINoPlayer, -1,
                               QStringLiteral("Pipe stopped: TpsPasse = 0 And TpsRestant = 0"));
            still = false;
        }
    }
    if (!still) {
        BtnMagnetophoneClick_01(0, id);
        return;
    }
    if (passe >= 1) {
        ControlesPages::instance().LabelPlayPosition.setCaption(
            vl::core::Tps2MinSecCen(passe, 3, QStringLiteral("0")));
        if (PbLDureeSonEditeur > 0) {
            PbBTeteLectureAffichee = true;
            DernierTpsPasse = passe;
            DernierTpsRestant = reste;
            PbLTpsPasseAffiche = passe;
            PbLTpsRestantAffiche = reste;
        }
    } else {
        ControlesPages::instance().LabelPlayPosition.setCaption(QStringLiteral("00:00.00"));
        PbBTeteLectureAffichee = false;
        PbBLectureEditeur = false;
    }
}

// ---- Conversion queue ------------------------------------------------------------------------

void Frm_MainBis::TimerConvert_Timer()
{
    using namespace vl::sound;
    const QString id = identite("TimerConvert_Timer");
    if (!vl::core::PbBFrmMainCharge)
        return;
    if (PbBQuitter) {
        TimerConvert.setEnabled(false);
        return;
    }
    bool aFaire = false;
    proteger(id, [&] {
        vl::spread::Spread& g = grilleConversion()();
        g.setSheet(kFeuilleAConvertir);
        aFaire = NbLignesDonnees(g) > 0;
    });
    TimerConvert.setEnabled(false);
    if (aFaire) {
        proteger(id, [&] { ConversionDesSons(0); });
        bool relancer = true;
        proteger(id, [&] { relancer = grilleConversion()().MaxRows() > 0; });
        if (!vl::core::PbBQuitterConfirme && relancer && !PbBQuitter)
            TimerConvert.setEnabled(true);
    }
    vl::clock::doEvents();
}

void Frm_MainBis::PopupControlConvert_ItemClick(int Index, int32_t IdItem)
{
    proteger(identite("PopupControlConvert_ItemClick"), [&] {
        vl::sound::StructureNoticeConversion& n =
            vl::sound::PopupControlConvert.at(static_cast<size_t>(Index));
        if (IdItem == 1 || IdItem == 2)
            n.Visible = false;
    });
}

// ---- Shared question dialog ------------------------------------------------------------------

void Frm_MainBis::TaskDialog_Timer(int32_t Millisecondes, bool& Reinitialiser)
{
    if (PbBQuitter) {
        TaskDialogActif = false;
        return;
    }
    if (Millisecondes <= 700)
        return;
    if (TaskDialogIcone == 2)
        TaskDialogIcone = 1;
    else if (TaskDialogIcone == 1)
        TaskDialogIcone = 2;
    Reinitialiser = true;
}

// ---- Cartridges ------------------------------------------------------------------------------

void Frm_MainBis::TimerCart_Timer(int Index)
{
    using namespace vl::sound;
    const QString id = identite("TimerCart_Timer");
    double position = 0;
    proteger(id, [&] {
        position = std::nearbyint(DirectXPositionPlayer(SortieCartouche(Index), PlayerCartouche(Index)));
    });
    proteger(id, [&] {
        StructureAffichageCartouche& a = AffichageCartouches.at(static_cast<size_t>(Index));
        const double duree = LabelCartSoundDuration(Index).Caption().toLongLong();
        if (duree > 0)
            a.Progression = position / duree * 100.0;
        const double montre = PbBCartoucheTempsRestant ? std::max(0.0, duree - position) : position;
        a.Chrono = ChronoCartouche(montre);
    });
}

} // namespace vl::mainwindow

namespace vl::mainwindow {

void Frm_MainBis::LabelCartSongId_Change(int Index)
{
    using namespace vl::sound;
    using namespace vl::core;
    const QString id = identite("LabelCartSongId_Change");
    if (CartEnCours)
        return;
    CartEnCours = true;
    const QString fichierIni =
        NomFichierSettings(QString(), QStringLiteral(".Ini"), QStringLiteral("VL3_Library"));
    const QString section = QStringLiteral("Cartouchier");
    const QString cleIni = QStringLiteral("SongId_") + QString::number(Index);
    auto memoriser = [&](const QString& valeur) {
        proteger(id, [&] {
            const vl::ini::Result r = vl::ini::setString(fichierIni, section, cleIni, valeur);
            if (!r)
                vl::raiseVbError(r.error, r.description);
        });
    };
    // A failed load empties the label; its own change returns at once while this one runs.
    auto echec = [&] {
        memoriser(QStringLiteral("*"));
        proteger(id, [&] { LabelCartSongId(Index).setCaption(QString()); });
    };
    int16_t sortie = 0;
    int16_t player = 0;
    int32_t station = 1;
    const int16_t base = PbINoBase;
    proteger(id, [&] {
        sortie = SortieCartouche(Index);
        player = PlayerCartouche(Index);
    });
    proteger(id, [&] { station = Frm_Main::instance().ComboRecherche(2).ListIndex() + 1; });
    const QString texte = LabelCartSongId(Index).Caption();

    if (texte.trimmed().isEmpty()) {
        memoriser(QStringLiteral("*"));
        proteger(id, [&] {
            Amp3dj& c = Amp3dj1(sortie);
            if (c.SystemeDemarre())
                c.StopSound(player);
            if (c.SonCharge(player))
                c.CloseSound(player);
        });
        proteger(id, [&] {
            AffichageCartouches.at(static_cast<size_t>(Index)) = StructureAffichageCartouche{};
            LabelCartSoundFile(Index).setCaption(QString());
            LabelCartSoundDuration(Index).setCaption(QString());
        });
        CartEnCours = false;
        return;
    }

    proteger(id, [&] {
        QString blanc = QStringLiteral(" ");
        const QString cle = Calibre(texte, blanc, 8);
        QString buffer = cle;
        BTRieve(base, 5, buffer, 0, 22, station, id);
        if (PbIStatus != 0) {
            echec();
            return;
        }
        const QString titre = Current<22>().title();
        memoriser(cle);
        QString fichier;
        int32_t duree = 0;
        if (!ChargerDonneesSonMorceau(base, station, cle, fichier, duree, false, id)) {
            echec();
            return;
        }
        if (!DirectXOutLoadSound(sortie, player, fichier)) {
            echec();
            return;
        }
        LabelCartSoundFile(Index).setCaption(fichier);
        LabelCartSoundDuration(Index).setCaption(QString::number(duree));
        StructureAffichageCartouche& a = AffichageCartouches.at(static_cast<size_t>(Index));
        a.Titre = TitreDuMorceau(titre.trimmed(), QString(), true, false);
        a.Chrono = ChronoCartouche(duree);
        a.Progression = 0;
        a.ProgressionVisible = a.BoutonsVisibles = a.ChronoVisible = a.TitreVisible = true;
    });
    CartEnCours = false;
}

} // namespace vl::mainwindow

namespace vl::mainwindow {

void Frm_MainBis::LabelCodeMorceauES_Change()
{
    using namespace vl::sound;
    const QString id = identite("LabelCodeMorceauES_Change");
    if (EditeurSimpleEnCours)
        return;
    EditeurSimpleEnCours = true;
    if (LabelCodeMorceauES.Caption().trimmed().isEmpty()) {
        EditeurSimpleEnCours = false;
        return;
    }
    StructureAffichageES& a = AffichageES;
    const int32_t duree = SonEnEdition.Duree;
    int32_t nb = 0;
    std::vector<int16_t> valeurs;
    proteger(id, [&] { EnergieLit(nb, a.FichierSon, duree, valeurs); });
    proteger(id, [&] { InitDataAffichage(); });
    ControlesPages& pages = ControlesPages::instance();
    if (nb != 0) {
        proteger(id, [&] {
            a.MarqueDebut = 0;
            a.MarqueFin = duree;
            a.Valeurs = std::move(valeurs);
            a.NbValeurs = nb;
            a.DureeCopie = duree;
            a.NbValeursCopie = nb;
            a.MsParValeur = static_cast<double>(duree) / nb;
        });
        proteger(id, [&] {
            // The lateral bar cannot count beyond 32767 steps: one step covers several values.
            int32_t diviseur = 1;
            while (std::nearbyint(static_cast<double>(nb) / diviseur) >= 32767)
                ++diviseur;
            a.Diviseur = diviseur;
            const double largeur = pages.PictureBMPTravail.ScaleWidth();
            vl::ui::ScrollBar& lateral = pages.HScrollESLateral;
            lateral.setMin(1);
            lateral.setMax(nb / diviseur);
            lateral.setLargeChange(static_cast<int>(
                std::nearbyint((largeur - 1) * (static_cast<double>(a.Zoom) / a.ZoomBase) / diviseur)));
        });
        proteger(id, [&] {
            const double largeur = pages.PictureBMPTravail.ScaleWidth();
            if (largeur <= 0)
                vl::raiseVbError(11); // division by zero
            vl::ui::ScrollBar& zoom = pages.VScrollZoom;
            int maximum = static_cast<int>(std::ceil(nb / largeur));
            const int plafond = static_cast<int>(32767 / largeur);
            if (maximum > plafond)
                maximum = plafond;
            const int valeur = zoom.Value();
            const bool horsBornes = valeur < zoom.Min() || valeur > maximum;
            zoom.setMax(maximum);
            if (horsBornes)
                zoom.setValue(zoom.Min());
        });
        proteger(id, [&] { GestionAffichageSpectre(); });
    } else {
        proteger(id, [&] {
            pages.PictureBMPGlobal.setPicture(QPixmap());
            pages.PictureBMPTravail.setPicture(QPixmap());
            a.Redessins << QStringLiteral("Effacer");
        });
        for (int16_t mode : {0, 4, 1, 5, 7})
            proteger(id, [&] { GestionAffichagePointeur(mode); });
    }
    EditeurSimpleEnCours = false;
}

} // namespace vl::mainwindow

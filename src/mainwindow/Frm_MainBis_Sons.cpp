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
#include "mainwindow/Frm_Main_Evenements.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "music/Lib_Library.h"
#include "platform/clock/Clock.h"
#include "platform/profile/Profile.h"
#include "platform/spread/Spread.h"
#include "settings/FrmSetup.h"
#include "settings/Lib_Settings.h"
#include "sound/cartouches/Lib_Cartouches.h"
#include "sound/conversion/Lib_Conversion.h"
#include "sound/diffuseur/Lib_Diffuseur.h"
#include "sound/directx/Lib_DirectX.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/donnees/Lib_DonneesSon.h"
#include "sound/editeursimple/Lib_EditeurSimple.h"
#include "sound/lecture/Lib_LectureEditeur.h"
#include "sound/pcx/PCX_VL.h"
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

// The settings window's analog level of an output, dB.
int niveauAnalogiqueSortie(int16_t NoSortie)
{
    return (*vl::settings::FrmSetup::instance().SliderAnalogLevelOut)(NoSortie).Value();
}

} // namespace

// ---- Playback polling ------------------------------------------------------------------------

bool Frm_MainBis_Evenements::boutonLecturePresse() const
{
    if (boutonsLecturePresses)
        return boutonsLecturePresses();
    Frm_Main_Evenements& main = Frm_Main_Evenements::instance();
    for (int i : {1, 2, 3, 7, 8})
        if (main.SftButtonMagneto.exists(i) && main.SftButtonMagneto(i).Value())
            return true;
    return false;
}

void Frm_MainBis_Evenements::TimerPtx_Timer()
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
    vl::core::guard(id, [&] {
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
    vl::core::guard(id, [&] {
        if (PbINoSortie < 0 || PbINoSortie >= kNbSorties)
            vl::raiseVbError(9);
        nature = PbLNaturePipeOut[static_cast<size_t>(PbINoSortie)];
    });

    float niveau = PbSNiveauSon;
    vl::core::guard(id,
                    [&] { niveau = static_cast<float>(niveauAnalogiqueSortie(PbINoSortie)) + PbSNiveauSon; });
    bool chainage = false;
    vl::core::guard(id, [&] {
        if (PbBMixeAttenteSon) {
            chainage = true;
            int32_t passe = 0;
            int32_t reste = 0;
            if (nature == kNatureDirectX)
                passe =
                    static_cast<int32_t>(std::nearbyint(DirectXPositionPlayer(PbINoSortie, PbINoPlayerBis)));
            else if (nature == kNaturePCX)
                TOOLStreamGetInfo(PbINoSortie, 0, PbINoPlayerBis, passe, reste);
            if (passe < PbLMixePositionDepart - 10)
                return;
            PbBMixeAttenteSon = false;
            if (nature == kNatureDirectX) {
                int32_t debut = PbLMixeDebutSon;
                int32_t fin = 0;
                if (DirectXOutPlaySound(PbINoSortie, PbINoPlayer, debut, fin)) {
                    LabelPipeStatus.setCaption(QStringLiteral("3"));
                    LabelStreamStatus.setCaption(QStringLiteral("3"));
                }
            } else if (nature == kNaturePCX) {
                int32_t fin = 0;
                PCXToolsLancerSon(PbLMixeDebutSon, 0, niveau, fin, 0, -1, -1);
            }
        } else if (PbBMixeAttenteSuivant) {
            chainage = true;
            // The editor's sound is compared before any position is read in the tick, so the
            // next song starts once the stage's position is 0 or the editor has reached it.
            if (PbLMixePositionSuivant > 0 && PbLTpsPasseEditeur < PbLMixePositionSuivant)
                return;
            PbBMixeAttenteSuivant = false;
            if (nature == kNatureDirectX) {
                int32_t debut = 0;
                int32_t fin = PbLMixeFinSuivant;
                DirectXOutPlaySound(PbINoSortie, PbINoPlayerBis, debut, fin);
            }
            else if (nature == kNaturePCX)
                PCXToolsOutPlaySound(PbINoSortie, PbINoPlayerBis);
        }
    });

    vl::core::guard(id, [&] {
        if (chainage)
            return;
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

    vl::core::guard(id, [&] { suiviPositionEditeur(nature, niveau); });
    vl::clock::doEvents();
    bool fini = false;
    vl::core::guard(id, [&] { fini = suiviEnregistrement(); });
    if (!fini)
        vl::clock::doEvents();
}

bool Frm_MainBis_Evenements::suiviEnregistrement()
{
    using namespace vl::sound;
    const QString id = identite("TimerPtx_Timer");
    if (PbINoSortie != 0)
        vl::raiseVbError(9); // only input 0 exists
    const PCXPipeIn& e = PbPipeIn[0];
    if (!e.RecordOpen)
        return false;
    // Armed but neither started nor monitored: one yield, and the tick ends here.
    if (!e.Running && !e.Monitoring) {
        vl::clock::doEvents();
        return true;
    }
    if (PbLNatureIn != kNaturePCX)
        return false;
    bool montrerTemps = false;
    bool montrerNiveaux = e.Monitoring;
    const int16_t s = StreamGetStatus(0, PbINoPlayer, 1, id);
    if (s == 1) {
        BtnMagnetophoneClick_00(0, id);
    } else if (s == 3) {
        montrerTemps = montrerNiveaux = true;
    } else if (s == 6) {
        ControlesPages::instance().LabelPlayPosition.setCaption(QStringLiteral("Attente..."));
    }
    if (montrerTemps) {
        int32_t passe = 0;
        int32_t reste = 0;
        TOOLStreamGetInfo(0, 1, PbINoPlayer, passe, reste);
        ControlesPages::instance().LabelPlayPosition.setCaption(
            vl::core::Tps2MinSecCen(PbLDecalageEnregistrement + passe, 3, QStringLiteral("0")));
    }
    if (montrerNiveaux) {
        // The bars show the VU values the board reads.
        float n1 = 0;
        float n2 = 0;
        float vu3 = 0;
        float vu4 = 0;
        float niveauG = 0;
        float niveauD = 0;
        CheckPipeLevel(1, 0, n1, n2, vu3, vu4, niveauG, niveauD, false);
        if (!e.DigitalEnabled) {
            n1 += PbSCorrectionNiveauIn.at(0);
            n2 += PbSCorrectionNiveauIn.at(0);
        }
        vl::sound::AfficheNiveauPCXTools(static_cast<float>(n1), static_cast<float>(n2));
    }
    return false;
}

void Frm_MainBis_Evenements::suiviPositionEditeur(int32_t nature, float niveau)
{
    using namespace vl::sound;
    const QString id = identite("TimerPtx_Timer");
    if (!PbBLectureEditeur)
        return;
    const int p = LabelPipeStatus.Caption().toInt();
    if (p == 1) {
        ControlesPages& pages = ControlesPages::instance();
        pages.ProgressBarLevelPCXTools(0).setValue(0);
        pages.ProgressBarLevelPCXTools(1).setValue(0);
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
        float n1 = 0;
        float n2 = 0;
        vl::core::guard(id, [&] {
            float vu3 = 0;
            float vu4 = 0;
            float niveauG = 0;
            float niveauD = 0;
            CheckPipeLevel(0, PbINoSortie, n1, n2, vu3, vu4, niveauG, niveauD, false);
        });
        bool numerique = false;
        vl::core::guard(id, [&] {
            numerique =
                (*vl::settings::FrmSetup::instance().CheckSortieNumerique)(0).Value() == vl::ui::vbChecked;
        });
        if (!numerique) {
            // Outputs 0 to 3 have a correction entry; another output shows its levels as read.
            vl::core::guard(id, [&] {
                if (PbINoSortie < 0 || PbINoSortie > 3)
                    vl::raiseVbError(9);
                const double correction = niveauAnalogiqueSortie(PbINoSortie) +
                                          PbSCorrectionNiveauOut.at(static_cast<size_t>(2 * PbINoSortie));
                n1 += correction;
                n2 += correction;
            });
        }
        AfficheNiveauPCXTools(static_cast<float>(n1), static_cast<float>(n2));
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
        int32_t debut = PbLDebutPlage;
        int32_t fin = PbLFinPlage;
        BtnsPlay(0, id, debut, fin, 0, 0, false);
        if (nature == kNaturePCX && PbBSuitePCX) {
            PbBSuitePCX = false;
            if (PbBModeSteps) {
                vl::ui::DataList& steps = ListeSteps(2);
                if (PbINoStep >= 0 && PbINoStep < steps.ListCount()) {
                    const QString ligne = steps.List(PbINoStep);
                    const int32_t debutStep = ligne.mid(0, 10).trimmed().toInt();
                    const int32_t dureeStep = ligne.mid(10, 10).trimmed().toInt();
                    ++PbINoStep;
                    BtnsPlay(2, id, PbLDebutPlage, PbLFinPlage, debutStep, dureeStep, false);
                } else {
                    PbBModeSteps = false;
                    BtnsPlay(2, id, PbLDebutPlage, PbLFinPlage, -1, -1, false);
                }
            } else {
                PbBModeSteps = false;
                int32_t finPlage = PbLFinPlage;
                PCXToolsLancerSon(PbLDebutPlage, 0, niveau, finPlage, 0, -1, -1);
            }
        }
        return;
    }
    if (PbBEditeurSimpleAffiche)
        AffichePositionTeteLecture(PbLTpsPasseEditeur);
    if (passe >= 1) {
        ControlesPages::instance().LabelPlayPosition.setCaption(
            vl::core::Tps2MinSecCen(passe, 3, QStringLiteral("0")));
        if (PbLDureeSonEditeur > 0) {
            AfficherSpectreTravail(passe, false, 0, id);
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

void Frm_MainBis_Evenements::TimerConvert_Timer()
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
    vl::core::guard(id, [&] {
        vl::spread::Spread& g = grilleConversion()();
        g.setSheet(kFeuilleAConvertir);
        aFaire = NbLignesDonnees(g) > 0;
    });
    TimerConvert.setEnabled(false);
    if (aFaire) {
        vl::core::guard(id, [&] { ConversionDesSons(0); });
        // Orders left on the first sheet bring the timer back, unless the quit is confirmed;
        // when the count cannot be read the timer comes back all the same.
        bool relancer = true;
        vl::core::guard(
            id, [&] { relancer = !vl::core::PbBQuitterConfirme && grilleConversion()().MaxRows() > 0; });
        if (relancer && !PbBQuitter)
            TimerConvert.setEnabled(true);
    }
    vl::clock::doEvents();
}

void Frm_MainBis_Evenements::PopupControlConvert_ItemClick(int Index, int32_t IdItem)
{
    vl::core::guard(identite("PopupControlConvert_ItemClick"), [&] {
        vl::sound::StructureNoticeConversion& n =
            vl::sound::PopupControlConvert.at(static_cast<size_t>(Index));
        if (IdItem == 1 || IdItem == 2)
            n.Visible = false;
    });
}

// ---- Shared question dialog ------------------------------------------------------------------

void Frm_MainBis_Evenements::TaskDialog_Timer(int32_t Millisecondes, bool& Reinitialiser)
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

void Frm_MainBis_Evenements::TimerCart_Timer(int Index)
{
    using namespace vl::sound;
    const QString id = identite("TimerCart_Timer");
    double position = 0;
    vl::core::guard(id, [&] {
        position = std::nearbyint(DirectXPositionPlayer(SortieCartouche(Index), PlayerCartouche(Index)));
    });
    ControlesPages& pages = ControlesPages::instance();
    const double duree = LabelCartSoundDuration(Index).Caption().toLongLong();
    // Not clamped: a position past the duration is refused by the bar and reported.
    vl::core::guard(id, [&] {
        if (duree > 0)
            pages.ProgressBarCart(Index).setValue(position / duree * 100.0);
    });
    vl::core::guard(id, [&] {
        const bool restant = vl::settings::OptionComportement(vl::settings::Comportement::CartTpsRestant);
        const double montre = restant ? std::max(0.0, duree - position) : position;
        pages.LabelChronoCartouche(Index).setCaption(ChronoCartouche(montre));
    });
}

} // namespace vl::mainwindow

namespace vl::mainwindow {

void Frm_MainBis_Evenements::LabelCartSongId_Change(int Index)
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
        vl::core::guard(id, [&] {
            const vl::ini::Result r = vl::ini::setString(fichierIni, section, cleIni, valeur);
            if (!r)
                vl::raiseVbError(r.error, r.description);
        });
    };
    // A failed load empties the label; its own change returns at once while this one runs.
    auto echec = [&] {
        memoriser(QStringLiteral("*"));
        vl::core::guard(id, [&] { LabelCartSongId(Index).setCaption(QString()); });
    };
    int16_t sortie = 0;
    int16_t player = 0;
    int32_t station = 1;
    const int16_t base = PbINoBase;
    vl::core::guard(id, [&] {
        sortie = SortieCartouche(Index);
        player = PlayerCartouche(Index);
    });
    vl::core::guard(id, [&] { station = Frm_Main_Evenements::instance().ComboRecherche(2).ListIndex() + 1; });
    const QString texte = LabelCartSongId(Index).Caption();

    if (texte.trimmed().isEmpty()) {
        memoriser(QStringLiteral("*"));
        vl::core::guard(id, [&] {
            Amp3dj& c = Amp3dj1(sortie);
            if (c.SystemeDemarre())
                c.StopSound(player);
            if (c.SonCharge(player))
                c.CloseSound(player);
        });
        ControlesPages& pages = ControlesPages::instance();
        vl::core::guard(id, [&] {
            vl::ui::ProgressBar& barre = pages.ProgressBarCart(Index);
            barre.setValue(barre.Min());
            barre.setVisible(false);
        });
        vl::core::guard(id, [&] { pages.PictureBoutonsCartouche(Index).setVisible(false); });
        vl::core::guard(id, [&] {
            pages.LabelChronoCartouche(Index).setCaption(QStringLiteral("00:00"));
            pages.LabelChronoCartouche(Index).setVisible(false);
        });
        vl::core::guard(id, [&] {
            pages.LabelTitreCartouche(Index).setCaption(QString());
            pages.LabelTitreCartouche(Index).setVisible(false);
        });
        vl::core::guard(id, [&] {
            LabelCartSoundFile(Index).setCaption(QString());
            LabelCartSoundDuration(Index).setCaption(QString());
        });
        CartEnCours = false;
        return;
    }

    vl::core::guard(id, [&] {
        QString blanc = QStringLiteral(" ");
        const QString cle = Calibre(texte, blanc, 8);
        QString buffer = cle;
        BTRieve(base, 5, buffer, 0, 22, station, id);
        if (PbIStatus != 0) {
            echec();
            return;
        }
        const RecordMorceau& m = Current<22>();
        const QString titre = m.title();
        const QString complement = m.versionLabel();
        const QString artiste1 = m.artistCodes(0);
        const QString artiste2 = m.artistCodes(1);
        memoriser(cle);
        QString fichier;
        int32_t duree = 0;
        if (!ChargerDonneesSonMorceau(base, station, cle, fichier, duree, false, id)) {
            echec();
            return;
        }
        if (!DirectXOutLoadSound(sortie, player, fichier, 0, 0, 0, 0)) {
            echec();
            return;
        }
        LabelCartSoundFile(Index).setCaption(fichier);
        LabelCartSoundDuration(Index).setCaption(QString::number(duree));
        ControlesPages& pages = ControlesPages::instance();
        vl::core::guard(id, [&] {
            bool non = false;
            bool non2 = false;
            pages.LabelTitreCartouche(Index).setCaption(
                TitreDuMorceau(titre.trimmed(), complement, true, false) + QStringLiteral(" - ") +
                vl::music::LibArtiste(base, station, artiste1, artiste2, non, non2));
        });
        vl::core::guard(id, [&] { pages.LabelChronoCartouche(Index).setCaption(ChronoCartouche(duree)); });
        vl::core::guard(id, [&] {
            vl::ui::ProgressBar& barre = pages.ProgressBarCart(Index);
            barre.setValue(barre.Min());
            barre.setVisible(true);
        });
        vl::core::guard(id, [&] {
            pages.PictureBoutonsCartouche(Index).setVisible(true);
            pages.LabelChronoCartouche(Index).setVisible(true);
            pages.LabelTitreCartouche(Index).setVisible(true);
        });
    });
    CartEnCours = false;
}

} // namespace vl::mainwindow

namespace vl::mainwindow {

void Frm_MainBis_Evenements::LabelCodeMorceauES_Change()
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
    vl::core::guard(id, [&] {
        EnergieLit(PbLNbEnergie, a.FichierSon, duree, PbTabEnergie);
        nb = PbLNbEnergie;
        valeurs.assign(PbTabEnergie.begin() + 1, PbTabEnergie.begin() + 1 + nb);
    });
    vl::core::guard(id, [&] { InitDataAffichage(); });
    ControlesPages& pages = ControlesPages::instance();
    if (nb != 0) {
        vl::core::guard(id, [&] {
            a.MarqueDebut = 0;
            a.MarqueFin = duree;
            a.Valeurs = std::move(valeurs);
            a.NbValeurs = nb;
            a.DureeCopie = duree;
            a.NbValeursCopie = nb;
            a.MsParValeur = static_cast<double>(duree) / nb;
        });
        vl::core::guard(id, [&] {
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
        vl::core::guard(id, [&] {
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
        vl::core::guard(id, [&] { GestionAffichageSpectre(); });
    } else {
        vl::core::guard(id, [&] {
            pages.PictureBMPGlobal.setPicture(QPixmap());
            pages.PictureBMPTravail.setPicture(QPixmap());
            a.Redessins << QStringLiteral("Effacer");
        });
        for (int16_t mode : {0, 4, 1, 5, 7})
            vl::core::guard(id, [&] { GestionAffichagePointeur(mode); });
    }
    EditeurSimpleEnCours = false;
}

} // namespace vl::mainwindow

// Leaving the program: the quit checks, the closing procedure and the ordered unload.
#include "mainwindow/Frm_Main_Fermeture.h"
#include "mainwindow/Frm_Main_Evenements.h"

#include "advertising/FrmPubNomenclature.h"
#include "core/Edition.h"
#include "core/FrmMsg.h"
#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Instance.h"
#include "core/Lib_Public_Messages.h"
#include "core/Lib_Public_Settings.h"
#include "core/Lib_Public_Son.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Site.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/Lib_Systeme_Info.h"
#include "core/Lib_Systeme_Settings.h"
#include "core/forms/FrmMusCategorie.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "mainwindow/Frm_MainBis_Evenements.h"
#include "mainwindow/Lib_Main.h"
#include "mainwindow/Lib_PanneauSon.h"
#include "music/Lib_Musique.h"
#include "platform/clock/Clock.h"
#include "platform/interaction/Interaction.h"
#include "platform/process/Termination.h"
#include "settings/FrmSetup.h"
#include "sound/directx/Lib_DirectX_Liberation.h"
#include "sound/liberation/Lib_Public_Son_Liberation.h"
#include "sound/pointeurs/Lib_Pointeurs.h"
#include "sound/preecoute/Lib_PreEcoute.h"
#include "sound/steps/Lib_Steps.h"
#include "sound/transport/Lib_Transport.h"

namespace vl::mainwindow {

namespace {

using namespace vl::interaction;

// The platform's flag that brings a box to the foreground.
constexpr int kAuPremierPlan = 65536;
const QString kPrefixeFermeture = QStringLiteral("Library: Fermeture en cours: ");

QString fichierSettings()
{
    return vl::core::NomFichierSettings(QString(), QStringLiteral(".Ini"), vl::programName());
}

QString fichierPositions()
{
    return vl::core::NomFichierSettings(QStringLiteral("_Positions"), QStringLiteral(".Ini"),
                                        vl::programName());
}

QString bit(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// Waits more than `ms` by the tick count, events flowing meanwhile.
void attendre(uint64_t ms)
{
    vl::clock::waitYielding(ms);
}

} // namespace

void Frm_Main_Fermeture::Quitter()
{
    const QString identite = QStringLiteral("Frm_Main:Quitter");
    // Each check reports its own failure and the next check still runs.
    Frm_MainBis_Evenements& bis = Frm_MainBis_Evenements::instance();
    const QString titre = Caption();
    const int16_t base = vl::core::PbINoBase;
    int16_t station = 1;
    vl::core::guard(identite, [&] { station = static_cast<int16_t>(ComboRecherche(2).ListIndex() + 1); });

    // Forced send: the first queued notice becomes due at once and the UDP timer ticks
    // fast, so that it may leave before the check below.
    vl::core::guard(identite, [&] {
        if (bis.ListeUDP.ListCount() > 0 && !PbBPosteVPN) {
            const QString code = bis.ListeUDP.List(0).mid(14, 8);
            bis.ListeUDP.RemoveItem(0);
            const QDateTime due = vl::clock::current().now().addSecs(-1);
            bis.ListeUDP.AddItem(vl::core::Date2StringEx(due, QStringLiteral("YYYYMMDDhhmmss")) + code);
            bis.TimerUDP.setInterval(100);
            attendre(150);
        }
    });
    vl::core::guard(identite, [&] {
        if (vl::core::PbBFrmSetupCharge)
            vl::core::TraceLogForce(identite);
    });

    bool refus = false;
    vl::core::guard(identite, [&] {
        const int n = bis.ListeUDP.ListCount();
        if (n > 0) {
            current().msgBox(
                QStringLiteral("Vous ne pouvez pas quitter l'application car il reste ") +
                    QString::number(n) +
                    QStringLiteral(" traitement(s) pour le(s)quel(s) il faut envoyer l'information au "
                                   "Player ou au Diffuseur") +
                    QStringLiteral("\r\n\r\n") + QStringLiteral("Patientez quelques secondes encore."),
                vbExclamation | vbOKOnly | kAuPremierPlan, titre);
            PbBEnvoiUDPImmediat = true;
            PbBFermetureLancee = false;
            refus = true;
        }
    });
    if (refus)
        return;
    vl::core::guard(identite, [&] {
        if (SftButtonMagneto(10).Value()) {
            current().msgBox(
                QStringLiteral(
                    "Vous ne pouvez-pas quitter l'application tant que vous êtes en enregistrement."),
                vbExclamation | vbOKOnly | kAuPremierPlan, titre);
            PbBFermetureLancee = false;
            refus = true;
        }
    });
    if (refus)
        return;

    bool quitter = true;
    bool demander = true;
    bool conversion = false;
    vl::core::guard(identite, [&] {
        if (PbBConversionEnCours) {
            current().msgBox(QStringLiteral("Impossible de quitter maintenant, conversion en cours."),
                             vbInformation | vbOKOnly | kAuPremierPlan, titre);
            quitter = false;
            conversion = true;
        }
    });
    if (!conversion) {
        vl::core::guard(identite, [&] {
            QString liste;
            const QString crlf = QStringLiteral("\r\n");
            for (int t = 0; t < 30; ++t) {
                if (bModifMusique[static_cast<size_t>(t)])
                    liste += vl::music::LibOnglet(static_cast<int16_t>(t)) + crlf;
                if (t == 21 && bModifArticlePodcast)
                    liste += QStringLiteral("Podcast: Article") + crlf;
            }
            static const char* const kPub[7] = {"Campagne",   "Client",    "Produit", "Secteur",
                                                "Commercial", "Promotion", "Canevas"};
            for (int k = 0; k < 7; ++k)
                if (bModifPublicite[static_cast<size_t>(k)])
                    liste += QString::fromUtf8(kPub[k]) + crlf;
            if (liste.trimmed().isEmpty())
                return;
            const int r = current().msgBox(
                QStringLiteral("Données modifiées et non enregistrées:") + crlf + crlf + liste + crlf +
                    QStringLiteral("Voulez-vous quitter le programme quand même ?"),
                vbQuestion | vbYesNoCancel | kAuPremierPlan, titre);
            if (r == vbYes) {
                vl::core::TraceLogEncadre(-1, -1, -1,
                                          QStringLiteral("Application closed by human action (Menu action)"),
                                          QStringLiteral("*"), false);
                demander = false;
            } else {
                quitter = false;
            }
        });
        // The editor's steps of its song are offered for storing whatever the answer.
        vl::core::guard(identite, [&] {
            const QString code = vl::sound::SonEnEdition.Code.trimmed();
            if (!code.isEmpty())
                vl::sound::StepsMemorisation(base, station, code);
        });
    }

    PbBFermetureLancee = false;
    if (!quitter)
        return;
    if (demander && !demandeExterne_) {
        int r = vbNo;
        vl::core::guard(identite, [&] {
            r = vl::core::Question(QStringLiteral("Voulez-vous quitter le programme ?"), vbYesNo | vbQuestion,
                                   titre);
        });
        if (r != vbYes)
            return;
        vl::core::TraceLogEncadre(-1, -1, -1,
                                  QStringLiteral("Application closed by human action (Menu action)"),
                                  QStringLiteral("*"), false);
    }
    FermetureApplication();
}

void Frm_Main_Fermeture::Form_QueryUnload(bool& Cancel, int UnloadMode)
{
    try {
        if (UnloadMode == vl::ui::vbFormControlMenu) {
            Quitter();
            if (!PbBFermetureLancee)
                Cancel = true;
        }
    } catch (const std::exception& e) {
        vl::core::trapError(e, QStringLiteral("Frm_Main:Form_QueryUnload"));
    }
}

void Frm_Main_Fermeture::FermetureApplication()
{
    // Nothing may stop the closing: each step goes on after a failure, without a report.
    const QString identite = QStringLiteral("Frm_Main:FermetureApplication");
    vl::core::tolerate(identite, [this] { accepterDemandeDeFermeture(); });
    vl::core::tolerate(identite, [] { vl::ui::Forms::disableAllTimers(); });
    vl::core::tolerate(identite, [] { attendre(500); });
    vl::core::tolerate(identite, [] { PbBFermetureLancee = true; });
    vl::core::tolerate(identite, [this] { Unload(vl::ui::vbFormCode); });
}

const std::vector<Frm_Main_Demarrage::Etape>& Frm_Main_Fermeture::etapesDechargement()
{
    using vl::core::EcritureIni;
    static const std::vector<Etape> etapes = {
        {{},
         [](Frm_Main_Evenements&) {
             vl::core::FrmMsg& msg = vl::core::FrmMsg::instance();
             msg.Load();
             msg.setStyleSheet(QStringLiteral("background-color: black; color: white;"));
             msg.Show(vl::ui::vbModeless);
         }},
        {QStringLiteral("Start"), [](Frm_Main_Evenements&) {}},
        {{},
         [](Frm_Main_Evenements& f) {
             f.Hide();
             for (vl::ui::Form* w : std::initializer_list<vl::ui::Form*>{
                      &vl::music::FrmMusCategorie::instance(), &vl::music::FrmMusSujet::instance()})
                 if (w->isVisible())
                     w->Hide();
         }},
        // The lines logged since the quit checks (the closing entry among them) are
        // written now: once quitting, the trace stands still.
        {{},
         [](Frm_Main_Evenements&) {
             if (vl::core::PbBFrmSetupCharge)
                 vl::core::TraceLogForce(QStringLiteral("Frm_Main:Form_Unload"));
         }},
        {{}, [](Frm_Main_Evenements&) { PbBQuitter = true; }},
        // The editor's clipboard sound goes when it holds one.
        {QStringLiteral("Delete temporary files"),
         [](Frm_Main_Evenements&) {
             const QString identite = QStringLiteral("Frm_Main:Form_Unload");
             const QString fichier = vl::sound::PbSFichierChuteCut;
             if (!fichier.isEmpty() && vl::core::File_Exist(fichier, identite, true)) {
                 int32_t fenetre = 0;
                 vl::core::File_Delete(fichier, identite, 0, fenetre);
             }
         }},
        {{}, [](Frm_Main_Evenements&) { attendre(500); }},
        {QStringLiteral("Stop Players"),
         [](Frm_Main_Evenements&) {
             vl::sound::BtnMagnetophoneClick_01(0, QStringLiteral("Frm_Main:Form_Unload"));
         }},
        {QStringLiteral("Sound changed"), [](Frm_Main_Evenements&) { GestionChangementDeSon(); }},
        {QStringLiteral("RAZ Undo"),
         [](Frm_Main_Evenements&) { vl::sound::RAZUndoFichierSonVL(QString()); }},
        // No sound plays in the editor any more, and no song left it to be announced.
        {{},
         [](Frm_Main_Evenements&) {
             PbBSonEnLecture = false;
             vl::sound::DernierSonEditeur = {};
         }},
        {QStringLiteral("Settings"),
         [](Frm_Main_Evenements& f) {
             // After an import the program's settings file is the imported one until the
             // next start: this run does not write over it. Window positions are not imported.
             const bool importe =
                 vl::core::PbBFrmSetupCharge && vl::settings::FrmSetup::instance().ImportEffectue();
             const QString s = fichierSettings();
             if (!importe) {
                 EcritureIni(s, QStringLiteral("Stations"), QStringLiteral("Last"),
                             QString::number(f.ComboRecherche(2).ListIndex()));
                 EcritureIni(s, QStringLiteral("PG"), QStringLiteral("CoeffLargeur"),
                             QString::number(PbICoeffLargeur));
                 const QString texte = TexteExpandedMorceau();
                 for (int k = 1; k <= 4; ++k) {
                     const QString cle = k == 1 ? QStringLiteral("Expanded_Morceau")
                                                : QStringLiteral("Expanded_Morceau_") + QString::number(k);
                     EcritureIni(s, QStringLiteral("PG"), cle, texte.mid((k - 1) * 254, 254));
                 }
                 const QString m = QStringLiteral("DuplicationMorceau");
                 EcritureIni(s, m, QStringLiteral("Image"), bit(PbTDuplicationMorceau.Image));
                 EcritureIni(s, m, QStringLiteral("BN"), bit(PbTDuplicationMorceau.BN));
                 EcritureIni(s, m, QStringLiteral("Son"), bit(PbTDuplicationMorceau.Son));
                 const int16_t podcast = vl::core::TypeDePodcast();
                 if (podcast != 1 && podcast != 3)
                     EcritureIni(s, m, QStringLiteral("Podcast"), bit(PbTDuplicationMorceau.Podcast));
                 const QString a = QStringLiteral("DuplicationArtiste");
                 EcritureIni(s, a, QStringLiteral("Image"), bit(PbTDuplicationArtiste.Image));
                 EcritureIni(s, a, QStringLiteral("BN"), bit(PbTDuplicationArtiste.BN));
             }
             const QString p = fichierPositions();
             if (f.WindowState() == vl::ui::vbNormal) {
                 QString sansSuffixe;
                 vl::core::PositionFeuilleSauvegarde(f, sansSuffixe);
                 EcritureIni(p, QStringLiteral("FrmPos"), QStringLiteral("Frm_Main_Width"),
                             QString::number(static_cast<qint64>(f.Width())));
                 EcritureIni(p, QStringLiteral("FrmPos"), QStringLiteral("Frm_Main_Height"),
                             QString::number(static_cast<qint64>(f.Height())));
             }
             EcritureIni(p, QStringLiteral("FrmPos"), QStringLiteral("Frm_Main_WindowState"),
                         QString::number(f.WindowState()));
         }},
        // The pre-listening stops when its window is open on an output that can play it.
        {{},
         [](Frm_Main_Evenements& f) {
             using namespace vl::sound;
             const auto o = static_cast<size_t>(PbINoSortie);
             const bool sortie = o < PbLNaturePipeOut.size() &&
                                 (PbLNaturePipeOut[o] == kNatureDirectX || PbLNaturePipeOut[o] == kNaturePCX);
             if (PbBFrmPlayerOuvert && sortie) {
                 f.annoncerFermeture(QStringLiteral("Stop PreEcoute"));
                 PreEcouteSon(2, QString());
             }
         }},
        {QStringLiteral("Close Sound Ressource"),
         [](Frm_Main_Evenements&) { vl::sound::CloseSoundRessource(); }},
        {QStringLiteral("Close Nomenclature"),
         [](Frm_Main_Evenements&) {
             vl::advertising::FrmPubNomenclature::instance().Unload(vl::ui::vbFormCode);
         }},
        {{},
         [](Frm_Main_Evenements& f) {
             // The settings window asks whether to save changed options as it unloads.
             if (vl::core::PbBFrmSetupCharge) {
                 f.annoncerFermeture(QStringLiteral("Close Setup"));
                 vl::settings::FrmSetup::instance().Unload(vl::ui::vbFormCode);
             }
         }},
        {QStringLiteral("Close Database"),
         [](Frm_Main_Evenements&) {
             const int16_t derniere = vl::core::PbTBase[static_cast<size_t>(vl::core::PbINoBase)].NbStation;
             for (int16_t b = 0; b < PbINbBase; ++b)
                 vl::core::PervasiveFermetureFichiers(b, 1, derniere);
         }},
        // The recorder window first, when it is loaded.
        {{},
         [](Frm_Main_Evenements& f) {
             if (vl::ui::Form* enregistreur = vl::ui::Forms::find(QStringLiteral("Frm_Main_Recorder"))) {
                 f.annoncerFermeture(QStringLiteral("Form: ") + enregistreur->Name());
                 enregistreur->Unload(vl::ui::vbFormCode);
             }
         }},
        {{},
         [](Frm_Main_Evenements& f) {
             vl::clock::doEvents();
             // Every other window, the most recently loaded first.
             std::vector<vl::ui::Form*> autres;
             for (vl::ui::Form* w : vl::ui::Forms::loaded())
                 if (w != &f && w->Name().compare(QLatin1String("FrmMsg"), Qt::CaseInsensitive) != 0)
                     autres.push_back(w);
             for (auto it = autres.rbegin(); it != autres.rend(); ++it) {
                 vl::core::tolerate(QStringLiteral("Frm_Main:Form_Unload"), [&] {
                     f.annoncerFermeture(QStringLiteral("Form: ") + (*it)->Name());
                     // The windows the main window owns close with their owner.
                     (*it)->Unload((*it)->Owner() == &f ? vl::ui::vbFormOwner : vl::ui::vbFormCode);
                     vl::clock::doEvents();
                 });
             }
         }},
        {QStringLiteral("Close All"),
         [](Frm_Main_Evenements&) {
             vl::core::LibererMutexProgramme();
             if (vl::core::PbBFrmMsgCharge)
                 vl::core::FrmMsg::instance().Unload();
             vl::clock::doEvents();
         }},
        {{},
         [](Frm_Main_Evenements&) {
             for (GrilleSurPage* g : Frm_Main_Evenements::grillesFenetre())
                 vl::core::tolerate(QStringLiteral("Frm_Main:Form_Unload"), [g] { g->Grille().Reset(); });
         }},
        {{}, [](Frm_Main_Evenements&) { vl::core::PbBFrmMainCharge = false; }},
        {{}, [](Frm_Main_Evenements&) { vl::process::requestTermination(0); }},
    };
    return etapes;
}

void Frm_Main_Fermeture::annoncerFermeture(const QString& texte)
{
    annoncees_ << kPrefixeFermeture + texte;
    if (vl::core::PbBFrmMsgCharge) {
        vl::core::FrmMsg::instance().LabelMsgInit().setCaption(kPrefixeFermeture + texte);
        vl::clock::doEvents();
    }
}

void Frm_Main_Fermeture::Form_Unload(bool& /*Cancel*/)
{
    // No step of the shutdown can stop it: failures are passed over without a report and
    // the next step runs.
    for (const Etape& e : etapesDechargement()) {
        vl::core::tolerate(QStringLiteral("Frm_Main:Form_Unload"), [&] {
            if (!e.caption.isEmpty())
                annoncerFermeture(e.caption);
            e.action(static_cast<Frm_Main_Evenements&>(*this));
        });
    }
}

} // namespace vl::mainwindow

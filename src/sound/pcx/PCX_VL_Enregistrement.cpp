#include "sound/pcx/PCX_VL_Enregistrement.h"

#include "core/Globals.h"
#include "core/Lib_Public_Conversion.h"
#include "core/Lib_Public_Erreur.h"
#include "core/Lib_Public_Trace.h"
#include "core/Lib_Systeme_Fichier.h"
#include "core/forms/Frm_Main.h"
#include "core/forms/Lib_Resize_Controles.h"
#include "platform/error/VbError.h"
#include "platform/interaction/Interaction.h"
#include "platform/text/Cp1252.h"
#include "settings/FrmSetup.h"
#include "sound/pcx/PCX_VL.h"
#include "sound/pcx/PCX_VL_Entree.h"
#include "sound/pcx/PCX_VL_Sorties.h"
#include "sound/pcx/PcxTl_QZ.h"
#include "sound/steps/Lib_Steps.h"
#include "sound/transport/Lib_Transport.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vl::sound {

namespace {

constexpr vl::core::Module kPCXVL{"Lib_PCX_VL"};
constexpr int32_t kClockNo = 4;
// The answers of the question on an existing sound.
constexpr int kRemplacer = 101;
constexpr int kAjouter = 102;
constexpr int kAnnuler = 8;
constexpr int16_t kFichierEnCours = -29937;

PCXPipeIn& entree(int16_t Index)
{
    if (Index != 0)
        vl::raiseVbError(9); // the program has one input
    return PbPipeIn[0];
}

void rapport(int16_t Index, int16_t Stream, const QString& Procedure, const QString& Operation)
{
    int16_t resultat = 0;
    bool incident = true;
    GestionErreurPCXTools(Index, Stream, QStringLiteral("Lib_PCX_VL:") + Procedure, Operation, true, resultat,
                          incident);
}

vl::settings::FrmSetup& setup()
{
    return vl::settings::FrmSetup::instance();
}

int32_t entier(const QString& Texte)
{
    return static_cast<int32_t>(std::nearbyint(vl::core::vbVal(Texte)));
}

// The first ticked element of an option group (0 when none is).
int16_t premiereOption(vl::ui::ControlArray<vl::ui::OptionButton>& Options, int Nombre, bool& Aucune)
{
    Aucune = true;
    for (int i = 0; i < Nombre; ++i)
        if (Options.exists(i) && Options(i).Value()) {
            Aucune = false;
            return static_cast<int16_t>(i);
        }
    return 0;
}

// The question on an existing sound, as a task dialog: replace it, append to it, or cancel.
int questionSonExistant()
{
    QDialog dialogue(&vl::mainwindow::Frm_Main::instance());
    dialogue.setObjectName(QStringLiteral("TaskDialog"));
    dialogue.setWindowTitle(vl::mainwindow::Frm_Main::instance().Caption());
    auto* colonne = new QVBoxLayout(&dialogue);
    auto* instruction = new QLabel(QStringLiteral("Que voulez-vous faire ?"), &dialogue);
    QFont gras = instruction->font();
    gras.setBold(true);
    instruction->setFont(gras);
    colonne->addWidget(instruction);
    colonne->addWidget(new QLabel(QStringLiteral("Un son existe déjà."), &dialogue));
    for (const auto& [id, texte] :
         {std::pair{kRemplacer, "Remplacer le son existant"},
          std::pair{kAjouter, "Ajouter l'enregistrement à la fin du son existant"}}) {
        auto* bouton = new QPushButton(QString::fromUtf8(texte), &dialogue);
        bouton->setObjectName(QString::number(id));
        QObject::connect(bouton, &QPushButton::clicked, &dialogue,
                         [&dialogue, id = id] { dialogue.done(id); });
        colonne->addWidget(bouton);
    }
    auto* ligne = new QHBoxLayout;
    ligne->addStretch();
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), &dialogue);
    annuler->setObjectName(QString::number(kAnnuler));
    QObject::connect(annuler, &QPushButton::clicked, &dialogue, [&dialogue] { dialogue.done(kAnnuler); });
    ligne->addWidget(annuler);
    colonne->addLayout(ligne);
    // Closing the question is its Cancel, as the task dialog answers with its Cancel button.
    QObject::connect(&dialogue, &QDialog::rejected, &dialogue, [&dialogue] {
        if (dialogue.result() == QDialog::Rejected)
            dialogue.setResult(kAnnuler);
    });
    const int reponse = vl::interaction::current().showModal(&dialogue, QStringLiteral("TaskDialog"));
    return reponse == QDialog::Rejected ? kAnnuler : reponse;
}

// A recording that erases the editor's sound: its pictures and its steps go.
void effacerSonEditeur(int16_t NoBase)
{
    auto& pages = vl::mainwindow::ControlesPages::instance();
    for (int i : {2, 0})
        if (pages.PictureMP2.exists(i))
            pages.PictureMP2(i).setPicture(QPixmap());
    if (vl::mainwindow::PbBEditeurSimple) {
        pages.PictureBMPTravail.setPicture(QPixmap());
        pages.PictureBMPGlobal.setPicture(QPixmap());
    }
    StepsSuppression(NoBase, PbSSongIdEditeur);
}

} // namespace

QString NomModeRecord(int16_t Mode)
{
    switch (Mode) {
    case 0:
        return QStringLiteral("RECORD_MODE_SAFE");
    case 1:
        return QStringLiteral("RECORD_MODE_ERASE");
    case 2:
        return QStringLiteral("RECORD_MODE_APPEND");
    case 3:
        return QStringLiteral("RECORD_MODE_REPLACE_SAFE");
    case 4:
        return QStringLiteral("RECORD_MODE_REPLACE_CUT");
    default:
        return QString::number(Mode);
    }
}

QString NomStartCondition(int16_t Condition)
{
    switch (Condition) {
    case 0:
        return QStringLiteral("ASAP");
    case 1:
        return QStringLiteral("ONSTART");
    case 2:
        return QStringLiteral("ASAEOF");
    default:
        return QString::number(Condition);
    }
}

void DigitalRecordActivation(int16_t Index, bool Digital, int32_t NoBoard, int16_t NoUERInput)
{
    const vl::core::Identity id = kPCXVL("DigitalRecordActivation");
    if (vl::core::PbBFermetureEnCours)
        return;
    vl::core::guard(id, [&] {
        PCXPipeIn& pipe = entree(Index);
        if (!pipe.DigitalEnabled || pipe.DigitalApplied != !Digital || pcxVLState.ActivationNumeriqueFaite)
            return;
        // Whatever happens from here, the input's clock and source are not set again in this run.
        pcxVLState.ActivationNumeriqueFaite = true;
        const auto trace = [&](const QString& Texte) { vl::core::TraceLog(-1, Index, -1, Texte); };
        int32_t clock = kClockNo;
        if (Digital)
            clock = DigitalClock(static_cast<int16_t>(setup().ComboEntreeeNumeriqueClock->ListIndex()));
        PbLRetourPCX = pcxTools().TOOLPipeSetClockEx(0, pipe.Handle, clock, NoBoard, NoUERInput);
        const auto nom = [](int32_t c) { return NomClock(c).isEmpty() ? QString::number(c) : NomClock(c); };
        if (PbLRetourPCX == 0 && Digital && clock != kClockNo) {
            trace(QStringLiteral("TOOLPipeSetClockEx |IN fail to set to ") + nom(clock) +
                  QStringLiteral(". Change to CLOCK_NO"));
            clock = kClockNo;
            PbLRetourPCX = pcxTools().TOOLPipeSetClockEx(0, pipe.Handle, clock, NoBoard, NoUERInput);
        }
        if (PbLRetourPCX == 0) {
            rapport(Index, -1, QStringLiteral("DigitalRecordActivation"),
                    QStringLiteral("TOOLPipeSetClockEx |IN"));
            return;
        }
        trace(QStringLiteral("TOOLPipeSetClockEx |IN set to ") +
              (NomClock(clock).isEmpty() ? QString::number(clock) + QStringLiteral(" Hz") : NomClock(clock)) +
              QStringLiteral(". NoBoard: %1 NoUERInput: %2").arg(NoBoard).arg(NoUERInput));
        if (!Digital)
            return;
        struct Source {
            int16_t valeur;
            const char* nom;
        };
        static constexpr Source kSources[] = {{1, "DATA_FROM_ANALOG"},
                                              {2, "DATA_FROM_DIGITAL_SYNCHRO"},
                                              {4, "DATA_FROM_DIGITAL_DATA"},
                                              {65, "DATA_FROM_SYNC_CONNECTOR"},
                                              {66, "DATA_FROM_AUDIO_OVER_IP"}};
        const int index = setup().ComboDigitalInputSource->ListIndex();
        const bool connue = index >= 0 && index < 5;
        const int16_t source = connue ? kSources[index].valeur : int16_t{0};
        PbLRetourPCX = pcxTools().TOOLPipeDefineDigitalInput(pipe.Handle, source);
        if (PbLRetourPCX == 0) {
            rapport(Index, -1, QStringLiteral("DigitalRecordActivation"),
                    QStringLiteral("TOOLPipeDefineDigitalInput"));
            return;
        }
        pipe.DigitalApplied = Digital;
        if (connue)
            trace(QStringLiteral("TOOLPipeDefineDigitalInput Ok: ") +
                  QString::fromLatin1(kSources[index].nom));
    });
}

bool PCXToolsInSetRecordFormat(int16_t Index, int16_t NoStream)
{
    if (vl::core::PbBFermetureEnCours)
        return false;
    return vl::core::guard(
        kPCXVL("PCXToolsInSetRecordFormat"),
        [&] {
            const PCXPipeIn& pipe = entree(Index);
            auto& s = setup();
            const bool mpeg = s.ComboRecordFormatCompression->ListIndex() == 0;
            const int couche = s.ComboRecordFormatLayer->ListIndex();
            const int32_t frequenceListe = entier(s.ComboRecordFormatFrequence->Text());
            int16_t codage = 16, second = 1, layer = 1, debit = 0, drapeau = 1;
            int32_t frequence = frequenceListe;
            if (mpeg) {
                codage = 1;
                second = 0;
                debit = static_cast<int16_t>(entier(s.ComboRecordFormatBitRate->Text()));
                layer = couche == 0 ? 2 : (couche == 1 ? 3 : 0);
                drapeau = couche == 0 ? 1 : 0;
                // Layer II is always recorded at the house rate.
                frequence = couche == 0 ? 48000 : (couche == 1 ? frequenceListe : 0);
            }
            PbLRetourPCX = pcxTools().TOOLStreamSetRecordFormatEx(
                pipe.Handle, pipe.Streams.at(static_cast<size_t>(NoStream)), 0, codage, second, layer, debit,
                drapeau, 0, frequence, 0x6000, 0);
            if (PbLRetourPCX == 0) {
                rapport(Index, NoStream, QStringLiteral("PCXToolsInSetRecordFormat"),
                        QStringLiteral("TOOLStreamSetRecordFormatEx |IN"));
                return false;
            }
            vl::core::TraceLog(-1, Index, -1, QStringLiteral("Set Record Format |IN Ok"));
            return true;
        },
        false);
}

bool PCXToolsInRecordFile(int16_t Index, int16_t NoStream, const QString& FileName, bool& Cancelled)
{
    const vl::core::Identity id = kPCXVL("PCXToolsInRecordFile");
    if (vl::core::PbBFermetureEnCours)
        return false;
    const int16_t base = vl::core::PbINoBase;
    if (!PbBPCXToolsActif)
        return false;
    return vl::core::guard(
        id,
        [&] {
            PCXPipeIn& pipe = entree(Index);
            const int32_t masque = pipe.Streams.at(static_cast<size_t>(NoStream));
            auto& s = setup();
            const auto trace = [&](const QString& Texte) { vl::core::TraceLog(-1, Index, NoStream, Texte); };
            const bool surSeuil = s.ComboRecorderStartConditionOnStart->ListIndex() != 0;
            bool aucune = true;
            const int16_t condition = premiereOption(*s.OptionRecorderStartCondition, 3, aucune);
            const float seuilDebut =
                static_cast<float>(vl::core::vbVal(s.ComboRecorderStartConditionSeuilStart->Text()));
            const int32_t dureeDebut = entier(s.TexteRecorderStartConditionStartDuration->Text());
            const float seuilFin =
                static_cast<float>(vl::core::vbVal(s.ComboRecorderStartConditionSeuilEnd->Text()));
            const int32_t dureeFin = entier(s.TexteRecorderStartConditionEndDuration->Text());

            int16_t mode = 0;
            int32_t debut = 0;
            int32_t fin = 0;
            const int16_t option = premiereOption(*s.OptionRecorderOverWrite, 5, aucune);
            bool question = false;
            if (!aucune) {
                mode = option;
                if (option == 0)
                    question = vl::core::File_Exist(FileName,
                                                    QStringLiteral("Lib_PCX_VL:PCXToolsInRecordFile"), false);
                else if (option == 1)
                    effacerSonEditeur(base);
                else if (option == 3) {
                    debut = entier(s.TexteRecorderStartPos->Text());
                    fin = entier(s.TexteRecorderEndPos->Text());
                } else if (option == 4)
                    debut = entier(s.TexteRecorderStartPosCut->Text());
            }
            if (question) {
                switch (questionSonExistant()) {
                case kAnnuler:
                    Cancelled = true;
                    return false;
                case kRemplacer:
                    PbBSonModifie = true;
                    mode = 1;
                    effacerSonEditeur(base);
                    break;
                case kAjouter:
                    PbBSonModifie = true;
                    mode = 2;
                    // The editor counts the new take from the end of the sound it has.
                    PbLDecalageEnregistrement = PbLDureeSonEditeur;
                    break;
                default:
                    mode = 0;
                    break;
                }
            }

            const QByteArray fichier = vl::text::toCp1252(FileName);
            bool resultat = true;
            if (surSeuil) {
                PbLRetourPCX = pcxTools().TOOLRecordFileOnThreshold(
                    pipe.Handle, masque, fichier, mode, condition, debut, fin, dureeDebut + 100, seuilDebut,
                    dureeDebut, dureeFin + 100, seuilFin, dureeFin);
                if (PbLRetourPCX == 0) {
                    rapport(Index, NoStream, QStringLiteral("PCXToolsInRecordFile"),
                            QStringLiteral("TOOLRecordFileOnThreshold |IN"));
                    return false;
                }
                trace(QStringLiteral("Record file On Threshold active for: ") + FileName);
                DigitalRecordActivation(Index, true, s.ComboClockNoBoardIn->ListIndex(),
                                        static_cast<int16_t>(s.ComboClockUERIn->ListIndex()));
                resultat = PCXToolsInPipeStart(Index);
                if (resultat)
                    resultat = PCXToolsInStreamStart(Index, NoStream);
            } else {
                PbLRetourPCX =
                    pcxTools().TOOLRecordFile(pipe.Handle, masque, fichier, mode, condition, debut, fin);
                if (PbLRetourPCX == 0) {
                    const int16_t code = CodeErreurPCX();
                    PbLErreurPCX = code;
                    if (code == kFichierEnCours) {
                        // The file is someone else's: it is left as it is, and the user told.
                        pcxVLState.CodeDejaLu = 0;
                        vl::interaction::current().msgBox(
                            QStringLiteral("Fichier en cours d'utilisation. Record impossible."),
                            vl::interaction::vbCritical, vl::mainwindow::Frm_Main::instance().Caption());
                    } else {
                        rapport(Index, code == 0 ? int16_t{-1} : NoStream,
                                QStringLiteral("PCXToolsInRecordFile"), QStringLiteral("TOOLRecordFile |IN"));
                    }
                    return false;
                }
                trace(QStringLiteral("Record file active for: ") + FileName);
                // The input is heard on output pipe 0 while the recording is armed.
                pipe.Monitoring = PipeMonitoringMute(Index, false);
            }
            if (resultat) {
                trace(QStringLiteral("OverWriteMode: ") + NomModeRecord(mode));
                trace(QStringLiteral("StartCondition: ") + NomStartCondition(condition));
                trace(QStringLiteral("StartPosition: ") + QString::number(debut) +
                      QStringLiteral(" EndPosition: ") +
                      (fin == 0 ? QStringLiteral("RECORD_UNTIL_STOP") : QString::number(fin)));
            }
            return resultat;
        },
        false);
}

} // namespace vl::sound

#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace vl::converter {
struct Effects;
}

// Conversion of sound files through the outside converter: whether a file already has the
// station's sound norm, the parameters of a conversion, the driver of the converter (its
// command line, its error file and its verdict), the paste of a part of another format and
// the normalisation of the sounds of a list.
namespace vl::sound {

// The values of a new run, as start-up finds them.
struct LibConvertState {
    // The reason of the last failed conversion, in French, as the caller shows it.
    QString PbSConvertErreur;
    // A conversion is under way: the program does not quit meanwhile.
    bool PbBConvertEnCours = false;
    // Target folders of the scripting converter already looked at, each followed by a comma.
    QString DossiersCiblesVerifies;
    // The sound last opened in the cue-point editor by a normalisation.
    QString FichierSonEditeur;
};
extern LibConvertState libConvertState;

inline QString& PbSConvertErreur = libConvertState.PbSConvertErreur;
inline bool& PbBConvertEnCours = libConvertState.PbBConvertEnCours;

// The five texts of a conversion: format code, frequency, bit rate (bits per sample for
// wave), channels, extra encoder setting.
using ParametresSon = std::array<QString, 5>;

// ---- Decision

// True when the file must go through the converter to reach the target norm checked in the
// sound-type menu; False when it already has it. The duration is written only where the
// file's measure is part of the decision.
bool FautIlConvertirLeSon(const QString& SongId, const QString& FichierSon, int32_t& DureeMs);

// The five parameters of a conversion order for a song: the menu's norm, the song's own
// wave variant when its sound-data record holds one, the house format for advertising.
// A parameter that no rule sets keeps what the caller passed in.
void ParametresConversion(const QString& SongId, QString& Param1, QString& Param2, QString& Param3,
                          QString& Param4, QString& Param5);

// ---- The converter's effects, from the workstation's settings file

// The effect settings as the settings page stores them (texts as typed, sliders as numbers).
struct ReglagesEffets {
    bool CoupeActive = false;
    bool CoupeDebut = false;
    bool CoupeFin = false;
    bool SilenceDigital = true; // "Silence digital" rather than "Toute valeur en dessous de"
    QString SeuildB = QStringLiteral("-50");
    QString SeuilDuree = QStringLiteral("100");
    bool NormalisationActive = false;
    int16_t NatureNormalisation = 0; // 0 peak, 1 average, 2 adaptive, 3 fixed, other: none
    QString ValeurMax = QStringLiteral("8");
    int32_t ValeurDesiree = 0;
    int32_t ValeurFixe = 0;
    bool AfficherProgression = false;
};
ReglagesEffets LireReglagesEffets();

// The effects to apply, or the reason (in French) why a typed value is refused: a threshold,
// level or duration must be a plain number within its range, so that no typed text can add
// anything to what the converter is told.
std::optional<vl::converter::Effects> EffetsValides(const ReglagesEffets& Reglages, QString& Refus);

// ---- Command line and error file

// The error file of a conversion: the current base's log folder, the target's name without
// folder and extension, "_Err_Convert.Log".
QString FichierErreurConvert(const QString& Cible);

// The effect arguments, the encoder-name argument and the encoder switches of the
// command-line converter, as its command line writes them.
struct LigneConvertisseur {
    QStringList Effets;    // "-dspeffect1=..." each
    QString Encodeur;      // " -convert_to=\"mp2\"", empty for an unknown format
    QString Interrupteurs; // " -s=\"48000\" -b=\"256\" -c=\"2\"" (with their leading spaces)
    QString Ligne;         // the whole command line
};
LigneConvertisseur LigneDeCommandeConvertisseur(const QString& Convertisseur, const QString& Source,
                                                const QString& Cible, const QString& FichierErreur,
                                                const ParametresSon& Parametres,
                                                const ReglagesEffets& Reglages);

// ---- Driver

// Finds the converter: True with LigneDeCommande True and its path when the command-line
// converter is usable; True with LigneDeCommande False for the scripting converter; False
// (and, when asked, the message to the user) when there is none.
bool ConvertSonDetermineVersion(bool& LigneDeCommande, QString& Chemin, bool AfficherMessage);

// Converts one file with the command-line converter; the verdict is the error file's.
bool ConvertSonV13V14(const QString& Convertisseur, const QString& Source, const QString& Cible,
                      const QString& Param1, const QString& Param2, const QString& Param3,
                      const QString& Param4, const QString& Param5);

// The single entry of every conversion: True when the target now holds the converted
// sound; False with the reason in PbSConvertErreur, the old target left as it was.
bool ConvertSon(const QString& Source, const QString& Cible, const QString& Param1, const QString& Param2,
                const QString& Param3, const QString& Param4, const QString& Param5, bool Remplacer);

// The file to paste into a sound: the part itself when it has the sound's format, else a
// converted copy of it under a unique name in the workstation's own folder, which the
// caller removes after use.
QString CompareFichiersSon(const QString& FichierSon, const QString& FichierPartie);

// ---- Batch normalisation

// Normalises every sound of the song list (TypeListe 0) or of every message of the
// campaigns listed (TypeListe 1) when Onglet is 0; ends with "Normalisation terminée.".
void NormalisationEnMasse(int16_t TypeListe, int16_t Onglet);
// Normalises one sound file: converted once more into its own path and format by the
// converter's effects, its level cue point removed on every station, then opened in the
// cue-point editor.
void NormalisationEnMasse_01_Action(int16_t NoBase, const QString& SongId, const QString& FichierSon);

// The cue-point editor opens a sound file (its name is kept as the editor's sound).
void InitSoundFile(const QString& FichierSon, bool Option, bool Recharger);

} // namespace vl::sound

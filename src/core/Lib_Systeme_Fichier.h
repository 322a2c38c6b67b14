#pragma once
#include <QString>
#include <cstdint>

// Testing, sizing, copying, renaming and deleting single files. Each routine returns
// its outcome and writes its own trace line, so that callers only test the result.
namespace vl::core {

// The operation flags of the shell's file operation that callers pass.
namespace fof {
inline constexpr int32_t Silent = 4;
inline constexpr int32_t NoConfirmation = 16;
inline constexpr int32_t AllowUndo = 64;
inline constexpr int32_t FilesOnly = 128;
inline constexpr int32_t NoConfirmMkdir = 512;
inline constexpr int32_t NoErrorUi = 1024;
inline constexpr int32_t NoRecursion = 4096;
} // namespace fof

// The shell's result codes that the trace lines name.
namespace shellfo {
inline constexpr int32_t Succes = 0;
inline constexpr int32_t FichierIntrouvable = 2;
inline constexpr int32_t CheminIntrouvable = 3;
inline constexpr int32_t AccesRefuse = 5;
inline constexpr int32_t MemoireInsuffisante = 14;
inline constexpr int32_t FichierOccupe = 32;
inline constexpr int32_t DossierIntrouvable = 53;
inline constexpr int32_t DisquePlein = 112;
inline constexpr int32_t NomIncorrect = 123;
inline constexpr int32_t CibleExistante = 183;
inline constexpr int32_t SourceAbsente = 1026;
inline constexpr int32_t Annule = 1223;
} // namespace shellfo

// Whether the path names an existing entry (a wildcard: any match; a folder counts) and,
// with NonVide, holds at least one byte.
bool File_Exist(const QString& Chemin, const QString& Appelant, const bool& NonVide);
// The size in bytes, or -1 when the file cannot be opened for reading.
int64_t TailleDuFichier(const QString& Chemin);
bool File_Copy(const QString& Source, const QString& Cible, const int32_t& Flags, int32_t& Fenetre);
bool File_Rename(const QString& Source, const QString& Cible, int32_t Flags, int32_t Fenetre,
                 const QString& Appelant);
bool File_Delete(const QString& Fichier, const QString& Appelant, const int32_t& Flags, int32_t& Fenetre);
// Clears the attribute bits of the mask (1 read-only...) that the file has.
void File_RemoveFlag(const QString& Chemin, int32_t Masque);
// Free bytes of a drive root ("D:\"), 0 when the root is empty or cannot be asked.
double EspaceLibreDisque(const QString& Racine);
// "1,50 Ko": the size divided by 1024 while it can, two decimals and the unit.
QString LibSize(double Taille);

// Whether a file can be made in the run root, where everything the program writes lands
// (the root is made when missing).
bool RacineEcrivable();
// A write failed: when the cause is a run root that cannot be written, the user is told
// so once in the run, the folder named, and the answer is true, so that the caller shows
// no box of its own; the program goes on. False when the root can be written.
bool RacineNonEcrivableSignalee();
// A new run: the user has not been told (tests).
void resetRacineSignalee();

} // namespace vl::core

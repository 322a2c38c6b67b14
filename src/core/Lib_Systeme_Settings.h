#pragma once
#include <QString>
#include <cstdint>

// Settings files, registry values and the folder checks every writer relies on.
namespace vl::core {

// Predefined registry roots, with the platform's handle values.
inline constexpr int32_t HKEY_CURRENT_USER = static_cast<int32_t>(0x80000001u);
inline constexpr int32_t HKEY_LOCAL_MACHINE = static_cast<int32_t>(0x80000002u);
inline constexpr int32_t REG_SZ = 1;
inline constexpr int32_t REG_EXPAND_SZ = 2;
inline constexpr int32_t REG_DWORD = 4;
inline constexpr int32_t ERROR_BADKEY = 1010;
inline constexpr int32_t ERROR_MORE_DATA = 234;

// One value of a settings file; the default when the file, section or key is missing,
// at most 254 characters. Never fails towards its caller.
QString LectureIni(const QString& Fichier, const QString& Section, const QString& Cle, const QString& Defaut);
// Writes one value, creating the file and its folder. False when the value could not be
// written (a read-only file among others: its rights are never changed).
bool EcritureIni(const QString& Fichier, const QString& Section, const QString& Cle, const QString& Valeur);

int32_t Reg_GetValue(int32_t Racine, const QString& Chemin, const QString& NomValeur, QString& Texte);
int32_t Reg_SetValue(int32_t Racine, const QString& Chemin, const QString& NomValeur, const QString& Texte,
                     int32_t Type);

// Makes every missing level of Dossier; logs a level it cannot make (once) when Tracer.
void VerificationEtCreationRepertoire(const QString& Dossier, bool Tracer);
// True when the folder exists, making it when missing; answers are kept for the run.
bool FolderFound(const QString& Dossier, bool Flag = false);

// The local time of day "HH:MM:SS:mmm".
QString TimingMilliSec();

// Forgets what the folder routines remember (a new run, for tests).
void resetFolderMemory();

} // namespace vl::core

#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

// The machine and the program files: the program's build date and version text, the
// version resource of a program file, the operating system's name and edition, the
// Windows and special folders, the computer's name and the podcast variant.
namespace vl::core {

// The values of a new run, as start-up finds them.
struct LibSystemeInfoState {
    // True on a 64-bit system of version 6 or later; only ever set to True.
    bool PbBWindows64Bits = false;
    // The version texts and names of the last file read by VersionFichier.
    QString PbSVersionProduit;
    QString PbSVersionFichier;
    QString PbSNomSociete;
    QString PbSNomProduit;
};
extern LibSystemeInfoState libSystemeInfoState;

inline bool& PbBWindows64Bits = libSystemeInfoState.PbBWindows64Bits;
inline QString& PbSVersionProduit = libSystemeInfoState.PbSVersionProduit;
inline QString& PbSVersionFichier = libSystemeInfoState.PbSVersionFichier;
inline QString& PbSNomSociete = libSystemeInfoState.PbSNomSociete;
inline QString& PbSNomProduit = libSystemeInfoState.PbSNomProduit;

// The fixed part of a version resource and its first translation's strings.
struct InformationsVersion {
    uint32_t FileVersionMS = 0;
    uint32_t FileVersionLS = 0;
    uint32_t ProductVersionMS = 0;
    uint32_t ProductVersionLS = 0;
    QByteArray Traduction; // the first 4 bytes of "\VarFileInfo\Translation", as stored
    // The string values by their query path, e.g. "\StringFileInfo\040C04E4\CompanyName".
    QHash<QString, QString> Chaines;
};

// The version resource of a program file: the resource section of a Windows program
// file, or the build stamp for this program's own executable; nothing for a file
// without one.
std::optional<InformationsVersion> LectureInformationsVersion(const QString& Fichier);

void VersionFichier(const QString& Fichier);
// The same from a resource already read (nothing: a file without version information).
void VersionFichierDepuis(const std::optional<InformationsVersion>& Informations);
void VersionFichier_SwapByte(uint8_t& a, uint8_t& b);
QString VersionFichier_FixedHex(int32_t Valeur, int32_t Largeur);
int32_t LOWORD(int32_t Valeur);
int32_t HIWORD(int32_t Valeur);

QDateTime DateApplication();
// The build time from the program's version numbers (major the year, minor MMDD,
// revision HHMM), or from its file description below the year 2000.
QDateTime DateApplicationDepuis(int32_t Majeur, int32_t Mineur, int32_t Revision, const QString& Description);
QString VersionApplication();

// What the operating system says of itself, in the layout of its version query.
struct StructureOSDisplay {
    int32_t MajorVersion = 0;
    int32_t MinorVersion = 0;
    int32_t BuildNumber = 0;
    int32_t PlatformId = 0;
    QString CSDVersion; // the service pack
    int32_t SuiteMask = 0;
    int32_t ProductType = 0;  // 1 a workstation
    int32_t Architecture = 0; // 0 x86, 6 Itanium, 9 x64
    int32_t ProductInfo = 0;  // the edition number of a version 6.0
    bool ServerR2 = false;    // a version 5.2 that is Server 2003 R2
};
QString GetOSDisplayString();
QString GetOSDisplayStringDepuis(const StructureOSDisplay& os);

QString GetWinDir();
QString GetWinSysDir();
QString GetSpecialFolderLocation(int32_t IdDossier);
QString ComputerName();
// The installation's podcast publishing variant, 0 to 3 (0 the standard one): the value
// "TypeDePodcast" of the program's machine key.
int16_t TypeDePodcast();
// The radio network whose song identifiers the library keeps: 0 none, 1 Belvane, 2 Orvana
// (the value "ReseauRadio" of the program's machine key; any other value is none).
int16_t ReseauRadio();

} // namespace vl::core

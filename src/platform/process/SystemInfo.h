#pragma once
#include <QString>
#include <cstdint>

// What the program asks of the machine: its name, the user, the operating system and
// the special folders. The system's code expects a Windows world, so the version is
// the fixed record a Windows 10 answers an unmanifested program with (6.2, build 9200)
// and the folders are logical Windows paths, which the path layer places under the
// run root like every other logical path.
namespace vl::process {

// The processor architectures of the system information record.
namespace arch {
inline constexpr int32_t X86 = 0;
inline constexpr int32_t Itanium = 6;
inline constexpr int32_t X64 = 9;
inline constexpr int32_t Arm64 = 12;
inline constexpr int32_t Unknown = 0xFFFF;
} // namespace arch

struct OsVersion {
    int32_t majorVersion = 6;
    int32_t minorVersion = 2;
    int32_t buildNumber = 9200;
    int32_t platformId = 2;    // the NT family
    QString servicePack;       // none
    int32_t suiteMask = 0x100; // a single-user workstation
    int32_t productType = 1;   // a workstation, not a server
    int32_t architecture = arch::X64;
};

// The operating system's version record; the architecture is the host's.
OsVersion osVersion();
// The Windows generation the program runs on.
inline constexpr int32_t kWindowsGeneration = 10;
// The host's own description ("Debian GNU/Linux 12 (bookworm), kernel 6.1.0"), for the
// trace header beside the Windows figures.
QString hostDescription();

// The computer's name as the system's networking knows it: the host's short name in
// capitals, cut to 15 characters.
QString computerName();
// The name of the user running the program.
QString userName();

// The Windows folder and its system folder, as logical paths without a trailing backslash.
QString windowsFolder();
QString systemFolder();
// The special folder of a shell folder id (0 desktop, 5 documents, 26 application data,
// 38 program files...) as a logical path without a trailing backslash; empty for an id
// this platform has no folder for. The creation flag of the id (0x8000) is ignored.
QString specialFolder(int32_t csidl);

} // namespace vl::process

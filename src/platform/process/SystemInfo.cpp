#include "platform/process/SystemInfo.h"

#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

namespace vl::process {

namespace {

int32_t hostArchitecture()
{
    const QString cpu = QSysInfo::currentCpuArchitecture();
    if (cpu == QLatin1String("x86_64"))
        return arch::X64;
    if (cpu == QLatin1String("i386"))
        return arch::X86;
    if (cpu == QLatin1String("arm64"))
        return arch::Arm64;
    if (cpu == QLatin1String("ia64"))
        return arch::Itanium;
    return arch::Unknown;
}

QString profileFolder()
{
    return QStringLiteral("C:\\Users\\") + userName();
}

} // namespace

OsVersion osVersion()
{
    OsVersion v;
    v.architecture = hostArchitecture();
    return v;
}

QString hostDescription()
{
    return QSysInfo::prettyProductName() + QStringLiteral(", kernel ") + QSysInfo::kernelVersion();
}

QString computerName()
{
    QString name = QSysInfo::machineHostName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name.left(15).toUpper();
}

QString userName()
{
    // The account database first: the environment can be changed by whoever starts us.
    if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_name != nullptr && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    for (const char* var : {"USER", "LOGNAME"}) {
        const QString v = qEnvironmentVariable(var);
        if (!v.isEmpty())
            return v;
    }
    return QStringLiteral("User");
}

QString windowsFolder()
{
    return QStringLiteral("C:\\Windows");
}

QString systemFolder()
{
    return QStringLiteral("C:\\Windows\\System32");
}

QString specialFolder(int32_t csidl)
{
    const QString profile = profileFolder();
    const QString roaming = profile + QStringLiteral("\\AppData\\Roaming");
    switch (csidl & 0xFF) {
    case 0:  // the desktop
    case 16: // the desktop's folder
        return profile + QStringLiteral("\\Desktop");
    case 2:
        return roaming + QStringLiteral("\\Microsoft\\Windows\\Start Menu\\Programs");
    case 5:
        return profile + QStringLiteral("\\Documents");
    case 13:
        return profile + QStringLiteral("\\Music");
    case 14:
        return profile + QStringLiteral("\\Videos");
    case 20:
        return windowsFolder() + QStringLiteral("\\Fonts");
    case 26:
        return roaming;
    case 28:
        return profile + QStringLiteral("\\AppData\\Local");
    case 35:
        return QStringLiteral("C:\\ProgramData");
    case 36:
        return windowsFolder();
    case 37:
        return systemFolder();
    case 38:
        return QStringLiteral("C:\\Program Files");
    case 39:
        return profile + QStringLiteral("\\Pictures");
    case 40:
        return profile;
    case 42:
        return QStringLiteral("C:\\Program Files (x86)");
    case 43:
        return QStringLiteral("C:\\Program Files\\Common Files");
    case 46:
        return QStringLiteral("C:\\Users\\Public\\Documents");
    default:
        return {};
    }
}

} // namespace vl::process

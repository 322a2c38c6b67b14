#include "core/OutilsSysteme.h"

#include "core/Lib_Public_Conversion.h"
#include "mainwindow/Frm_Main.h"
#include "platform/paths/Paths.h"
#include "platform/process/SystemInfo.h"

#include <QFileInfo>
#include <cmath>
#include <limits>

namespace vl::core::outils {

int32_t valInt(const QString& text)
{
    const double v = static_cast<double>(vl::core::vbRound(vl::core::vbVal(text)));
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

std::optional<QString> host(const QString& logical)
{
    return vl::paths::tryToHost(logical);
}

bool fileExists(const QString& logical, bool nonEmpty)
{
    const auto h = host(logical);
    if (!h)
        return false;
    const QFileInfo fi(*h);
    if (!fi.exists() || !fi.isFile())
        return false;
    return !nonEmpty || fi.size() > 0;
}

bool folderExists(const QString& logical)
{
    const auto h = host(logical);
    return h && QFileInfo(*h).isDir();
}

int32_t windowsGeneration()
{
    return vl::process::kWindowsGeneration;
}

QString captionFrmMain()
{
    return vl::mainwindow::Frm_Main::instance().Caption();
}

} // namespace vl::core::outils

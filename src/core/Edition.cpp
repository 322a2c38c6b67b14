#include "core/Edition.h"

#include "platform/reset/ResetRegistry.h"
#include "vl_build_stamp.h"

namespace vl {

namespace {
Edition g_edition = Edition::Library;
// A test that runs as the sound edition leaves the next one the full application.
const vl::reset::Registration kReset("Edition", vl::reset::Stage::Values,
                                     [] { g_edition = Edition::Library; });
}

void setEdition(Edition e) { g_edition = e; }
Edition edition() { return g_edition; }
bool isSoundEdition() { return g_edition == Edition::Sound; }

QString programName()
{
    return g_edition == Edition::Sound ? QStringLiteral("VL3_Library_Sound")
                                       : QStringLiteral("VL3_Library");
}

QString buildVersionText() { return QStringLiteral(VL_VERSION_TEXT); }
int buildVersionMajor() { return VL_VERSION_MAJOR; }
int buildVersionMinor() { return VL_VERSION_MINOR; }
int buildVersionRevision() { return VL_VERSION_REVISION; }

}  // namespace vl

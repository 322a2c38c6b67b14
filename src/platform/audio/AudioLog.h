#pragma once
#include <QLoggingCategory>

// The audio layer's own diagnostics (devices opened, buffers granted, devices lost):
// the layer knows nothing of the application's trace, so it speaks through Qt's log.
Q_DECLARE_LOGGING_CATEGORY(lcAudio)

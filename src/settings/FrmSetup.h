#pragma once
#include <QStringList>

namespace vl::settings {

// The settings window, loaded once at start-up and kept hidden: the program's store of
// settings. Only what the trace needs of it so far.
class FrmSetup {
public:
    static FrmSetup& instance();

    // The trace lines of the run, in order, until the trace writes them to the day's file.
    QStringList ListeLog;
};

}  // namespace vl::settings

#pragma once
#include <cstdlib>
#include <cstring>

// Whether writes wait until they reach the disk: the fsync before a file is put in place,
// SQLite's synchronous mode. They always do, unless the environment variable
// VL_TEST_NO_SYNC is set to something other than "0". The test programs set it: their
// files live a few milliseconds and what they check is what a file holds, not that it
// survives a power cut. The tests of durability set it back to "0" for themselves and
// the processes they start. Read at each use, so that a test may change it.
//
// Header only: the record engine, built alone into its fuzz program, reads it too.
namespace vl::durability {

inline bool syncWrites()
{
    const char* v = std::getenv("VL_TEST_NO_SYNC");
    return v == nullptr || *v == '\0' || std::strcmp(v, "0") == 0;
}

} // namespace vl::durability

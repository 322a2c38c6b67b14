#pragma once
#include <functional>
#include <vector>

// The audio benchmark prints its RATIO lines after Google Benchmark's table. A comparison
// compiled into the same program registers what it prints here, from a static object,
// and its lines come out in the same run.
namespace vl::bench {

inline std::vector<std::function<void()>>& summaries()
{
    static std::vector<std::function<void()>> s;
    return s;
}

struct Summary {
    explicit Summary(std::function<void()> print) { summaries().push_back(std::move(print)); }
};

} // namespace vl::bench

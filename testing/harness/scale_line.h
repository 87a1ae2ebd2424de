// One line of the scale table that `./suite bench` gathers from the benchmarks' output: what a
// user waits for, at a size and at ten times that size, and how the wait grew. The table is the
// lines that start with "scale |"; a benchmark prints one per thing it measures.
#pragma once

#include <cstdio>
#include <string>

namespace wt {

inline void PrintScaleLine(const std::string& wait, const std::string& unit, long smallSize,
                           double smallValue, long largeSize, double largeValue) {
    const double growth = smallValue > 0 ? largeValue / smallValue : 0;
    std::printf("scale | %-52s | %9ld | %10.3f | %9ld | %10.3f | %-4s | %6.2fx\n", wait.c_str(),
                smallSize, smallValue, largeSize, largeValue, unit.c_str(), growth);
    std::fflush(stdout);
}

}  // namespace wt

/*
 * Summarises measurements by sorting a copy, so the caller's order stays, and picking by position;
 * an empty set throws.
 */
#include "Stats.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

void RequireValues(const std::vector<double>& values) {
    if (values.empty()) throw std::runtime_error("no measurements to summarise");
}

}  // namespace

double Median(std::vector<double> values) {
    RequireValues(values);
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // An even count takes the mean of the middle two: {1, 2, 4, 9} gives 3.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Percentile(std::vector<double> values, double percent) {
    RequireValues(values);
    std::sort(values.begin(), values.end());
    // 95 % of 10 values is 9.5, rounded up to rank 10, index 9; the clamp keeps 0 % at rank 1.
    const auto rank = static_cast<size_t>(std::ceil(percent / 100.0 * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

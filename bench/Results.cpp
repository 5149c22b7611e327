/*
 * Turns measured amounts into text and judges them, one table row per call. Ratio, Limit, Compare,
 * Check and Failed each build their cells and a verdict and hand them to Row, which writes and
 * flushes them under the current figure name. That name is shared state: it has to be set before
 * the rows it heads, or they carry the previous one.
 */
#include "Results.h"

#include <cmath>
#include <stdexcept>

namespace {

std::string Number(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Three significant digits or more, never an exponent; whole numbers without decimals.
std::string Amount(double value) {
    // The number of decimals follows the magnitude, whatever the sign: 4.567 gives 4.57, 45.67
    // gives 45.7 and 456.7 gives 457.
    const double size = value < 0 ? -value : value;
    if (value == static_cast<double>(static_cast<long long>(value))) return Number(value, 0);
    return Number(value, size >= 100 ? 0 : size >= 10 ? 1 : size >= 1 ? 2 : 3);
}

std::string RatioText(double value, double floor) { return floor > 0 ? Number(value / floor, 2) : "n/a"; }

const char* Verdict(bool met) { return met ? "pass" : "MISS"; }

}  // namespace

std::string Format(Quantity quantity) { return Amount(quantity.amount) + " " + quantity.unit; }

// Binary, so that rows end in a bare newline for the script that reads them.
Results::Results(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
    // A throw here means the destructor never runs, so fclose does not see a null file.
    if (!file_) throw std::runtime_error("cannot write the results to " + path);
}

Results::~Results() { std::fclose(file_); }

void Results::Ratio(const std::string& measure, Quantity value, Quantity floor,
                    double maxRatio) {
    // A floor of zero or less is a miss and is never divided by.
    const bool met = floor.amount > 0 && value.amount / floor.amount <= maxRatio;
    // The target shows one decimal where that is exact, else two: 1.5 stays 1.5, and 1.25 keeps
    // its last digit.
    Row(measure, Format(value), Format(floor), RatioText(value.amount, floor.amount),
        "ratio <= " + Number(maxRatio, maxRatio * 10 == std::floor(maxRatio * 10) ? 1 : 2), Verdict(met));
}

void Results::Limit(const std::string& measure, Quantity value, Quantity floor,
                    Quantity limit) {
    // Only the amounts are compared, so value and limit must be in the same unit.
    Row(measure, Format(value), Format(floor), RatioText(value.amount, floor.amount), "<= " + Format(limit),
        Verdict(value.amount <= limit.amount));
}

void Results::Compare(const std::string& measure, Quantity value, Quantity floor) {
    Row(measure, Format(value), Format(floor), RatioText(value.amount, floor.amount), "none (context)", "-");
}

void Results::Check(const std::string& measure, bool holds, const std::string& seen) {
    Row(measure, seen, "n/a", "n/a", "holds", Verdict(holds));
}

void Results::Failed(const std::string& measure, const std::string& reason) {
    Row(measure, "not measured: " + reason, "n/a", "n/a", "runs", Verdict(false));
}

void Results::Row(const std::string& measure, const std::string& value, const std::string& floor,
                  const std::string& ratio, const std::string& target, const char* result) {
    std::fprintf(file_, "%s\t%s\t%s\t%s\t%s\t%s\t%s\n", figure_.c_str(), measure.c_str(), value.c_str(), floor.c_str(),
                 ratio.c_str(), target.c_str(), result);
    std::fflush(file_);
}

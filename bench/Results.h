#pragma once
#include <cstdio>
#include <string>

// A measured amount and its unit, as the results document shows it.
struct Quantity {
    double amount;
    const char* unit;  // "ms", "KB", ...
};

// The benchmark's results: one tab-separated row per measure (figure, measure, value, floor,
// ratio, target, result), written to the results file as soon as it is known, so a run that
// breaks off keeps what it measured. scripts/bench.sh turns the rows into docs/benchmarks.md.
class Results {
public:
    explicit Results(const std::string& path);
    ~Results();
    Results(const Results&) = delete;
    Results& operator=(const Results&) = delete;

    // The figure the following rows belong to.
    void Figure(const std::string& name) { figure_ = name; }

    // `value` against `floor` measured in the same run; meets its target when value/floor <= maxRatio.
    void Ratio(const std::string& measure, Quantity value, Quantity floor, double maxRatio);
    // `value` against a fixed limit; the floor and ratio are shown for reference.
    void Limit(const std::string& measure, Quantity value, Quantity floor, Quantity limit);
    // `value` against `floor` for context, with no target of its own.
    void Compare(const std::string& measure, Quantity value, Quantity floor);
    // A fact that holds or not, with what was seen.
    void Check(const std::string& measure, bool holds, const std::string& seen);
    // A measure that failed to run at all: a miss, with the reason.
    void Failed(const std::string& measure, const std::string& reason);

private:
    void Row(const std::string& measure, const std::string& value, const std::string& floor, const std::string& ratio,
             const std::string& target, const char* result);

    FILE* file_;
    std::string figure_;
};

std::string Format(Quantity quantity);

#pragma once
#include <vector>

// Order statistics of a set of measurements; the noise of a shared machine makes the mean useless.
double Median(std::vector<double> values);
// Nearest-rank percentile: the smallest value that at least `percent` % of the values do not exceed.
double Percentile(std::vector<double> values, double percent);

#pragma once
#include "Clients.h"
#include "Results.h"

// How many times each figure measures: medians need several runs; a quick run checks that every
// figure still runs, not what it shows.
struct Plan {
    int patchRuns;     // timed patches per client size, and as many floors
    int memoryRuns;    // fresh probe processes per client size and kind
    int startupRuns;   // starts of the launcher, and as many of each minimal window
    int launchRuns;    // launches per client size
    int responseTries; // messages sent to the window, with and without a pending lookup
};

// Each figure measures against its floor in the same run and adds its rows to `results`. The
// clients are shared: no figure changes them beyond what a patch does.
void MeasurePatchCost(Results& results, const Plan& plan, const TestClients& clients);
void MeasurePatchMemory(Results& results, const Plan& plan, const TestClients& clients);
void MeasureStartup(Results& results, const Plan& plan, const TestClients& clients);
void MeasureLaunch(Results& results, const Plan& plan, const TestClients& clients);
void MeasureLookup(Results& results, const Plan& plan, const TestClients& clients);

#pragma once
#include <functional>
#include <optional>
#include <string>

#include "rules/LaunchFailure.h"

// A step's message: the first line the player knows, then what went wrong and what to do, ending
// in `retry`, how to try again.
std::string FailureMessage(const char* firstLine, LaunchStep step, int errorCode, const std::string& folder,
                           const std::string& retry = kRetryLaunch);

// Runs one step that writes a file; a failure becomes the message shown for it, under `firstLine`.
// One function for every step, not a copy per step: the exe stays small.
std::optional<std::string> RunStep(const char* firstLine, LaunchStep step, const std::string& folder,
                                   const std::function<void()>& run, const std::string& retry = kRetryLaunch);

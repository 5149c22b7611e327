#pragma once
#include <string>

// The steps of a launch that can fail after the checks, each named in the message it shows.
enum class LaunchStep { SavingSettings, PatchingClient, WritingPlayerFile, StartingClient };

// The second line of a failed launch's message: what went wrong, in plain words, and what the
// player can do. `errorCode` is the Windows error (or the run-time library's own codes for a
// record cut short and a full disk), `folder` the folder of the file the step writes, and
// `systemText` Windows' own text for the error, used when no plainer words fit.
std::string LaunchFailureCause(LaunchStep step, int errorCode, const std::string& folder,
                               const std::string& systemText);

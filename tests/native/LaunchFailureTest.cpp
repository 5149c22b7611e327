#include <gtest/gtest.h>

#include "rules/LaunchFailure.h"
#include "rules/RunErrors.h"

namespace {

TEST(LaunchFailureCause, NamesTheStepTheCauseAndWhatToDo) {
    const struct {
        LaunchStep step;
        int code;
        const char* cause;
    } cases[] = {
        {LaunchStep::PatchingClient, 32,
         "Writing the server address into client.exe failed: client.exe is in use by another program. Is the game "
         "running? Close it and press Launch again."},
        {LaunchStep::WritingPlayerFile, 33,
         "Writing player.dat failed: player.dat is in use by another program. Is the game running? Close it and press "
         "Launch again."},
        {LaunchStep::SavingSettings, 5,
         "Saving the settings in config.ini failed: Windows does not let the launcher write in its folder, "
         "C:\\Program Files\\Quillmarsh. Move the launcher to a folder you can write to, such as one in your Documents."},
        {LaunchStep::PatchingClient, 5,
         "Writing the server address into client.exe failed: Windows denied access to client.exe in "
         "C:\\Program Files\\Quillmarsh. The file may be read-only, or the folder may need other rights."},
        {LaunchStep::WritingPlayerFile, 19,
         "Writing player.dat failed: Windows denied access to player.dat in C:\\Program Files\\Quillmarsh. The file may "
         "be read-only, or the folder may need other rights."},
        {LaunchStep::SavingSettings, 112,
         "Saving the settings in config.ini failed: the disk is full. Free some space on it and press Launch again."},
        {LaunchStep::WritingPlayerFile, EInOutError::kDiskFull,
         "Writing player.dat failed: the disk is full. Free some space on it and press Launch again."},
        {LaunchStep::PatchingClient, EInOutError::kReadBeyondEnd,
         "Writing the server address into client.exe failed: the file is too short to be the game's client. Choose "
         "the game's own client.exe."},
        {LaunchStep::StartingClient, 193,
         "Starting client.exe failed: the file is not a program Windows can run. Choose the game's own client.exe."},
        // Anything else in Windows' own words.
        {LaunchStep::PatchingClient, 53, "Writing the server address into client.exe failed: The network path was not found."},
        {LaunchStep::StartingClient, 1450, "Starting client.exe failed: The network path was not found."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LaunchFailureCause(c.step, c.code, "C:\\Program Files\\Quillmarsh\\", "The network path was not found."),
                  c.cause)
            << "code " << c.code;
    }
}

TEST(LaunchFailureCause, FallsBackToTheRunTimeTextWhenWindowsHasNone) {
    EXPECT_EQ(LaunchFailureCause(LaunchStep::WritingPlayerFile, EInOutError::kReadBeyondEnd, "C:\\", ""),
              "Writing player.dat failed: Read beyond end of file");
    EXPECT_EQ(LaunchFailureCause(LaunchStep::SavingSettings, 9999, "C:\\", ""),
              "Saving the settings in config.ini failed: I/O error 9999");
}

}  // namespace

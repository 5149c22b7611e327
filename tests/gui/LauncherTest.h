#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "Launcher.h"

// A fresh launcher folder per test, and local application data of its own; the test fills the
// folder, then starts the launcher from it.
class LauncherTest : public ::testing::Test {
protected:
    // Starts the launcher (ending one started before) without waiting for its window.
    Launcher& Start() {
        launcher_.reset();
        return launcher_.emplace(folder_);
    }
    // Starts the launcher and waits for its window.
    Launcher& Open() {
        Launcher& launcher = Start();
        launcher.WaitForWindow();
        return launcher;
    }
    // No message box shows now. Call it once the window has handled the input (Settle).
    void ExpectNoMessage() {
        if (auto message = FindMessageBox(launcher_->processId())) {
            ADD_FAILURE() << "unexpected message box: \"" << message->text << '"';
            Dismiss(*message);
        }
    }

    LauncherFolder folder_;
    // The launchers keep their second copy of a client's record in a folder of the test's own.
    TempDir appData_;
    EnvironmentValue localAppData_{"LOCALAPPDATA", appData_.path()};
    std::optional<Launcher> launcher_;
};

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
    // Closes a launcher whose one click was refused, and expects it to end with 1, having changed
    // nothing: config.ini holds `config`, the client `client`, player.dat player ID 9, and no client
    // started.
    void CloseChangingNothing(Launcher& launcher, const std::string& config, const std::vector<uint8_t>& client) {
        PostMessageW(launcher.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        ASSERT_TRUE(launcher.WaitForExit());
        EXPECT_EQ(launcher.ExitCode(), 1u) << "ended without launching";
        EXPECT_EQ(ReadText(folder_.config()), config) << "config.ini is written";
        EXPECT_EQ(ReadBytes(folder_.client()), client) << "the client is written";
        EXPECT_EQ(ReadBytes(folder_.player()), (std::vector<uint8_t>{9, 0, 0, 0})) << "player.dat is written";
        EXPECT_FALSE(Exists(folder_.client() + ".original")) << "a record is made";
        EXPECT_FALSE(WaitForRecord(folder_.record(), 0)) << "the client started";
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

// Browse: the file dialog, and the rule that only a client.exe is taken as the client path.
#include "LauncherTest.h"

namespace {

class BrowseTest : public LauncherTest {
protected:
    // Presses Browse and waits for the file dialog.
    HWND Browse() {
        Click(launcher_->Control(IDC_BUTTON1));
        return WaitForFileDialog(launcher_->processId());
    }
    // A real file in the game folder, so that the dialog takes it.
    std::string GameFile(const std::string& name) {
        const std::string path = folder_.game() + "\\" + name;
        WriteText(path, "MZ");
        return path;
    }
};

TEST_F(BrowseTest, TakesAFileWhoseNameEndsInClientExe) {
    Launcher& launcher = Open();
    for (const char* name : {"client.exe", "Client.EXE", "myclient.exe"}) {
        const std::string path = GameFile(name);
        ChooseFile(Browse(), path);
        launcher.Settle();
        EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT1), path);
        ExpectNoMessage();
    }
}

TEST_F(BrowseTest, DialogOffersClientExeFirstThenTheFileChosenLast) {
    Launcher& launcher = Open();
    HWND dialog = Browse();
    EXPECT_EQ(Text(FileNameBox(dialog)), "client.exe");
    ChooseFile(dialog, GameFile("myclient.exe"));

    dialog = Browse();
    EXPECT_EQ(Text(FileNameBox(dialog)), "myclient.exe");
    // The dialog shows the folder of the file chosen last: the bare name finds that file.
    WriteText(folder_.client(), "MZ");
    ChooseFile(dialog, "client.exe");
    launcher.Settle();
    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT1), folder_.client());
}

TEST_F(BrowseTest, RefusesAnyOtherFileAndKeepsThePath) {
    folder_.SetConfig(kClientPathEntry, folder_.client());
    Launcher& launcher = Open();
    for (const char* name : {"game.exe", "client.exe.exe", "client.ex"}) {
        ChooseFile(Browse(), GameFile(name));
        const ShownMessage message = launcher.WaitForMessage();
        EXPECT_EQ(message.text, "Invalid path to client.exe.") << name;
        EXPECT_EQ(message.title, kLauncherTitle);
        EXPECT_FALSE(message.hasIcon) << "a user message has no icon";
        Dismiss(message);
        EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT1), folder_.client()) << name;
    }
}

TEST_F(BrowseTest, CancelChangesNothingAndShowsNothing) {
    folder_.SetConfig(kClientPathEntry, folder_.client());
    Launcher& launcher = Open();
    CancelFileDialog(Browse());
    launcher.Settle();
    ExpectNoMessage();
    EXPECT_EQ(launcher.Field(IDC_LABELEDEDIT1), folder_.client());
}

}  // namespace

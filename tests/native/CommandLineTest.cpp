#include <gtest/gtest.h>

#include "rules/CommandLine.h"

namespace {

TEST(CommandLine, RecognisesAnOptionInEachFormAndCase) {
    for (const char* line : {"QuillmarshLauncher.exe /restore", "QuillmarshLauncher.exe -restore",
                             "QuillmarshLauncher.exe --restore", "QuillmarshLauncher.exe /RESTORE",
                             "\"C:\\My Games\\QuillmarshLauncher.exe\" -Restore", "launcher.exe\t/restore  ",
                             "\"C:\\a b\\launcher.exe\"/restore"}) {
        EXPECT_EQ(OptionOf(line), LauncherOption::Restore) << line;
    }
    for (const char* line : {"QuillmarshLauncher.exe /launch", "QuillmarshLauncher.exe -LAUNCH",
                             "\"C:\\Games\\Quillmarsh\\QuillmarshLauncher.exe\" --Launch"}) {
        EXPECT_EQ(OptionOf(line), LauncherOption::Launch) << line;
    }
}

TEST(CommandLine, AnythingElseOpensTheWindow) {
    for (const char* line : {"QuillmarshLauncher.exe", "\"C:\\My Games\\QuillmarshLauncher.exe\"", "",
                             "\"C:\\restore\\QuillmarshLauncher.exe\"", "C:\\x\\QuillmarshLauncher.exe restore",
                             "launcher.exe /restor", "launcher.exe /restore now", "launcher.exe /launched", "launcher.exe ---restore",
                             "launcher.exe /"}) {
        EXPECT_EQ(OptionOf(line), LauncherOption::None) << line;
    }
}

}  // namespace

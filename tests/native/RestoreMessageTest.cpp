#include <gtest/gtest.h>

#include "rules/RestoreMessage.h"
#include "rules/RunErrors.h"

namespace {

constexpr const char* kClient = "C:\\Games\\Vorthane\\client.exe";

TEST(RestoreMessage, SaysHowItEndedNamingTheClient) {
    const struct {
        RestoreResult result;
        int code;
        const char* message;
    } cases[] = {
        {RestoreResult::Restored, 0, "The original server address is back in C:\\Games\\Vorthane\\client.exe."},
        {RestoreResult::NoClientChosen, 0,
         "Could not restore the original server address.\nNo client is chosen. Browse to the game's client.exe first."},
        {RestoreResult::ClientMissing, 0,
         "Could not restore the original server address of C:\\Games\\Vorthane\\client.exe.\nThe file is not there."},
        {RestoreResult::NoRecord, 0,
         "Could not restore the original server address of C:\\Games\\Vorthane\\client.exe.\nThe launcher has kept no "
         "original of this file: it keeps one when it first writes a server address into the client."},
        {RestoreResult::ClientChanged, 0,
         "Could not restore the original server address of C:\\Games\\Vorthane\\client.exe.\nThe file was changed "
         "since the launcher last wrote it, by an update of the game, say: what it holds now is its own original, "
         "and it is left as it is."},
        {RestoreResult::AnotherLaunch, 0,
         "Another launcher is launching the game. Wait until it has finished, then press Launch again."},
        {RestoreResult::FileError, 32,
         "Could not restore the original server address of C:\\Games\\Vorthane\\client.exe.\nThe client is in use by "
         "another program. Is the game running? Close it and try again."},
        {RestoreResult::FileError, 5,
         "Could not restore the original server address of C:\\Games\\Vorthane\\client.exe.\nWindows denied access to "
         "the client in C:\\Games\\Vorthane. The file may be read-only, or the folder may need other rights."},
        {RestoreResult::FileError, 1117,
         "Could not restore the original server address of C:\\Games\\Vorthane\\client.exe.\nThe request could not be "
         "performed because of an I/O device error."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RestoreMessage(c.result, kClient,
                                 {c.code, "The request could not be performed because of an I/O device error.", ""}),
                  c.message);
    }
    EXPECT_EQ(RestoreMessage(RestoreResult::FileError, kClient, {EInOutError::kReadBeyondEnd, "", ""}),
              "Could not restore the original server address of C:\\Games\\Vorthane\\client.exe.\nRead beyond end of "
              "file")
        << "the run-time text where Windows has none";
    EXPECT_EQ(RestoreMessage(RestoreResult::RecordDamaged, kClient, {0, "", "D:\\x\\client.exe.original"}),
              "Could not restore the original server address of C:\\Games\\Vorthane\\client.exe.\nThe record of its "
              "original, D:\\x\\client.exe.original, is damaged: the original server address kept in it can no longer "
              "be read. The client is left as it is.");
}

}  // namespace

/*
 * Pins the exact text RestoreMessage builds from a restore's result, the client's path and a set
 * of details. The text opens with a line saying what could not be restored, and the cause follows
 * after a line break. The details steer the cause: an error code picks the wording, and a record
 * path turns the blame from the client to its record. A call names just the details its case
 * needs.
 */
#include <gtest/gtest.h>

#include "rules/RestoreMessage.h"
#include "rules/RunErrors.h"

namespace {

constexpr const char* kClient = "C:\\Games\\Vorthane\\client.exe";

// What the player sees for the failures the restore's own tests cannot bring about under Wine, and
// the message without a client to name.
TEST(RestoreMessage, NamesAFileErrorInPlainWordsWhereThereAreSome) {
    const struct {
        RestoreResult result;
        int code;
        const char* message;
    } cases[] = {
        {RestoreResult::NoClientChosen, 0,
         "Could not restore the original server address.\nNo client is chosen. Browse to the game's client.exe first."},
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
    // The rows share one systemText, so they also show when it is used. Codes 32 and 5 have
    // wording of the launcher's own and ignore it, while 1117 has none and shows it as given. The
    // NoClientChosen row is passed kClient too, yet its first line names no path.
    for (const auto& c : cases) {
        EXPECT_EQ(RestoreMessage(c.result, kClient,
                                 {.errorCode = c.code,
                                  .systemText = "The request could not be performed because of an I/O device error."}),
                  c.message);
    }
    // With no systemText to show, the message takes the text that EInOutError has for the same
    // code, without a full stop added.
    EXPECT_EQ(RestoreMessage(RestoreResult::FileError, kClient, {.errorCode = EInOutError::kReadBeyondEnd}),
              "Could not restore the original server address of C:\\Games\\Vorthane\\client.exe.\nRead beyond end of "
              "file")
        << "the run-time text where Windows has none";
}

// What the one-click restore says of a saved path that names no client, of a record another
// program holds, and when another launcher keeps the lock: the restore read no path then.
TEST(RestoreMessage, SaysWhatStandsInTheWayOfTheRestore) {
    // The path is repeated as passed, even one as short as "x", so the player sees which saved
    // value was refused.
    EXPECT_EQ(RestoreMessage(RestoreResult::NotAClient, "x"),
              "Could not restore the original server address of x.\nThe path does not name the game's client.exe. "
              "Choose it in the launcher's window with Browse and press Launch, which saves it.");
    // The result is NotAClient again, but a device name in the details replaces the advice to
    // choose the client with the reason Windows cannot open that file.
    EXPECT_EQ(RestoreMessage(RestoreResult::NotAClient, "C:\\Games\\CON.client.exe", {.device = "CON"}),
              "Could not restore the original server address of C:\\Games\\CON.client.exe.\nWindows takes a file named "
              "CON.client.exe for its device CON, so the launcher cannot open it. Rename the client, or choose the "
              "game's own client.exe.");
    // Code 32 meant a running game in the test above. With a recordPath the same code is about the
    // record, so the text names that file and suggests other programs that may hold it.
    EXPECT_EQ(RestoreMessage(RestoreResult::FileError, kClient,
                             {.errorCode = 32, .recordPath = "C:\\Games\\Vorthane\\client.exe.original"}),
              "Could not restore the original server address of C:\\Games\\Vorthane\\client.exe.\nclient.exe.original is "
              "in use by another program, such as a backup tool or a virus scanner. Wait until it lets go of the file, "
              "then try again.")
        << "a file's name keeps its case at the start of a line";
    // The file name and its folder are both cut from recordPath and keep their case: the second
    // line says Client.EXE.original although kClient is in lower case.
    EXPECT_EQ(RestoreMessage(RestoreResult::FileError, kClient,
                             {.errorCode = 6009, .recordPath = "C:\\Games\\Vorthane\\Client.EXE.original"}),
              "Could not restore the original server address of C:\\Games\\Vorthane\\client.exe.\nClient.EXE.original in "
              "C:\\Games\\Vorthane is read-only. Clear \"Read-only\" in the file's Properties (right-click it), then try "
              "again.");
    // Each address must stay with its own path: address goes with recordPath, otherAddress with
    // otherRecordPath. Swapping one pair would lead the player to move the wrong copy away. The
    // paths are shown in full because the copies lie in different folders.
    EXPECT_EQ(RestoreMessage(RestoreResult::RecordsDisagree, kClient,
                             {.recordPath = "C:\\Games\\Vorthane\\client.exe.original",
                              .address = {10, 0, 0, 1},
                              .otherRecordPath = "C:\\Users\\Ann\\AppData\\Local\\Quillmarsh Launcher\\x.original",
                              .otherAddress = {192, 168, 0, 9}}),
              "Could not restore the original server address of C:\\Games\\Vorthane\\client.exe.\nThe two copies of the "
              "record of its original disagree: C:\\Games\\Vorthane\\client.exe.original holds the original server "
              "address 10.0.0.1, and C:\\Users\\Ann\\AppData\\Local\\Quillmarsh Launcher\\x.original holds 192.168.0.9. "
              "The launcher cannot tell which is right, so it changes nothing. Move the copy whose address is not the "
              "one the game came with to another folder, where it stays yours, then try again.")
        << "both copies and both addresses are named, and nothing is advised that loses either";
    // An empty client path drops the " of ..." from the first line, so it ends right after
    // "address".
    EXPECT_EQ(RestoreMessage(RestoreResult::AnotherLaunch, ""),
              "Could not restore the original server address.\nAnother launcher is launching the game. Wait until it "
              "has finished, then try again.")
        << "no word of pressing Launch";
}

}  // namespace

/*
 * Pins the exact wording a player reads when a launch fails. LaunchFailureCause builds a sentence
 * from the step, the error code, the folder and the system's own text; DamagedRecordCause covers a
 * record that cannot be read. When files could not be restored after a failure, ClientNotPutBack,
 * ClientChangedSinceLaunch and PlayerFileNotPutBack each describe one file, and PutBackNote joins
 * those descriptions into the closing note. The texts are compared whole, so changing a word or a
 * space in them means changing the expectation here too.
 */
#include <gtest/gtest.h>

#include "rules/LaunchFailure.h"
#include "rules/RunErrors.h"

namespace {

// The same code can lead to different advice depending on the step. Code 32 suggests that the game
// is running when client.exe or player.dat is being written, but a backup tool or virus scanner
// when it is config.ini. Code 5 on the settings tells the player to move the launcher, while on
// the game's files it points to a read-only file or missing rights.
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
        {LaunchStep::SavingSettings, 32,
         "Saving the settings in config.ini failed: config.ini is in use by another program, such as a backup tool or "
         "a virus scanner. Wait until it lets go of the file, then press Launch again."},
        {LaunchStep::SavingSettings, 112,
         "Saving the settings in config.ini failed: the disk is full. Free some space on it and press Launch again."},
        {LaunchStep::WritingPlayerFile, EInOutError::kDiskFull,
         "Writing player.dat failed: the disk is full. Free some space on it and press Launch again."},
        {LaunchStep::PatchingClient, EInOutError::kReadBeyondEnd,
         "Writing the server address into client.exe failed: the file is too short to be the game's client. Choose "
         "the game's own client.exe."},
        {LaunchStep::KeepingOriginal, 5,
         "Keeping the original server address of client.exe failed: Windows denied access to client.exe.original in "
         "C:\\Program Files\\Quillmarsh. The file may be read-only, or the folder may need other rights."},
        {LaunchStep::KeepingOriginal, 80,
         "Keeping the original server address of client.exe failed: a file named client.exe.original in "
         "C:\\Program Files\\Quillmarsh is not the launcher's, and it is never written over. Move it elsewhere and "
         "press Launch again."},
        {LaunchStep::ReadingPlayerFile, 5,
         "Reading player.dat failed: Windows denied access to player.dat in C:\\Program Files\\Quillmarsh. The file may "
         "be read-only, or the folder may need other rights."},
        {LaunchStep::StartingClient, 193,
         "Starting client.exe failed: the file is not a program Windows can run. Choose the game's own client.exe."},
        {LaunchStep::StartingClient, 1359,
         "Starting client.exe failed: Windows could not start the program this time: press Launch again."},
        {LaunchStep::SavingSettings, 6009,
         "Saving the settings in config.ini failed: config.ini in C:\\Program Files\\Quillmarsh is read-only. Clear "
         "\"Read-only\" in the file's Properties (right-click it), then press Launch again."},
        // Anything else in Windows' own words.
        {LaunchStep::PatchingClient, 53, "Writing the server address into client.exe failed: The network path was not found."},
        {LaunchStep::StartingClient, 1450, "Starting client.exe failed: The network path was not found."},
    };
    for (const auto& c : cases) {
        // Each row gets the same system text, so a row with advice of its own also proves that
        // this text is left out when the launcher has better words. The folder is passed with a
        // closing backslash, which the messages drop before the full stop or the next word.
        EXPECT_EQ(LaunchFailureCause(c.step, c.code, "C:\\Program Files\\Quillmarsh\\", "The network path was not found."),
                  c.cause)
            << "code " << c.code;
    }
}

// The optional last argument replaces the file name the step would otherwise use, here
// client.exe.original. It matters because a copy in another folder has a longer name, and the
// player has to be told which file is in use. The system text can be empty here, since code 32 has
// its own sentence.
TEST(LaunchFailureCause, NamesTheCopyOfTheRecordThatFailed) {
    EXPECT_EQ(LaunchFailureCause(LaunchStep::KeepingOriginal, 32, "C:\\Users\\p\\AppData\\Local\\Quillmarsh Launcher\\", "",
                                 "client.exe-967c57bfdb1c5983.original"),
              "Keeping the original server address of client.exe failed: client.exe-967c57bfdb1c5983.original is in use "
              "by another program, such as a backup tool or a virus scanner. Wait until it lets go of the file, then "
              "press Launch again.");
}

TEST(DamagedRecordCause, SaysTheOriginalIsLostToTheLauncherAndOffersTheMoveOnlyToAcceptThePresentBytes) {
    // The full path is the only part that varies. It has to be complete, because the last sentence
    // asks the player to move exactly that file.
    EXPECT_EQ(DamagedRecordCause("C:\\Games\\client.exe.original"),
              "Keeping the original server address of client.exe failed. The record of its original, "
              "C:\\Games\\client.exe.original, is damaged, and no other copy of it can be read: the launcher can no "
              "longer give the client's original server address back. To get the original client back, repair the game "
              "with its own repair tool, or reinstall it. The launcher never writes over the damaged record. Only to "
              "accept the client's present bytes as its original, move that file elsewhere and press Launch again.");
}

TEST(LaunchFailureCause, FallsBackToTheRunTimeTextWhenWindowsHasNone) {
    // The step decides here as well: this code has its own advice when client.exe is being
    // patched, but none for player.dat, so with an empty system text the run-time library's
    // wording is used.
    EXPECT_EQ(LaunchFailureCause(LaunchStep::WritingPlayerFile, EInOutError::kReadBeyondEnd, "C:\\", ""),
              "Writing player.dat failed: Read beyond end of file");
    // A code that has no wording anywhere still shows its number, so the message never ends after
    // the colon.
    EXPECT_EQ(LaunchFailureCause(LaunchStep::SavingSettings, 9999, "C:\\", ""),
              "Saving the settings in config.ini failed: I/O error 9999");
}

TEST(PutBackNote, SaysTheFilesWereLeftAsTheyWereOrWhichIsInWhichState) {
    // An empty string stands for a file that needs no report. With both empty the note starts with
    // a space, so it can follow a sentence on the same line; a note about a failure starts with a
    // line break instead.
    EXPECT_EQ(PutBackNote("", ""), " The game's files were left as they were.");
    // The flag tells whether the client could be opened. With true the text states what the file
    // holds; with false it says only what it may hold.
    const std::string client = ClientNotPutBack({10, 0, 0, 1}, true, "Access denied.");
    EXPECT_EQ(client, "client.exe still holds this launch's server address, 10.0.0.1 (Access denied.)");
    EXPECT_EQ(ClientNotPutBack({10, 0, 0, 1}, false, "Access denied."),
              "client.exe could not be opened to put it back, and may still hold this launch's server address, "
              "10.0.0.1 (Access denied.)")
        << "what a client that could not be opened holds is not known";
    // As soon as one file has a report, the other is named too, as being as it was, so the player
    // knows the state of both.
    EXPECT_EQ(PutBackNote(client, ""),
              "\nPutting the game's files back failed too: client.exe still holds this launch's server address, "
              "10.0.0.1 (Access denied.); player.dat is as it was.");
    EXPECT_EQ(PutBackNote(ClientChangedSinceLaunch(), ""),
              "\nPutting the game's files back failed too: client.exe was changed by another program after this "
              "launch wrote it, and is left as it is; player.dat is as it was.");
    // A missing value in now means no file if readable is true, and an unknown content if it is
    // false. A missing value in before means that there was no player.dat before the launch.
    const struct {
        std::optional<std::vector<uint8_t>> now;
        bool readable;
        std::optional<std::vector<uint8_t>> before;
        const char* words;
    } players[] = {
        {std::vector<uint8_t>{0xD2, 4, 0, 0}, true, std::vector<uint8_t>{9, 0, 0, 0},
         "player.dat holds player ID 1234, where before this launch it held player ID 9 (Disk full)"},
        {std::nullopt, true, std::vector<uint8_t>{9, 0, 0, 0},
         "player.dat is missing, where before this launch it held player ID 9 (Disk full)"},
        {std::vector<uint8_t>{0xD2, 4}, true, std::nullopt,
         "player.dat holds 2 bytes, where before this launch there was none (Disk full)"},
        {std::nullopt, false, std::nullopt,
         "player.dat cannot be read, where before this launch there was none (Disk full)"},
    };
    // Four bytes are read as a little-endian player ID: D2 04 00 00 is 0x04D2, or 1234. Any other
    // length cannot be an ID, so the two-byte row reports the size instead.
    for (const auto& p : players) {
        const std::string player = PlayerFileNotPutBack(p.now, p.readable, p.before, "Disk full");
        EXPECT_EQ(player, p.words);
        // The descriptions carry no full stop of their own. PutBackNote adds it, and puts the
        // client before player.dat with a semicolon between them.
        EXPECT_EQ(PutBackNote("", player),
                  std::string("\nPutting the game's files back failed too: client.exe is as it was; ") + p.words + ".");
    }
}

}  // namespace

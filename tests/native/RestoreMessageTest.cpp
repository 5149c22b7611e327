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
    for (const auto& c : cases) {
        EXPECT_EQ(RestoreMessage(c.result, kClient,
                                 {c.code, "The request could not be performed because of an I/O device error.", ""}),
                  c.message);
    }
    EXPECT_EQ(RestoreMessage(RestoreResult::FileError, kClient, {EInOutError::kReadBeyondEnd, "", ""}),
              "Could not restore the original server address of C:\\Games\\Vorthane\\client.exe.\nRead beyond end of "
              "file")
        << "the run-time text where Windows has none";
}

}  // namespace

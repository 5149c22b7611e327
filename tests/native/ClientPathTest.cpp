/*
 * Covers the rules drawn from the client's path: whether a file counts as a client, whether
 * Windows would take its name for a device, where the player file lies and how its folder is
 * shown. They are tested on strings alone, with no file on disk.
 */
#include <gtest/gtest.h>

#include "rules/ClientPath.h"

namespace {

TEST(ClientPath, AcceptsPathsEndingInClientExeInAnyLetterCase) {
    for (const char* path : {"C:\\Games\\client.exe", "C:\\Games\\Client.EXE", "C:\\Games\\myclient.exe", "client.exe",
                             "CLIENT.EXE", "..\\x\\client.exe", "relative/dir/client.exe"}) {
        EXPECT_TRUE(IsClientPath(path)) << path;
    }
}

// The byte literal is split after \xC4 because a hex escape would otherwise take in the "e" that
// follows.
TEST(ClientPath, RefusesEverythingElse) {
    for (const char* path : {"C:\\Games\\client.ex", "C:\\Games\\client.exe ", "", "lient.exe", "C:\\game.exe",
                             "C:\\Games\\client.exe\\", "C:\\Games\\client_exe", "C:\\Games\\cl\xC4" "ent.exe"}) {
        EXPECT_FALSE(IsClientPath(path)) << path;
    }
}

// Only the file name up to its first dot counts, less closing blanks: "LPT1 .client.exe" gives
// "LPT1", in the letter case it was written in. A folder called CON does not matter, nor do COM0
// and COM10.
TEST(ClientPath, NamesTheDeviceWindowsTakesAClientsNameFor) {
    const struct {
        const char* path;
        const char* device;
    } cases[] = {
        {"C:\\Games\\CON.client.exe", "CON"},  {"C:\\Games\\nul.client.exe", "nul"},
        {"C:\\Games\\Com7.client.exe", "Com7"}, {"C:\\Games\\LPT1 .client.exe", "LPT1"},
        {"aux.client.exe", "aux"},                {"C:\\Games\\prn.x.client.exe", "prn"},
        {"C:\\Games\\client.exe", ""},          {"C:\\Games\\CONSOLE.client.exe", ""},
        {"C:\\Games\\COM0.client.exe", ""},     {"C:\\Games\\COM10.client.exe", ""},
        {"C:\\CON\\client.exe", ""},            {"C:\\Games\\myCON.client.exe", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DeviceNameOf(c.path), c.device) << c.path;
}

// The path is kept up to its last backslash or colon and "\player.dat" is added. "C:client.exe"
// thus gives "C:\player.dat", and a bare file name leaves only the added part.
TEST(ClientPath, PlayerFileSitsBesideTheClient) {
    struct {
        const char* client;
        const char* player;
    } cases[] = {
        {"C:\\Games\\client.exe", "C:\\Games\\\\player.dat"},  // the doubled separator resolves on Windows
        {"C:client.exe", "C:\\player.dat"},
        {"client.exe", "\\player.dat"},
        {"", "\\player.dat"},
        {"\\\\server\\share\\client.exe", "\\\\server\\share\\\\player.dat"},
        {"C:\\My Games\\sub.dir\\client.exe", "C:\\My Games\\sub.dir\\\\player.dat"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlayerFilePath(c.client), c.player) << c.client;
}

TEST(ClientPath, FolderNameDropsTheClosingSeparatorButKeepsADrivesRoot) {
    EXPECT_EQ(FolderAsShown("C:\\Games\\Vorthane\\"), "C:\\Games\\Vorthane");
    EXPECT_EQ(FolderAsShown("C:\\Games"), "C:\\Games");
    EXPECT_EQ(FolderAsShown("C:\\"), "C:\\");
}

}  // namespace

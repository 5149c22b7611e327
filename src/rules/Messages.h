/*
 * Holds the launcher's fixed texts as inline constants, so that all files including it share one
 * definition of each.
 */
#pragma once

// The launcher's user messages: whole sentences, shown exactly as they stand.
namespace Messages {
inline constexpr const char* kInvalidAddress = "Invalid server IP address.";
inline constexpr const char* kInvalidClientPath = "Invalid path to client.exe.";
inline constexpr const char* kClientNotFound = "Could not find client.exe.";
inline constexpr const char* kClientNotStarted = "Could not start client.exe.";
inline constexpr const char* kInvalidPlayerId = "Invalid player ID.";
// The line break parts what failed from the reason and the remedy. The first line is the same text
// as kClientNotStarted, so a change to one belongs in both.
inline constexpr const char* kClientPathTooLong =
    "Could not start client.exe.\nWindows cannot start a program whose path is this long: move the game to a "
    "folder with a shorter path.";
inline constexpr const char* kShortcutNotMade = "Could not make the desktop shortcut.";
inline constexpr const char* kInvalidShortcut = "Invalid shortcut.";
inline constexpr const char* kNothingSaved =
    "The one-click launch needs the settings a Launch saves, and none are saved yet. Choose the game's client.exe, "
    "the server and your player ID here, then press Launch.";
}  // namespace Messages

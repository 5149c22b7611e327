#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "rules/LeftBeside.h"

// A file the launcher keeps (config.ini, a copy of a client's record) is written whole or not at
// all: its new contents go into a file beside it, "<name>.new" (the name cut where it would pass
// the 255 characters a file name may have), which is flushed and only then moved into its place. A
// launcher killed at any instant leaves the file as it was or as it is meant to be, never empty or
// a mix; what it may leave is the file beside, which the next save deals with (SettleLeftBeside).
class FileBeside {
public:
    // Makes the file beside `path`, holding `bytes`. Raises EInOutError, and ERROR_FILE_EXISTS
    // where a file beside is left where `path` is gone: it may be the only copy (SettleLeftBeside
    // deals with it first), so it is never overwritten.
    FileBeside(std::string path, std::string_view bytes);
    // Removes the file beside unless it has taken its place, or unless it may be the only copy left:
    // a move that failed once Windows had removed the file it was to replace.
    ~FileBeside();
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    // The file beside, for the profile API to write its entries into before it takes its place.
    const std::string& Path() const { return beside_; }

    // Flushes the file beside and moves it into its place: over an existing file with
    // ReplaceFileW, which keeps the old file's attributes and security, else with MoveFileExW,
    // written through. Raises EInOutError (ERROR_FILE_READ_ONLY for a read-only file, which is
    // left as it was); the file at the path is then as it was, or, where Windows removed it and
    // then could not move the new one in, gone, with the file beside kept.
    void MoveIntoPlace();

private:
    std::string path_;
    std::string beside_;
    bool fileWasThere_;
    bool moved_ = false;
};

// Writes `bytes` as the whole file at `path`, through a file beside it. Raises EInOutError.
void WriteFileWhole(const std::string& path, std::string_view bytes);

// Deals with a file left beside `path` before a save of `path` begins, as WhatLeftBesideMeans
// says, `shownWhole` telling for its bytes and `readInPart` for the kind of file: where `path` is
// gone, the file beside takes its place, and where it is not shown whole, a copy of it, or it
// itself where it is not read in part, goes to a free name of its own ("<name>.kept",
// "<name>.kept-2", ...) for the player. Returns what it found the file beside to mean. Raises
// EInOutError.
LeftBeside SettleLeftBeside(const std::string& path, bool (*shownWhole)(std::string_view bytes), bool readInPart);

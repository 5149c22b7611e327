#pragma once
#include <string>
#include <string_view>

// A file the launcher keeps (config.ini, a copy of a client's record) is written whole or not at
// all: its new contents go into a file beside it, "<name>.new" (the name cut where it would pass
// the 255 characters a file name may have), which is flushed and only then
// moved into its place. A launcher killed at any instant leaves the file as it was or as it is
// meant to be, never empty or a mix; what it may leave is a file beside it, made anew by the next
// write.
class FileBeside {
public:
    // Makes the file beside `path`, holding `bytes`. Raises EInOutError.
    FileBeside(std::string path, std::string_view bytes);
    // Removes the file beside, unless it has taken its place.
    ~FileBeside();
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;

    // The file beside, for the profile API to write its entries into before it takes its place.
    const std::string& Path() const { return beside_; }

    // Flushes the file beside and moves it into its place: over an existing file with
    // ReplaceFileW, which keeps the old file's attributes and security, else with MoveFileExW,
    // written through. Raises EInOutError; the file at the path is then as it was.
    void MoveIntoPlace();

private:
    std::string path_;
    std::string beside_;
    bool moved_ = false;
};

// Writes `bytes` as the whole file at `path`, through a file beside it. Raises EInOutError.
void WriteFileWhole(const std::string& path, std::string_view bytes);

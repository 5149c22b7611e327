#pragma once
#include <string>
#include <string_view>
#include <vector>

// A settings file through the Windows profile API, in its wide form. The file stays in whatever
// form it has: ANSI (what the API writes into a new file) or UTF-16LE with a byte-order mark,
// which the API reads and writes as Unicode.
class ProfileFile {
public:
    explicit ProfileFile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    // The value, or the empty text when the file, section or key is missing. At most 2047
    // characters come back.
    std::string Read(std::string_view section, std::string_view key) const;

    // 0, or the Windows error code when the API refused the write.
    unsigned long Write(std::string_view section, std::string_view key, std::string_view value) const;

    // Writes a section anew as a whole, in one write: its keys are `entries` alone, each
    // "key=value". 0, or the Windows error code.
    unsigned long WriteSection(std::string_view section, const std::vector<std::string>& entries) const;

    // Writes out and drops any copy of the file the API holds in this process (Wine keeps one per
    // process), so that the next call reads the file as it is on disk now and no stale copy is
    // ever written back over another program's changes.
    void DropCache() const;

private:
    std::string path_;
};

// A profile file's bytes in the API's Unicode form, UTF-16LE with a byte-order mark, every entry
// kept: an ANSI file is read in the ANSI code page it was written in, as the API reads it. Bytes
// already in that form come back as they are. Then any text can be written and comes back exactly.
std::string AsUnicodeProfile(const std::string& bytes);

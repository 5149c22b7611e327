#pragma once
#include <windows.h>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "rules/ClientPatchSites.h"
#include "rules/LauncherSettings.h"

// Real files for the Wine tests: a fresh folder per test, whole-file reads and writes, and the
// programs the build puts beside the test exe.

// A new empty folder under the temp folder (or under `parent`), removed with all it holds.
class TempDir {
public:
    explicit TempDir(const std::string& parent = "");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

// An environment variable of this process, and so of the programs it starts, set for as long as
// this lives; the value it had before, or its absence, comes back after.
class EnvironmentValue {
public:
    EnvironmentValue(const std::string& name, const std::string& value);
    ~EnvironmentValue();
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    std::wstring name_;
    std::optional<std::wstring> previous_;
};

// The folder of the running test exe, where the build also puts the launcher and client.exe.
std::string BinDir();
std::string DemoClientPath();

std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);
bool Exists(const std::string& path);
uint64_t FileSize(const std::string& path);
void SetReadOnly(const std::string& path, bool readOnly);
// Takes every right to open the file from everyone, for good (an empty access list); its folder may
// still have another file moved over it. Under Wine this becomes the file's Unix permissions, which,
// like the read-only attribute, bind an unprivileged user only.
void MakeUnreadable(const std::string& path);
bool CanRead(const std::string& path);
// A folder in which nobody may make or delete a file, for as long as this lives. Under Wine this
// becomes the folder's Unix permissions, which bind an unprivileged user only.
class WritingDenied {
public:
    explicit WritingDenied(std::string folder);
    ~WritingDenied();
    WritingDenied(const WritingDenied&) = delete;
    WritingDenied& operator=(const WritingDenied&) = delete;

private:
    std::string folder_;
};
void RemoveTree(const std::string& path);
// Creates a folder; its parent must exist.
void MakeFolder(const std::string& path);
// The names of the files and folders in a folder.
std::vector<std::string> FilesIn(const std::string& folder);

// The same file or folder reached through another drive: Wine's Z:, which names the Unix root.
// Empty where the program does not run under Wine.
std::string ThroughWineRootDrive(const std::string& path);

// Extends a file with zeros to `size` bytes without writing them (a sparse tail).
void ExtendFile(const std::string& path, uint64_t size);

// The client bytes a patch of `address` should leave: the twelve sites changed, nothing else.
std::vector<uint8_t> WithAddress(std::vector<uint8_t> bytes, const AddressBytes& address);

// Copies the demo client to `path`.
void CopyDemoClient(const std::string& path);

// Shows settings field by field when a comparison fails.
void PrintTo(const LauncherSettings& settings, std::ostream* out);

// As root, Wine ignores the read-only attribute; the read-only cases need an unprivileged user.
bool ReadOnlyIsEnforced();

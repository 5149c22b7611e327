#include "FileBeside.h"

#include <utility>

#include "FileChange.h"
#include "FileIo.h"
#include "Text.h"
#include "WidePath.h"
#include "rules/RunErrors.h"

namespace {

// "<name>.new" beside the file at `path`. A name that leaves no room for the ending within the 255
// characters a file name may have is cut first, at a whole character: the launch lock keeps two
// writes from meeting, and a file beside is made anew by each.
std::string BesideName(const std::string& path) {
    constexpr size_t kNameRoom = 255 - 4;
    const size_t folder = path.find_last_of("\\/") + 1;  // 0 when there is no folder
    std::wstring name = Widen(std::string_view(path).substr(folder));
    if (name.size() > kNameRoom) {
        name.resize(kNameRoom);
        if (IS_HIGH_SURROGATE(name.back())) name.pop_back();
    }
    return path.substr(0, folder) + Narrow(name) + ".new";
}

}  // namespace

FileBeside::FileBeside(std::string path, std::string_view bytes) : path_(std::move(path)), beside_(BesideName(path_)) {
    // One left by a launcher that was killed is made anew.
    Win32Handle file = OpenFile(beside_, GENERIC_WRITE, 0, CREATE_ALWAYS);
    try {
        if (!bytes.empty()) WriteExactAt(file.get(), 0, bytes.data(), static_cast<DWORD>(bytes.size()));
    } catch (const EInOutError&) {
        file.reset();
        RemoveFile(beside_);
        throw;
    }
}

FileBeside::~FileBeside() {
    if (!moved_) RemoveFile(beside_);
}

void FileBeside::MoveIntoPlace() {
    FlushFile(OpenFile(beside_, GENERIC_WRITE, 0, OPEN_EXISTING).get());
    const std::wstring target = WidePath(path_);
    const std::wstring beside = WidePath(beside_);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    BeforeFileChange();
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (!MoveFileExW(beside.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) ThrowLastIoError();
    } else {
        // Wine's ReplaceFile does not carry the attributes over; they are the new file's first.
        SetFileAttributesW(beside.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
        if (!ReplaceFileW(target.c_str(), beside.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            // Windows may remove the old file and then fail to rename the new one: it goes there now.
            if (GetLastError() != ERROR_UNABLE_TO_MOVE_REPLACEMENT ||
                !MoveFileExW(beside.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
                ThrowLastIoError();
            }
        }
    }
    moved_ = true;
}

void WriteFileWhole(const std::string& path, std::string_view bytes) {
    FileBeside file(path, bytes);
    file.MoveIntoPlace();
}

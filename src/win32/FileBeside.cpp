#include "FileBeside.h"

#include <utility>

#include "FileChange.h"
#include "FileIo.h"
#include "Text.h"
#include "WidePath.h"
#include "rules/LeftBeside.h"
#include "rules/RunErrors.h"

namespace {

// `path` with `ending` added to its file's name. A name that leaves no room for the ending within
// the 255 characters a file name may have is cut first, at a whole character: the launch lock
// keeps two writes from meeting, and a file beside is made anew by each.
std::string WithEnding(const std::string& path, const std::string& ending) {
    const size_t nameRoom = 255 - ending.size();
    const size_t folder = path.find_last_of("\\/") + 1;  // 0 when there is no folder
    std::wstring name = Widen(std::string_view(path).substr(folder));
    if (name.size() > nameRoom) {
        name.resize(nameRoom);
        if (IS_HIGH_SURROGATE(name.back())) name.pop_back();
    }
    return path.substr(0, folder) + Narrow(name) + ending;
}

std::string BesideName(const std::string& path) { return WithEnding(path, ".new"); }

// The first name of "<name>.kept", "<name>.kept-2", ... that nothing holds, nor its file beside.
std::string FreeKeptName(const std::string& path) {
    for (int n = 1;; ++n) {
        const std::string name = WithEnding(path, n == 1 ? ".kept" : ".kept-" + std::to_string(n));
        if (KindOfPath(name) == PathKind::Nothing && KindOfPath(BesideName(name)) == PathKind::Nothing) return name;
    }
}

}  // namespace

FileBeside::FileBeside(std::string path, std::string_view bytes)
    : path_(std::move(path)), beside_(BesideName(path_)), fileWasThere_(KindOfPath(path_) != PathKind::Nothing) {
    // One left by a launcher that was killed, beside a file that is there, is made anew. Others may
    // read it meanwhile, never write.
    if (!fileWasThere_ && FileExists(beside_)) throw EInOutError(ERROR_FILE_EXISTS);
    Win32Handle file = OpenFile(beside_, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
    try {
        if (!bytes.empty()) WriteExactAt(file.get(), 0, bytes.data(), static_cast<DWORD>(bytes.size()));
    } catch (const EInOutError&) {
        file.reset();
        RemoveFile(beside_);
        throw;
    }
}

FileBeside::~FileBeside() {
    if (moved_) return;
    if (!fileWasThere_ || KindOfPath(path_) != PathKind::Nothing) RemoveFile(beside_);
}

void FileBeside::MoveIntoPlace() {
    FlushFile(OpenFile(beside_, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING).get());
    const std::wstring target = WidePath(path_);
    const std::wstring beside = WidePath(beside_);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        BeforeFileChange();
        if (!MoveFileExW(beside.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) ThrowLastIoError();
    } else {
        // Windows keeps a read-only file from being replaced: the player clears the attribute.
        if (attributes & FILE_ATTRIBUTE_READONLY) throw EInOutError(ERROR_FILE_READ_ONLY);
        // Wine's ReplaceFile does not carry the attributes over; they are the new file's first.
        BeforeFileChange();
        SetFileAttributesW(beside.c_str(), attributes);
        BeforeFileChange();
        if (!ReplaceFileW(target.c_str(), beside.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            // Windows may remove the old file (or move it aside) and then fail to rename the new one:
            // it goes there now. Should that fail too, the destructor keeps it, the only copy left.
            const DWORD error = GetLastError();
            if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
                ThrowLastIoError();
            }
            BeforeFileChange();
            if (!MoveFileExW(beside.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) ThrowLastIoError();
        }
    }
    moved_ = true;
}

void WriteFileWhole(const std::string& path, std::string_view bytes) {
    FileBeside file(path, bytes);
    file.MoveIntoPlace();
}

LeftBeside SettleLeftBeside(const std::string& path, bool (*shownWhole)(std::string_view bytes), bool readInPart) {
    const std::string beside = BesideName(path);
    const bool fileThere = KindOfPath(path) != PathKind::Nothing;
    const std::optional<std::string> bytes = fileThere ? std::nullopt : ReadWholeFile(beside);
    const LeftBeside meaning = WhatLeftBesideMeans(fileThere, bytes.has_value(), bytes && shownWhole(*bytes), readInPart);
    switch (meaning) {
        case LeftBeside::MoveIntoPlace: MoveFileToFreeName(beside, path); break;
        case LeftBeside::KeepAside: MoveFileToFreeName(beside, FreeKeptName(path)); break;
        case LeftBeside::KeepACopyAndMoveIntoPlace:
            // The copy first: killed between the two, the file beside is still there to be settled.
            WriteFileWhole(FreeKeptName(path), *bytes);
            MoveFileToFreeName(beside, path);
            break;
        case LeftBeside::Nothing:
        case LeftBeside::MadeAnew: break;
    }
    return meaning;
}

/*
 * Gives tests real files, folders, access rights and environment variables to work on, with paths
 * held as narrow strings and widened at each Windows call. Most helpers throw through one function
 * that adds the last error code, while the clean-up code ignores failures so that destructors do
 * not throw for them. Objects that change something undo it when they die, so their order of
 * declaration matters: what lies inside a temporary folder must be let go before the folder is
 * removed.
 */
#include "TestFiles.h"

#include <sddl.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "win32/Text.h"
#include "win32/Win32Handle.h"
#include "win32/WidePath.h"

namespace {

// Reads the last error itself, so it belongs right after the call that failed.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " failed for " + path + ", error " + std::to_string(GetLastError()));
}

std::string ModuleDir() {
    wchar_t path[MAX_PATH * 4];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
    std::string module = Narrow(std::wstring_view(path, length));
    // Cuts before the last backslash, so the result has no trailing separator and callers add
    // their own.
    return module.substr(0, module.find_last_of('\\'));
}

}  // namespace

TempDir::TempDir(const std::string& parent) {
    std::string base = parent;
    if (base.empty()) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        base = Narrow(temp);
    }
    if (base.back() != '\\') base += '\\';
    // Shared by all instances in the process: the process id keeps programs running side by side
    // apart, the counter keeps folders within one program apart.
    static unsigned counter = 0;
    for (;;) {
        path_ = base + "qmtest-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
        if (CreateDirectoryW(WidePath(path_).c_str(), nullptr)) return;
        // Only a name already taken, such as a folder left by an earlier process with the same id,
        // leads to the next number. Another error would repeat forever, so it throws.
        if (GetLastError() != ERROR_ALREADY_EXISTS) Fail("CreateDirectory", path_);
    }
}

TempDir::~TempDir() { RemoveTree(path_); }

// Works depth first, because RemoveDirectoryW removes only an empty folder. Failures are passed
// over, so a file still held open stays behind along with the folders above it.
void RemoveTree(const std::string& path) {
    WIN32_FIND_DATAW entry;
    FindHandle find(FindFirstFileW(WidePath(path + "\\*").c_str(), &entry));
    if (find.valid()) {
        do {
            std::string name = Narrow(entry.cFileName);
            // Without this the recursion would enter the same folder again and then its parent,
            // deleting files outside the tree.
            if (name == "." || name == "..") continue;
            std::string child = path + "\\" + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(child);
            } else {
                // DeleteFileW refuses a file with the read-only attribute, which SetReadOnly may
                // have set.
                SetFileAttributesW(WidePath(child).c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(WidePath(child).c_str());
            }
        } while (FindNextFileW(find.get(), &entry));
    }
    RemoveDirectoryW(WidePath(path).c_str());
}

void MakeFolder(const std::string& path) {
    if (!CreateDirectoryW(WidePath(path).c_str(), nullptr)) Fail("CreateDirectory", path);
}

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW entry;
    FindHandle find(FindFirstFileW(WidePath(folder + "\\*").c_str(), &entry));
    if (!find.valid()) return names;
    do {
        const std::string name = Narrow(entry.cFileName);
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileW(find.get(), &entry));
    return names;
}

std::string ThroughWineRootDrive(const std::string& path) {
    using UnixFileNameFn = char*(CDECL*)(const wchar_t*);
    const auto unixFileName = reinterpret_cast<UnixFileNameFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixFileName) return "";
    char* unixPath = unixFileName(WidePath(path).c_str());
    if (!unixPath) return "";
    std::string route = std::string("Z:") + unixPath;
    // The path comes from the process heap and belongs to the caller, so it is freed once copied
    // into the route.
    HeapFree(GetProcessHeap(), 0, unixPath);
    // A Unix path /home/a/b thus comes out as Z:\home\a\b.
    std::replace(route.begin(), route.end(), '/', '\\');
    return route;
}

EnvironmentValue::EnvironmentValue(const std::string& name, const std::string& value) : name_(Widen(name)) {
    // Without a buffer the call returns the size including the terminating null, and with one the
    // length without it: for "abc" first 4, then 3, to which the string is cut. A variable that is
    // set but empty gives 1, so it is kept as an empty string and not taken for a missing one.
    const DWORD length = GetEnvironmentVariableW(name_.c_str(), nullptr, 0);
    if (length > 0) {
        std::wstring previous(length, L'\0');
        previous.resize(GetEnvironmentVariableW(name_.c_str(), previous.data(), length));
        previous_ = previous;
    }
    if (!SetEnvironmentVariableW(name_.c_str(), Widen(value).c_str())) Fail("SetEnvironmentVariable", name);
}

EnvironmentValue::~EnvironmentValue() {
    // A null value deletes the variable, which brings back its earlier absence.
    SetEnvironmentVariableW(name_.c_str(), previous_ ? previous_->c_str() : nullptr);
}

std::string BinDir() { return ModuleDir(); }
std::string DemoClientPath() { return BinDir() + "\\client.exe"; }

std::vector<uint8_t> ReadBytes(const std::string& path) {
    // Sharing for writing lets this open a file that another handle has open for writing, provided
    // that handle shares reading.
    Win32Handle file(CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                 0, nullptr));
    if (!file.valid()) Fail("open for reading", path);
    LARGE_INTEGER size{};
    GetFileSizeEx(file.get(), &size);
    std::vector<uint8_t> bytes(static_cast<size_t>(size.QuadPart));
    size_t done = 0;
    while (done < bytes.size()) {
        // ReadFile counts in a DWORD, so large files go in pieces of at most 16 MiB: 40 MiB takes
        // reads of 16, 16 and 8.
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 24));
        DWORD read = 0;
        // A successful read of zero bytes means the file ended sooner than its size said. Leaving
        // the loop here lets the length check below report it.
        if (!ReadFile(file.get(), bytes.data() + done, chunk, &read, nullptr) || read == 0) break;
        done += read;
    }
    if (done != bytes.size()) Fail("read", path);
    return bytes;
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    Win32Handle file(CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    if (!file.valid()) Fail("create", path);
    DWORD written = 0;
    // An empty vector skips the write: the file is already created or cut to nothing, and written
    // stays 0, equal to the size.
    BOOL ok = bytes.empty() || WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    if (!ok || written != bytes.size()) Fail("write", path);
}

std::string ReadText(const std::string& path) {
    std::vector<uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Exists(const std::string& path) { return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

uint64_t FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &data)) Fail("GetFileAttributesEx", path);
    // The size comes in two 32-bit halves. The high one is widened before the shift, so high 1 and
    // low 0 give 4294967296.
    return (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Replaces the whole attribute set, so other attributes such as hidden are lost either way.
void SetReadOnly(const std::string& path, bool readOnly) {
    if (!SetFileAttributesW(WidePath(path).c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL))
        Fail("SetFileAttributes", path);
}

void MakeUnreadable(const std::string& path) {
    SECURITY_DESCRIPTOR descriptor;
    ACL empty;
    if (!InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !InitializeAcl(&empty, sizeof empty, ACL_REVISION) ||
        !SetSecurityDescriptorDacl(&descriptor, TRUE, &empty, FALSE) ||
        !SetFileSecurityW(WidePath(path).c_str(), DACL_SECURITY_INFORMATION, &descriptor))
        Fail("SetFileSecurity", path);
}

namespace {

// Gives the file or folder the access list that `sddl` describes.
void SetAccess(const std::string& path, const wchar_t* sddl) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor, nullptr))
        Fail("ConvertStringSecurityDescriptorToSecurityDescriptor", path);
    const BOOL set = SetFileSecurityW(WidePath(path).c_str(), DACL_SECURITY_INFORMATION, descriptor);
    LocalFree(descriptor);
    if (!set) Fail("SetFileSecurity", path);
}

}  // namespace

WritingDenied::WritingDenied(std::string folder) : folder_(std::move(folder)) {
    SetAccess(folder_, L"D:(A;;FRFX;;;WD)");  // everyone may read and list it, nothing more
}

// Grants everyone full access and does not bring back the earlier list. Declare this after the
// TempDir around the folder, so that it ends first and the files can be deleted.
WritingDenied::~WritingDenied() { SetAccess(folder_, L"D:(A;;FA;;;WD)"); }

bool CanRead(const std::string& path) {
    return Win32Handle(CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr))
        .valid();
}

void ExtendFile(const std::string& path, uint64_t size) {
    Win32Handle file(CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.valid()) Fail("open for extending", path);
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    // The end of the file is set at the pointer, so a size below the present one would cut the
    // file short.
    BOOL ok = SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(file.get());
    if (!ok) Fail("extend", path);
}

std::vector<uint8_t> WithAddress(std::vector<uint8_t> bytes, const AddressBytes& address) {
    // AddressPart counts from 1, so part 1 takes address[0]. The bytes must reach past the highest
    // Offset, as the index is not checked.
    for (const ClientPatchSite& site : ClientPatchSites) bytes[site.Offset] = address[site.AddressPart - 1];
    return bytes;
}

void CopyDemoClient(const std::string& path) {
    // FALSE lets the copy replace a file already at the path.
    if (!CopyFileW(WidePath(DemoClientPath()).c_str(), WidePath(path).c_str(), FALSE)) Fail("copy the demo client to", path);
}

// Finds out by trying: it makes a read-only file and opens it for writing. The handle is declared
// after the folder, so it is closed before the folder's destructor deletes the probe.
bool ReadOnlyIsEnforced() {
    TempDir dir;
    const std::string probe = dir / "probe";
    WriteText(probe, "x");
    SetReadOnly(probe, true);
    Win32Handle file(CreateFileW(WidePath(probe).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    return !file.valid();
}

void PrintTo(const LauncherSettings& s, std::ostream* out) {
    const auto& parts = s.Address.parts;
    *out << "{ClientPath \"" << s.ClientPath << "\", address \"" << parts[0] << "\" \"" << parts[1]
         << "\" \"" << parts[2] << "\" \"" << parts[3] << "\", DomainName \"" << s.DomainName
         << "\", PlayerId " << s.PlayerId << "}";
}

/*
 * Puts a copy of the launcher into a temporary folder, starts it as a process of its own and works
 * its window from the test. A test first prepares config.ini and the game's files in the folder,
 * then starts the launcher, waits for its main window and from there reaches the controls by ID.
 * The window handle found by that wait is what the later calls rely on; before it, looking up a
 * control throws.
 */
#include "Launcher.h"

#include <stdexcept>

#include "win32/ProfileFile.h"
#include "win32/Text.h"
#include "win32/WidePath.h"

namespace {

std::string LauncherBuildPath() { return BinDir() + "\\QuillmarshLauncher.exe"; }

// The launcher inherits the variable, and passes it on to the client it starts.
std::string WithRecordVariable(const std::string& exe, const std::string& record) {
    // Has to run before the process is created, because a child gets the environment as it stands
    // at that moment; hence the call inside the initializer of process_.
    SetEnvironmentVariableW(Widen(kRecordVariable).c_str(), Widen(record).c_str());
    return exe;
}

HWND FindMainWindow(DWORD processId) {
    // The launcher's message boxes can carry the same title as its main window, so the class name
    // tells them apart.
    for (HWND window : TopLevelWindows(processId))
        if (ClassName(window) != "#32770" && Text(window) == kLauncherTitle) return window;
    return nullptr;
}

}  // namespace

// dir_ is declared before home_ and game_ and so exists when they are built from it. With an empty
// launcherFolder the launcher sits in dir_ itself.
LauncherFolder::LauncherFolder(const std::string& launcherFolder, const std::string& gameFolder)
    : home_(launcherFolder.empty() ? dir_.path() : dir_ / launcherFolder), game_(dir_ / gameFolder) {
    if (!launcherFolder.empty()) MakeFolder(home_);
    if (!CopyFileW(WidePath(LauncherBuildPath()).c_str(), WidePath(exe()).c_str(), FALSE))
        throw std::runtime_error("cannot copy the launcher from " + LauncherBuildPath());
    MakeFolder(game_);
}

void LauncherFolder::SetConfig(ConfigEntry entry, const std::string& value) const {
    if (ProfileFile(config()).Write(entry.section, entry.key, value) != 0)
        throw std::runtime_error("cannot write " + config());
}

std::string LauncherFolder::ConfigValue(ConfigEntry entry) const {
    // Not from a copy this process read before: the launcher has written the file since.
    ProfileFile(config()).DropCache();
    // An entry that is there but empty gives "", unlike a missing one; a value of 2048 characters
    // or more is cut to 2047.
    wchar_t value[2048];
    DWORD length = GetPrivateProfileStringW(Widen(entry.section).c_str(), Widen(entry.key).c_str(), L"(none)", value,
                                            2048, Widen(config()).c_str());
    return Narrow(std::wstring_view(value, length));
}

void PrepareLastLaunch(const LauncherFolder& folder, const std::string& domainName, const std::string& playerId) {
    CopyDemoClient(folder.client());
    WriteBytes(folder.player(), {9, 0, 0, 0});
    folder.SetConfig(kClientPathEntry, folder.client());
    const char* parts[] = {"10", "0", "0", "1"};
    for (int i = 0; i < 4; ++i) folder.SetConfig(kAddressEntries[i], parts[i]);
    folder.SetConfig(kDomainNameEntry, domainName);
    folder.SetConfig(kPlayerIdEntry, playerId);
}

TestDesktop::TestDesktop()
    : desktop_(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
               L"Desktop", REG_EXPAND_SZ, RegistryValue::Text(Widen(dir_.path()))) {}

Launcher::Launcher(const LauncherFolder& folder, const std::string& arguments)
    : Launcher(folder.exe(), folder.record(), arguments) {}

Launcher::Launcher(const std::string& exe, const std::string& record, const std::string& arguments)
    : process_(WithRecordVariable(exe, record), arguments) {
    // The running launcher keeps its own copy, so passing null here removes the variable just for
    // processes the test starts later.
    SetEnvironmentVariableW(Widen(kRecordVariable).c_str(), nullptr);
}

HWND Launcher::WaitForWindow() {
    std::string unexpected;
    // The wait can end in three ways: the window is found, a message box came instead and its text
    // is kept for the exception, or time runs out and window_ is still null.
    WaitUntil([&] {
        // The window first: a message may show over it, once it is there.
        if ((window_ = FindMainWindow(processId())) != nullptr) return true;
        if (auto message = FindMessageBox(processId())) {
            unexpected = message->text;
            return true;
        }
        return false;
    });
    if (!unexpected.empty())
        throw std::runtime_error("the launcher showed \"" + unexpected + "\" instead of its window");
    if (!window_) throw std::runtime_error("the launcher's window did not open");
    return window_;
}

HWND Launcher::Control(int id) const {
    HWND control = GetDlgItem(window_, id);
    if (!control) throw std::runtime_error("the window has no control with ID " + std::to_string(id));
    return control;
}

HWND Launcher::KeyTarget(int id) const {
    HWND control = Control(id);
    if (ClassName(control) != "ComboBox") return control;
    HWND edit = FindWindowExW(control, nullptr, L"Edit", nullptr);
    if (!edit) throw std::runtime_error("the combo box " + std::to_string(id) + " has no edit");
    return edit;
}

// For the combo box the keys go to the edit inside it, while the resulting text is read from the
// box itself.
std::string Launcher::TypeAndSettle(int field, const std::string& keys) const {
    Type(KeyTarget(field), keys);
    Settle();
    return Field(field);
}

#include "Launcher.h"

#include <stdexcept>

namespace {

std::string LauncherBuildPath() { return BinDir() + "\\QuillmarshLauncher.exe"; }

// The launcher inherits the variable, and passes it on to the client it starts.
std::string WithRecordVariable(const LauncherFolder& folder) {
    SetEnvironmentVariableA(kRecordVariable, folder.record().c_str());
    return folder.exe();
}

HWND FindMainWindow(DWORD processId) {
    for (HWND window : TopLevelWindows(processId))
        if (ClassName(window) != "#32770" && Text(window) == kLauncherTitle) return window;
    return nullptr;
}

}  // namespace

LauncherFolder::LauncherFolder() {
    if (!CopyFileA(LauncherBuildPath().c_str(), exe().c_str(), FALSE))
        throw std::runtime_error("cannot copy the launcher from " + LauncherBuildPath());
    if (!CreateDirectoryA(game().c_str(), nullptr)) throw std::runtime_error("cannot create " + game());
}

void LauncherFolder::SetConfig(ConfigEntry entry, const std::string& value) const {
    if (!WritePrivateProfileStringA(entry.section, entry.key, value.c_str(), config().c_str()))
        throw std::runtime_error("cannot write " + config());
}

std::string LauncherFolder::ConfigValue(ConfigEntry entry) const {
    char value[2048];
    DWORD length = GetPrivateProfileStringA(entry.section, entry.key, "(none)", value, sizeof value, config().c_str());
    return std::string(value, length);
}

Launcher::Launcher(const LauncherFolder& folder) : process_(WithRecordVariable(folder)) {
    SetEnvironmentVariableA(kRecordVariable, nullptr);
}

HWND Launcher::WaitForWindow() {
    std::string unexpected;
    WaitUntil([&] {
        if (auto message = FindMessageBox(processId())) {
            unexpected = message->text;
            return true;
        }
        return (window_ = FindMainWindow(processId())) != nullptr;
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

std::string Launcher::TypeAndSettle(int field, const std::string& keys) const {
    Type(Control(field), keys);
    Settle();
    return Field(field);
}

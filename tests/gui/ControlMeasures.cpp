/*
 * Gets text measurements out of another process by way of a hook DLL and a file. MeasureControls
 * hooks the thread of the window, sends it a registered message, then reads the tab-separated
 * lines found in measured.txt beside the exe. ParseMeasure turns each line into one
 * MeasuredControl.
 */
#include "ControlMeasures.h"

#include <sstream>
#include <stdexcept>

#include "support/TestFiles.h"
#include "support/WindowDriver.h"

namespace {

// Fields are read strictly in the order they stand in the line; a missing one throws, as does a
// number std::stoi or std::stol cannot read.
MeasuredControl ParseMeasure(const std::string& line) {
    std::istringstream fields(line);
    MeasuredControl control{};
    std::string field;
    auto next = [&]() -> std::string {
        if (!std::getline(fields, field, '\t')) throw std::runtime_error("short measure line: " + line);
        return field;
    };
    control.id = std::stoi(next());
    control.className = next();
    control.face = next();
    control.fontHeight = std::stoi(next());
    control.trueType = next() == "1";
    // A braced list evaluates left to right, so the width is taken before the height.
    control.textSize = {std::stol(next()), std::stol(next())};
    control.client = {std::stol(next()), std::stol(next())};
    control.textRect = {std::stol(next()), std::stol(next()), std::stol(next()), std::stol(next())};
    control.firstCharX = std::stoi(next());
    for (int& width : control.digitWidths) width = std::stoi(next());
    control.imageSize = {std::stol(next()), std::stol(next())};
    control.rect = {std::stol(next()), std::stol(next()), std::stol(next()), std::stol(next())};
    control.listWidth = std::stoi(next());
    // "12,40" gives two widths; an empty field gives none.
    std::istringstream entries(next());
    for (std::string width; std::getline(entries, width, ',');) control.entryWidths.push_back(std::stoi(width));
    // The text comes last and takes the rest of the line, so tabs within it survive.
    std::getline(fields, control.text);
    return control;
}

class Hook {
public:
    explicit Hook(HWND window) {
        const std::string dll = BinDir() + "\\gui_measure_hook.dll";
        module_ = LoadLibraryA(dll.c_str());
        auto proc = module_ ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(
                                  GetProcAddress(module_, "MeasureControlsHook")))
                            : nullptr;
        if (!proc) throw std::runtime_error("cannot load " + dll);
        // Hooking a thread of another process makes Windows load the DLL there, which is why the
        // procedure must live in a DLL.
        hook_ = SetWindowsHookExW(WH_CALLWNDPROC, proc, module_, GetWindowThreadProcessId(window, nullptr));
        if (!hook_) throw std::runtime_error("cannot hook the launcher's window, error " + std::to_string(GetLastError()));
    }
    ~Hook() {
        // Unhooked first, while the module holding the procedure is still loaded.
        UnhookWindowsHookEx(hook_);
        FreeLibrary(module_);
    }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

private:
    HMODULE module_ = nullptr;
    HHOOK hook_ = nullptr;
};

}  // namespace

std::vector<MeasuredControl> MeasureControls(HWND window, const std::string& exe) {
    const std::string output = exe.substr(0, exe.find_last_of('\\') + 1) + "measured.txt";
    // An old file must not pass for the result of this call.
    DeleteFileA(output.c_str());
    {
        Hook hook(window);
        DWORD_PTR result = 0;
        // Sent rather than posted, since WH_CALLWNDPROC sees only sent messages.
        if (!SendMessageTimeoutW(window, RegisterWindowMessageW(kMeasureMessage), 0, 0, SMTO_NORMAL, kPatienceMs,
                                 &result))
            throw std::runtime_error("the launcher's window does not answer the measuring message");
    }
    if (!Exists(output)) throw std::runtime_error("the hook wrote no measures in the launcher's process");
    std::vector<MeasuredControl> controls;
    std::istringstream lines(ReadText(output));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) controls.push_back(ParseMeasure(line));
    }
    return controls;
}

// Program entry: the application shows one window and ends when it closes; with /restore it puts
// the original server address back into the client named in config.ini, without a window; with
// /launch it launches with the saved settings, and opens the window only when the launch refuses.
#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MessageBoxes.h"
#include "Unit1.h"
#include "win32/SystemLibrary.h"
#include "core/LaunchClient.h"
#include "core/OriginalClient.h"
#include "lookup/SocketError.h"
#include "lookup/TimedLookup.h"
#include "rules/CommandLine.h"
#include "rules/NameLookupFailure.h"
#include "rules/ServerAddress.h"
#include "win32/StartProcess.h"
#include "win32/Text.h"

namespace {

int RunMessageLoop(HWND form) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // The dialog manager's keys: Tab and Shift+Tab move through the controls.
        if (IsDialogMessageW(form, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

// 0 once the client has its original back; else 1, after the message that says why not.
int RestoreFromCommandLine() {
    int exitCode = 1;
    ReportingErrors(nullptr, [&] {
        const RestoreOutcome outcome = RestoreSavedClient();
        if (outcome.restored) {
            exitCode = 0;
        } else {
            ShowMessage(nullptr, outcome.message);
        }
    });
    return exitCode;
}

// The one click's lookup of its server's name: Get IP address's, waited for a few seconds.
NameLookupResult LookUpServerName(const std::string& name) {
    try {
        const std::optional<ResolveOutcome> outcome = ResolveWithin(name, kOneClickLookupMs);
        if (!outcome) return {std::nullopt, LookupTimeoutWords(kOneClickLookupMs)};
        if (outcome->error) return {std::nullopt, LookupFailureWords(outcome->error)};
        // A name parked by its owner points to 0.0.0.0: no server to launch to.
        const std::optional<AddressBytes> address = AddressOfDottedText(outcome->address);
        if (!address || !IsServerAddress(*address)) return {std::nullopt, NoServerAddressWords(outcome->address)};
        return {address, ""};
    } catch (const ESocketException& error) {
        return {std::nullopt, error.what()};  // WinSock could not be loaded
    }
}

// The one-click launch (the words after /launch naming its server, if any), without a window:
// true once the client has started and is ready (or has had its time); else false, with the
// message the Launch button would show in `refusal`, and what the window is to show.
bool LaunchFromCommandLine(const std::vector<std::string>& serverArguments, std::optional<std::string>& refusal,
                           StartupRequest& request) {
    bool launched = false;
    ReportingErrors(nullptr, [&] {
        OneClickOutcome oneClick = LaunchSavedSettings(serverArguments, LookUpServerName);
        if (oneClick.launch.message) {
            // The window shows what the one click was to launch, but never a player ID it refused.
            refusal = std::move(oneClick.launch.message);
            request = {oneClick.playerIdRefused, std::move(oneClick.server)};
            return;
        }
        WaitUntilReady(oneClick.launch.client.get(), kClientReadyWaitMs);
        launched = true;
    });
    return launched;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    RestrictDllSearchToSystemFolder();
    const CommandLineRequest command = RequestOf(Narrow(GetCommandLineW()));
    const LauncherOption option = command.option;
    if (option == LauncherOption::Restore) return RestoreFromCommandLine();
    std::optional<std::string> refusal;
    StartupRequest request;
    if (option == LauncherOption::Launch && LaunchFromCommandLine(command.arguments, refusal, request)) return 0;
    int exitCode = 1;
    ReportingErrors(nullptr, [&] {
        TForm1 Form1(instance, request);
        Form1.Show(showCommand);
        // A refused one-click launch: the window the player can fix it in, with the reason.
        if (refusal) ShowMessage(Form1.Handle(), *refusal);
        exitCode = RunMessageLoop(Form1.Handle());
        // Asked to launch, the launcher says whether it did.
        if (option == LauncherOption::Launch) exitCode = Form1.Launched() ? 0 : 1;
    });
    return exitCode;
}

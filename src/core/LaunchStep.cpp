#include "LaunchStep.h"

#include <exception>

#include "OriginalClient.h"
#include "rules/ClientPath.h"
#include "rules/Joined.h"
#include "rules/RunErrors.h"
#include "win32/SystemErrorText.h"

std::string FailureMessage(const char* firstLine, LaunchStep step, int errorCode, const std::string& folder) {
    return Joined({firstLine, "\n", LaunchFailureCause(step, errorCode, folder, FileErrorText(errorCode))});
}

std::optional<std::string> RunStep(const char* firstLine, LaunchStep step, const std::string& folder,
                                   const std::function<void()>& run) {
    try {
        run();
        return std::nullopt;
    } catch (const EOriginalDamaged& error) {
        return Joined({firstLine, "\n", DamagedRecordCause(error.RecordPath())});
    } catch (const EOriginalNotKept& error) {
        const std::string_view recordFolder = DirectoryPart(error.RecordPath());
        return Joined({firstLine, "\n",
                       LaunchFailureCause(LaunchStep::KeepingOriginal, error.ErrorCode(), std::string(recordFolder),
                                          FileErrorText(error.ErrorCode()), error.RecordPath().substr(recordFolder.size()))});
    } catch (const ECodedError& error) {
        return FailureMessage(firstLine, step, error.ErrorCode(), folder);
    } catch (const std::exception& error) {
        return Joined({firstLine, "\n", LaunchFailureCause(step, 0, folder, error.what())});
    }
}

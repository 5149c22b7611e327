/*
 * Turns a step's failure into the text the player sees: the caller's first line, a line break,
 * then the cause. RunStep picks the cause by the exception's type; FailureMessage serves coded
 * errors, also for callers that hold a code without an exception. Nothing a step has written is
 * undone here: that stays with the caller.
 */
#include "LaunchStep.h"

#include <exception>

#include "OriginalClient.h"
#include "rules/ClientPath.h"
#include "rules/Joined.h"
#include "rules/RunErrors.h"
#include "win32/SystemErrorText.h"

std::string FailureMessage(const char* firstLine, LaunchStep step, int errorCode, const std::string& folder,
                           const std::string& retry) {
    return Joined({firstLine, "\n", LaunchFailureCause(step, errorCode, folder, FileErrorText(errorCode), "", retry)});
}

std::optional<std::string> RunStep(const char* firstLine, LaunchStep step, const std::string& folder,
                                   const std::function<void()>& run, const std::string& retry) {
    try {
        run();
        return std::nullopt;
    } catch (const EOriginalDamaged& error) {
        return Joined({firstLine, "\n", DamagedRecordCause(error.RecordPath())});
    } catch (const EOriginalDisagree& error) {
        return Joined({firstLine, "\n",
                       DisagreeingRecordsCause(error.RecordPath(), error.Address(), error.OtherPath(), error.OtherAddress())});
    } catch (const EOriginalNotKept& error) {
        // Handled ahead of ECodedError, which would blame the caller's step and folder. The record
        // may lie elsewhere, so its own path is split into directory part and file name.
        const std::string_view recordFolder = DirectoryPart(error.RecordPath());
        return Joined({firstLine, "\n",
                       LaunchFailureCause(LaunchStep::KeepingOriginal, error.ErrorCode(), std::string(recordFolder),
                                          FileErrorText(error.ErrorCode()), error.RecordPath().substr(recordFolder.size()),
                                          retry)});
    } catch (const ECodedError& error) {
        return FailureMessage(firstLine, step, error.ErrorCode(), folder, retry);
    } catch (const std::exception& error) {
        // No error code here: 0 is passed and what() takes the system text's place.
        return Joined({firstLine, "\n", LaunchFailureCause(step, 0, folder, error.what(), "", retry)});
    }
}

#include "GameFilesBefore.h"

#include <utility>

#include "ClientSpan.h"
#include "PlayerFile.h"
#include "rules/LaunchFailure.h"
#include "rules/RunErrors.h"
#include "win32/SystemErrorText.h"

GameFilesBefore::GameFilesBefore(std::string clientPath, const AddressBytes& address)
    : clientPath_(std::move(clientPath)), address_(address), player_(ReadPlayerFileBytes(clientPath_)) {}

void GameFilesBefore::ClientAboutToBeWritten(const PatchSpanBytes& before, const PatchSpanBytes& written) {
    client_ = ClientWrite{before, written};
}

std::string GameFilesBefore::PutBack() const { return PutBackNote(ClientPutBack(), PlayerFilePutBack()); }

// What the client is left as, for PutBackNote: empty when it is as it was.
std::string GameFilesBefore::ClientPutBack() const {
    if (!client_) return "";
    std::optional<ClientSpan> client;
    try {
        client = OpenClientSpan(clientPath_);
    } catch (const ECodedError& error) {
        // Too short now to hold the span: another file took the client's place.
        if (error.ErrorCode() == EInOutError::kReadBeyondEnd) return ClientChangedSinceLaunch();
        return ClientNotPutBack(address_, false, FileErrorText(error.ErrorCode()));
    }
    if (client->bytes == client_->written) {
        try {
            WriteClientSpan(*client, client_->before);
        } catch (const ECodedError& error) {
            return ClientNotPutBack(address_, true, FileErrorText(error.ErrorCode()));
        }
    } else if (client->bytes != client_->before) {
        return ClientChangedSinceLaunch();
    }
    return "";
}

// What player.dat is left as, for PutBackNote: empty when it is as it was.
std::string GameFilesBefore::PlayerFilePutBack() const {
    try {
        PutPlayerFileBack(clientPath_, player_);
        return "";
    } catch (const ECodedError& error) {
        std::optional<std::vector<uint8_t>> now;
        bool readable = true;
        try {
            now = ReadPlayerFileBytes(clientPath_);
        } catch (const ECodedError&) {
            readable = false;
        }
        return PlayerFileNotPutBack(now, readable, player_, FileErrorText(error.ErrorCode()));
    }
}

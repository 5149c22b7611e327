#include "GameFilesBefore.h"

#include <utility>

#include "PatchClient.h"
#include "PlayerFile.h"
#include "rules/LaunchFailure.h"
#include "rules/RunErrors.h"
#include "win32/SystemErrorText.h"

GameFilesBefore::GameFilesBefore(std::string clientPath)
    : clientPath_(std::move(clientPath)), player_(ReadPlayerFileBytes(clientPath_)) {}

void GameFilesBefore::ClientPatched(const PatchSpanBytes& before, const AddressBytes& address) {
    client_ = before;
    address_ = address;
}

std::string GameFilesBefore::PutBack() const {
    std::string clientLeft;
    if (client_) {
        try {
            const ClientSpan client = OpenClientSpan(clientPath_);
            if (client.bytes != *client_) WriteClientSpan(client, *client_);
        } catch (const ECodedError& error) {
            clientLeft = ClientLeft(address_, FileErrorText(error.ErrorCode()));
        }
    }
    std::string playerLeft;
    try {
        PutPlayerFileBack(clientPath_, player_);
    } catch (const ECodedError& error) {
        std::optional<std::vector<uint8_t>> now;
        bool readable = true;
        try {
            now = ReadPlayerFileBytes(clientPath_);
        } catch (const ECodedError&) {
            readable = false;
        }
        playerLeft = PlayerFileLeft(now, readable, player_, FileErrorText(error.ErrorCode()));
    }
    return PutBackNote(clientLeft, playerLeft);
}

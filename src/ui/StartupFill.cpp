/*
 * Maps a field's control ID to its start-up text, the four address boxes taking parts 0 to 3 in
 * order, before any control exists.
 */
#include "StartupFill.h"

#include "ControlIds.h"

std::string StartupFill::TextOf(int id) const {
    switch (id) {
        case IDC_LABELEDEDIT1: return settings.ClientPath;
        case IDC_LABELEDEDIT2: return settings.Address.parts[0];
        case IDC_EDIT1: return settings.Address.parts[1];
        case IDC_EDIT2: return settings.Address.parts[2];
        case IDC_EDIT3: return settings.Address.parts[3];
        case IDC_LABELEDEDIT3: return settings.DomainName;
        case IDC_LABELEDEDIT4: return extractedPlayerId;
        default: return "";
    }
}

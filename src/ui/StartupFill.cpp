#include "StartupFill.h"

#include "ControlIds.h"

std::string StartupFill::TextOf(int id) const {
    switch (id) {
        case IDC_LABELEDEDIT1: return settings.ClientPath;
        case IDC_LABELEDEDIT2: return settings.AddressPart1;
        case IDC_EDIT1: return settings.AddressPart2;
        case IDC_EDIT2: return settings.AddressPart3;
        case IDC_EDIT3: return settings.AddressPart4;
        case IDC_LABELEDEDIT3: return settings.DomainName;
        case IDC_LABELEDEDIT4: return extractedPlayerId;
        default: return "";
    }
}

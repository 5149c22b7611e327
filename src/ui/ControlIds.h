#pragma once

// Control IDs of the main window, so that tests and dialog navigation can find each control.
enum ControlId : int {
    IDC_IMAGE1 = 100,
    IDC_LABELEDEDIT1 = 101,  // Path to client.exe (read-only)
    IDC_BUTTON1 = 102,       // Browse...
    IDC_LABELEDEDIT2 = 103,  // Server IP address, part 1
    IDC_EDIT1 = 104,         // part 2
    IDC_EDIT2 = 105,         // part 3
    IDC_EDIT3 = 106,         // part 4
    IDC_BUTTON2 = 107,       // Launch
    IDC_LABELEDEDIT3 = 108,  // Server domain name
    IDC_BUTTON3 = 109,       // Get IP address
    IDC_SPINEDIT1 = 110,     // Player ID: the edit part of the spin field
    IDC_SPINEDIT1_UPDOWN = 111,
    IDC_LABELEDEDIT4 = 112,  // Extracted player ID (read-only)
    // Labels: those of the labelled edits, then Label1 ... Label9.
    IDC_LABELEDEDIT1_LABEL = 121,
    IDC_LABELEDEDIT2_LABEL = 122,
    IDC_LABELEDEDIT3_LABEL = 123,
    IDC_LABELEDEDIT4_LABEL = 124,
    IDC_LABEL1 = 131,
    IDC_LABEL2 = 132,
    IDC_LABEL3 = 133,
    IDC_LABEL4 = 134,
    IDC_LABEL5 = 135,
    IDC_LABEL6 = 136,
    IDC_LABEL7 = 137,
    IDC_LABEL8 = 138,
    IDC_LABEL9 = 139,
};

// The address fields, part 1 first.
inline constexpr int kAddressFields[4] = {IDC_LABELEDEDIT2, IDC_EDIT1, IDC_EDIT2, IDC_EDIT3};

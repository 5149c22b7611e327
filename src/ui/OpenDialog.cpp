#include "OpenDialog.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

bool TOpenDialog::Execute(HWND owner) {
    std::vector<char> file(std::max<size_t>(FileName.size() + 1, 32 * 1024), '\0');
    std::copy(FileName.begin(), FileName.end(), file.begin());

    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = "Executable File\0*.exe\0";
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_ENABLESIZING | OFN_EXPLORER;
    if (!GetOpenFileNameA(&dialog)) return false;

    FileName = file.data();
    return true;
}

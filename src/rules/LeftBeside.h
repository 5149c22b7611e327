#pragma once

// What a file found beside one the launcher keeps, "<name>.new", means when a save of that file is
// about to begin. Such a file is left by a save that stopped (the launcher killed, say) before its
// move into place, or by a move that Windows could not finish after it had removed the old file:
// then it is the only copy there is.
enum class LeftBeside {
    Nothing,        // none is there
    MadeAnew,       // the file itself is there, whole as it was: the one beside is a save that stopped
    MoveIntoPlace,  // the file itself is gone and the one beside is shown whole: it takes the file's place
    KeepAside,      // the file itself is gone and the one beside cannot be shown whole nor read in part:
                    // it goes to a name of its own for the player, never overwritten
    KeepACopyAndMoveIntoPlace,  // the file itself is gone, and the one beside, which cannot be shown
                                // whole, is read entry by entry as far as it goes: it takes the file's
                                // place, and a copy of it goes to a name of its own for the player
};

// `readInPart`: the file is one whose reader takes each entry it finds (config.ini, through the
// profile API), where a record is trusted only whole.
LeftBeside WhatLeftBesideMeans(bool fileThere, bool besideThere, bool besideShownWhole, bool readInPart);

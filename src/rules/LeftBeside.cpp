/*
 * Each test relies on those above it: besideShownWhole and readInPart count only once the file
 * itself is gone.
 */
#include "LeftBeside.h"

LeftBeside WhatLeftBesideMeans(bool fileThere, bool besideThere, bool besideShownWhole, bool readInPart) {
    if (!besideThere) return LeftBeside::Nothing;
    if (fileThere) return LeftBeside::MadeAnew;
    if (besideShownWhole) return LeftBeside::MoveIntoPlace;
    return readInPart ? LeftBeside::KeepACopyAndMoveIntoPlace : LeftBeside::KeepAside;
}

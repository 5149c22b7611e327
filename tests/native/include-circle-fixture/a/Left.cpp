/*
 * Right.cpp includes this side's header, so the include paths circle.
 */
#include "Left.h"

#include "Right.h"

void Left() { Right(); }

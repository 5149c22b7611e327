/*
 * Nothing here uses a/Left.h; its include alone closes the circle.
 */
#include "Right.h"

#include "a/Left.h"

void Right() {}

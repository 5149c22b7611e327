/*
 * Defined out of line, so another build can link a different body.
 */
#include "FileChange.h"

void BeforeFileChange() {}

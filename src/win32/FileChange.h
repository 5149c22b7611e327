#pragma once

// Called by the file layer just before each change it makes to a file or folder: a new file or
// folder, a write, a cut, a flush, a move into place, a delete. The shipped launcher does nothing
// here; a test build of the launcher stops itself here, at one change after another, to show
// that a launcher killed at any instant leaves every file it keeps whole.
void BeforeFileChange();

#pragma once

// Resource IDs shared by the resource script and the code.
#define IDI_APPLICATION_ICON 1
#define IDB_IMAGE1 101
#define IDB_IMAGE1_150 102  // the picture drawn at 1.5 and 2 times its size
#define IDB_IMAGE1_200 103
#define IDS_AUTHOR_NOTICE 201
#define IDS_TRADEMARK_NOTICE 202

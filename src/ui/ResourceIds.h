#pragma once

// Resource IDs shared by the resource script and the code.
#define IDI_APPLICATION_ICON 1
#define IDB_IMAGE1 101  // drawn at twice the design's size, for 192 DPI
#define IDS_AUTHOR_NOTICE 201
#define IDS_TRADEMARK_NOTICE 202

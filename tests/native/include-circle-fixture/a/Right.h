#pragma once
// The other half.
void Right();

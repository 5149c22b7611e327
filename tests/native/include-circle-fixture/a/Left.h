#pragma once
// Half of a circle the check must find.
void Left();

#pragma once

// One round of `first` and `second`, the two taking turns at going first from one round to the
// next, so that neither always finds the machine as the other left it.
template <typename First, typename Second>
void TakeTurns(int round, First first, Second second) {
    if (round % 2) {
        second();
        first();
    } else {
        first();
        second();
    }
}

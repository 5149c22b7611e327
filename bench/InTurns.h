#pragma once
#include <functional>

// One round of `steps`, each going first in its turn from one round to the next, so that none
// always finds the machine as another left it.
template <typename... Steps>
void TakeTurns(int round, Steps... steps) {
    const std::function<void()> inOrder[] = {steps...};
    constexpr int count = sizeof...(steps);
    for (int i = 0; i < count; ++i) inOrder[(round + i) % count]();
}

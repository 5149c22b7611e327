#pragma once
#include <functional>

// A deadline long enough for a slow machine: waiting ends as soon as the condition holds.
inline constexpr unsigned kPatienceMs = 30000;

// Polls `condition` every `intervalMs` until it holds; false if it still does not after
// `timeoutMs`. The benchmark polls every millisecond, the tests less eagerly.
bool WaitUntil(const std::function<bool()>& condition, unsigned timeoutMs = kPatienceMs, unsigned intervalMs = 20);

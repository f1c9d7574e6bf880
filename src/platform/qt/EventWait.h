#pragma once

#include <chrono>
#include <functional>

namespace zendrik {

std::chrono::milliseconds Milliseconds(double seconds);

/// Handles events other than the player's input while `busy` holds, for at most `seconds`.
void WaitWhile(const std::function<bool()>& busy, double seconds);

} // namespace zendrik

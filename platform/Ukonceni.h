#pragma once

#include <functional>

// Ends the program at once, after a fatal message: no window is closed, nothing is saved.
namespace platform {

[[noreturn]] void UkonciIhned(int status);

// Tests replace the ending, typically with a function that throws, so that the test process
// survives and can check what happened. The function must not return.
void NastavUkonceni(std::function<void(int)> ukonceni);

} // namespace platform

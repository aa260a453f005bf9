/*
 * Ends the process at once, first calling the ending a test set, if any; the stored function sits
 * in a function-local static, made on first use.
 */
#include "platform/Ukonceni.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {
std::function<void(int)> &Ukonceni()
{
    static std::function<void(int)> ukonceni;
    return ukonceni;
}
} // namespace

void NastavUkonceni(std::function<void(int)> ukonceni)
{
    Ukonceni() = std::move(ukonceni);
}

void UkonciIhned(int status)
{
    if (Ukonceni())
        Ukonceni()(status);
    // _Exit runs no destructors or atexit handlers, so every C stream is flushed by hand first.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace platform

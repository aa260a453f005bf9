#pragma once

#include <QtGlobal>
#include <functional>

namespace platform {

// True while the key with this native scan code is held down. An X server repeats a held
// key as pairs of release and press, and Qt does not mark every such release as a repeat;
// a release of a key that is still down is such a repeat. False where the windowing system
// cannot tell (Wayland, which repeats keys without releases, and the offscreen platform).
bool JeKlavesaDrzena(quint32 nativniKod);

// Tests say which keys are held; an empty function restores the real keyboard.
void NastavDrzeneKlavesy(std::function<bool(quint32)> drzena);

} // namespace platform

/*
 * Answers whether a key is physically down, either from a function set by tests or from the X
 * server's keymap.
 */
#include "platform/Klavesy.h"

#include <QGuiApplication>

#ifdef KOLOVRAT_XCB
#include <xcb/xcb.h>
#include <cstdlib>
#endif

namespace platform {

namespace {
std::function<bool(quint32)> &Nastavena()
{
    static std::function<bool(quint32)> drzena;
    return drzena;
}
} // namespace

void NastavDrzeneKlavesy(std::function<bool(quint32)> drzena)
{
    Nastavena() = std::move(drzena);
}

bool JeKlavesaDrzena(quint32 nativniKod)
{
    if (Nastavena())
        return Nastavena()(nativniKod);
#ifdef KOLOVRAT_XCB
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // The keymap covers keycodes 0 to 255 only.
    if (!x11 || nativniKod == 0 || nativniKod > 255)
        return false;
    xcb_connection_t *spojeni = x11->connection();
    xcb_query_keymap_reply_t *odpoved = xcb_query_keymap_reply(spojeni, xcb_query_keymap(spojeni), nullptr);
    if (!odpoved)
        return false;
    // The reply holds 256 bits, one per keycode: keycode 38 is bit 6 of byte 4.
    const bool drzena = (odpoved->keys[nativniKod / 8] >> (nativniKod % 8)) & 1;
    // xcb allocates the reply, which is released with free.
    std::free(odpoved);
    return drzena;
#else
    return false;
#endif
}

} // namespace platform

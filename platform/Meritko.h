#pragma once

#include <QFont>
#include <QRect>

class QWidget;

// Windows laid out at fixed design positions, drawn at a chosen size: each widget keeps its
// design geometry and font size, and Rozmisti sets them at a factor. At factor 1 a window is
// exactly its design.
namespace platform {

QRect VMeritku(const QRect &navrh, qreal meritko);
QSize VMeritku(const QSize &navrh, qreal meritko);
// The desktop's font at `body` points times the factor.
QFont Pismo(qreal body, bool tucne = false, qreal meritko = 1.0);

// A window laid out by its own layouts, drawn at the main window's size: the desktop's type
// times the factor, its size times the factor as far as the screen it opens on has room
// (nine tenths of the free area).
void NastavVelikostOkna(QWidget *okno, const QSize &navrh, qreal meritko);

// The design of one widget: its place in its parent (a fixed size where `misto` is at 0,0
// and `pevna` is set), and its font's point size (none when 0).
void NastavNavrh(QWidget *widget, const QRect &misto, qreal body = 0, bool tucne = false, bool pevna = false);
// Applies the factor to `koren` and every widget inside it that has a design.
void Rozmisti(QWidget *koren, qreal meritko);

} // namespace platform

#pragma once
// How both start-up programs end: once the event loop runs with the window
// shown, the process leaves at once, without tearing anything down, so that
// the time measured from outside is the time to a shown window.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace tessaru {

inline void SalirAlMostrar(QWidget& ventana) {
  QTimer::singleShot(0, &ventana, [&ventana] {
    const bool visible = ventana.isVisible();
    std::fputs(visible ? "mostrada\n" : "NO mostrada\n", stdout);
    std::fflush(stdout);
    std::_Exit(visible ? 0 : 1);
  });
}

}  // namespace tessaru

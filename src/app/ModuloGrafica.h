#pragma once
// The "Gráfica" window is the only part of the program that draws with Qt
// Charts and saves with Qt SVG. Linked into the program, those libraries (and
// the OpenGL ones Qt Charts needs) are loaded and relocated at every start,
// about a seventh of the time to the first window, for a window that many
// sessions never open. Its view therefore lives in a module of its own,
// tessaru-grafica.so, loaded the first time the window is needed; the
// module's calls into the program's code are bound to the program itself
// (the executable exports them).

#include <QString>

class QWidget;

namespace tessaru {

class PlataformaQt;
class TGraficaForm;
class TMatricialForm;

// Builds the view of the "Gráfica" window (a VistaGrafica) on its model.
using FabricaVistaGrafica = QWidget* (*)(TGraficaForm& modelo, TMatricialForm& principal,
                                         PlataformaQt& plataforma, QWidget* padre);

// The name under which the module exports its FabricaVistaGrafica.
inline constexpr char kSimboloFabricaGrafica[] = "tessaru_crear_vista_grafica";

// Where the module is looked for, first to last: beside the executable (the
// build tree) and in the program's library folder of an installation
// (<prefix>/lib/tessaru/modulos for <prefix>/bin).
QStringList RutasModuloGrafica(const QString& carpetaEjecutable);

// Loads the module (once: later calls give the same factory) and returns its
// factory. Every symbol is bound at loading, so that a module that does not
// fit the program fails here and not in the middle of drawing. Throws
// ErrorInesperado with the loader's reason when no module can be loaded.
FabricaVistaGrafica CargarModuloGrafica(const QString& carpetaEjecutable);

}  // namespace tessaru

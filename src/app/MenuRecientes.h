#pragma once
// Archivo › «Archivos recientes» of the main window: the files last opened
// or saved, newest first, each as "&1 nombre (carpeta)" with its full name
// in the status tip, and «Vaciar la lista» below them. The submenu goes just
// above «Salir».

#include <QObject>
#include <QString>
#include <functional>

#include "controls/ArchivosRecientes.h"

class QMainWindow;
class QMenu;

namespace tessaru {

class MenuRecientes : public QObject {
 public:
  // abrir opens an entry the user picked; vaciada runs when the user
  // emptied the list.
  MenuRecientes(QMainWindow* ventana, const ArchivosRecientes& recientes,
                std::function<void(const RutaArchivo&)> abrir, std::function<void()> vaciar);

  // Writes the entries again from the list.
  void Actualizar();

  QMenu* Menu() const { return menu_; }

  // The caption of entry `indice` (0 for the newest).
  static QString Caption(size_t indice, const RutaArchivo& ruta);

 private:
  const ArchivosRecientes& recientes_;
  std::function<void(const RutaArchivo&)> abrir_;
  std::function<void()> vaciar_;
  QMenu* menu_ = nullptr;
};

}  // namespace tessaru

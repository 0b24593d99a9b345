#pragma once
// The main window on screen, bound to TMatricialForm: the size edits, the
// tables A, B and C, the editing aids, the operation box, "&Aplicar" and the
// main menu. Every widget is named as its control ("AFilas", "A",
// "ComboBox3", "btnAplicar"), every menu action as its menu item ("Abrir1",
// "E1", "Salir1").

#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "app/Teclas.h"
#include "workbench/ComprobarForm.h"
#include "workbench/MatricialForm.h"

class QPushButton;
class QTabBar;

namespace tessaru {

class MenuDeshacer;
class PlataformaQt;
class VistaTabla;

class VistaMatricial : public QMainWindow {
  Q_OBJECT
 public:
  // The commands of the program itself, not of the window's logic.
  struct Ordenes {
    std::function<void()> salir;          // "&Salir"
    std::function<void()> documentacion;  // "&Documentación"
    std::function<void()> acercaDe;       // "&Sobre Tessaru"
  };

  VistaMatricial(TMatricialForm& modelo, PlataformaQt& plataforma, Ordenes ordenes);
  ~VistaMatricial() override;

  TMatricialForm& Modelo() const { return modelo_; }
  // The window «Comprobar mi respuesta» of this window.
  TComprobarForm& Comprobacion() const { return *comprobar_; }

 protected:
  bool event(QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* CrearFranjaSuperior();
  QWidget* CrearTablas();
  QWidget* CrearFranjaInferior();
  QWidget* CrearFranjaAplicar();
  void CrearMenu();
  // A menu of the registry's operations, with its submenus.
  void CrearMenuDeOperaciones(QMenu* menu, const MenuDeOperaciones& m);
  // The tab bar above C: hidden unless C shows one of several matrices.
  QWidget* CrearPestanasC();
  void DibujarPestanasC();
  // A button of the window's focus chain that runs `accion` (through Proteger).
  QPushButton* Boton(const QString& nombre, const QString& caption, std::function<void()> accion);
  // A menu item that runs a handler of the model (through Proteger).
  QAction* Item(QMenu* menu, const QString& nombre, const QString& caption,
                std::function<void()> accion);
  void Ejecutar(const std::function<void()>& accion);
  // A key typed anywhere in the window outside the tables, which report
  // their keys themselves.
  bool TeclaDeVentana(QObject* objeto, QKeyEvent* evento);
  // The Tab order as the window reads: sizes, A, B, the data editor, the
  // function list, t, k, the operation box, the decimals, the fractions,
  // "Aplicar" and its neighbours, C.
  void OrdenarTabulacion();
  // Ctrl+Tab (adelante) and Ctrl+Shift+Tab: on to the next control in that
  // order from the one with the focus, leaving a table whose cells Tab
  // walks. The data editor while it writes A or B stands for that table,
  // and entering A or B binds the editor to its current cell.
  void SaltarControl(bool adelante);

  TMatricialForm& modelo_;
  PlataformaQt& plataforma_;
  Ordenes ordenes_;
  QPushButton* aplicar_ = nullptr;
  QPushButton* graficaBoton_ = nullptr;
  QAction* grafica_ = nullptr;
  int observadorGrafica_ = 0;
  MenuDeshacer* deshacer_ = nullptr;
  PulsacionEnCurso pulsacion_;
  std::vector<QWidget*> tabulacion_;
  std::unique_ptr<TComprobarForm> comprobar_;
  QTabBar* pestanas_ = nullptr;
  bool dibujandoPestanas_ = false;
};

}  // namespace tessaru

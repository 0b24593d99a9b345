#pragma once
// Bindings of the toolkit-free controls to Qt widgets. A binding is a QObject
// child of its widget: it listens to the control (Observable) and re-reads
// the control whenever it changes, and it passes the user's actions on the
// widget to the control's Usuario* entry points. The widget never holds a
// text of its own that the model does not know.
//
// Focus: a widget that receives the focus tells the window's Foco, which runs
// the exit handler of the control that had it and the enter handler of this
// one, exactly as the models expect.

#include <QAbstractSpinBox>
#include <QComboBox>
#include <functional>

#include "controls/Casilla.h"
#include "controls/ControlTexto.h"
#include "controls/EdicionNumerica.h"
#include "controls/ListaDesplegable.h"
#include "controls/Ventana.h"

class QCheckBox;
class QLineEdit;

namespace tessaru {

class PlataformaQt;

// An editable box whose completion is the model's own (Qt builds none), and
// whose list is made the first time it drops down: as QComboBox::setEditable
// would leave it, with a scroll bar and the plain item delegate.
class CajaLista : public QComboBox {
  Q_OBJECT
 public:
  explicit CajaLista(QWidget* parent = nullptr);
  void showPopup() override;

 private:
  bool listaHecha_ = false;
};

// A spin edit whose text belongs to the model: the arrows and the Up/Down
// keys ask the model to step, and the text is never validated by Qt.
class CajaNumerica : public QAbstractSpinBox {
  Q_OBJECT
 public:
  explicit CajaNumerica(QWidget* parent = nullptr);
  QLineEdit* Linea() const { return lineEdit(); }
  // Runs for the arrows and the Up/Down keys: +n steps up, -n down.
  std::function<void(int pasos)> AlPaso;

  void stepBy(int pasos) override;
  QValidator::State validate(QString& texto, int& pos) const override;

 protected:
  StepEnabled stepEnabled() const override;
};

// Binds an edit, a spin edit or a drop-down box to its widget. The window
// gives the focus; the Plataforma receives the control-widget pair for the
// focus moves the models make.
void Enlazar(Ventana& ventana, PlataformaQt& plataforma, ControlTexto& control, QLineEdit* linea);
void Enlazar(Ventana& ventana, PlataformaQt& plataforma, EdicionNumerica& control,
             CajaNumerica* caja);
void Enlazar(Ventana& ventana, PlataformaQt& plataforma, ListaDesplegable& control,
             CajaLista* caja);
// A check box: the user's click (mouse, mnemonic or space bar) sets the
// control's state, which runs its OnClick; the box shows the control's state
// whenever the program changes it.
void Enlazar(Ventana& ventana, PlataformaQt& plataforma, Casilla& control, QCheckBox* caja);
// A widget with no control of its own (a button): taking the focus still
// makes the control that had it run its exit handler. The stand-in control
// lives as long as the widget.
void EnlazarFoco(Ventana& ventana, PlataformaQt& plataforma, QWidget* widget);

}  // namespace tessaru

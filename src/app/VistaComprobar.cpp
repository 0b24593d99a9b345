/*
 * Builds the window in which an answer is typed into a table and checked, with all its state held
 * by a TComprobarForm. Edits, list and table are bound to the model's controls, while buttons and
 * undo keys run model commands under Proteger and then repaint the table. An observer on Operacion
 * keeps the caption and the matrix list in step with the exercise, and it has to be removed while
 * the model still exists.
 */
#include "app/VistaComprobar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/Conversion.h"
#include "app/Enlaces.h"
#include "app/Estilo.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"
#include "app/VistaTabla.h"

namespace tessaru {

VistaComprobar::VistaComprobar(TComprobarForm& modelo, PlataformaQt& plataforma, QWidget* parent)
    : QDialog(parent), modelo_(modelo), plataforma_(plataforma) {
  setObjectName(QStringLiteral("ComprobarForm"));
  setWindowTitle(AQString(modelo_.Caption()));
  AplicarEstiloVentana(this);
  plataforma_.Vincular(modelo_, this);
  auto* columna = new QVBoxLayout(this);

  auto* operacion = new QLineEdit;
  operacion->setObjectName(QStringLiteral("Operacion"));
  operacion->setReadOnly(true);
  // Frameless and read-only, it looks like a label, yet its text can still be selected and copied.
  operacion->setFrame(false);
  operacion->setFont(FuenteNegrita());
  Enlazar(modelo_, plataforma_, modelo_.Operacion, operacion);
  columna->addWidget(operacion);

  auto* matriz = new CajaLista;
  matriz->setObjectName(QStringLiteral("Matriz"));
  Enlazar(modelo_, plataforma_, modelo_.Matriz, matriz);
  QLabel* rotuloMatriz = nullptr;
  QWidget* conMatriz = ConEtiqueta(QStringLiteral("&Matriz"), matriz, &rotuloMatriz);
  columna->addWidget(conMatriz);

  auto* tamanos = new QHBoxLayout;
  for (const auto& [edicion, etiqueta] :
       {std::pair{&modelo_.RFilas, "&Filas"}, std::pair{&modelo_.RColumnas, "C&olumnas"}}) {
    auto* linea = new QLineEdit;
    linea->setObjectName(AQString(edicion->Name()));
    linea->setFixedWidth(56);
    Enlazar(modelo_, plataforma_, *edicion, linea);
    tamanos->addWidget(ConEtiqueta(QString::fromUtf8(etiqueta), linea));
  }
  tamanos->addStretch(1);
  columna->addLayout(tamanos);

  auto* rotulo = new QLabel(QStringLiteral("Mi &respuesta"));
  columna->addWidget(rotulo);
  auto* tabla = new VistaTabla(modelo_, plataforma_, modelo_.Respuesta);
  tabla->setObjectName(QStringLiteral("Respuesta"));
  tabla->setMinimumSize(320, 180);
  plataforma_.Vincular(modelo_.Respuesta, tabla);
  rotulo->setBuddy(tabla);
  // The table keeps no marks of its own: it asks the model cell by cell through these two
  // callbacks. A change in the model's marks therefore needs a repaint to be seen.
  tabla->Modelo()->Marcada = [this](int32_t c, int32_t r) { return modelo_.Marcada(c, r); };
  tabla->Modelo()->TextoCompleto = [this](int32_t c, int32_t r) {
    return modelo_.TextoMarca(c, r);
  };
  columna->addWidget(tabla, 1);
  // A pasted range grows «Mi respuesta» as it grows A and B, in one step
  // that Ctrl+Z takes back.
  tabla->SetPegador([this](const Texto& texto) { modelo_.PegarRango(texto); });
  // The keys of the other windows' undo: Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z.
  for (const auto& [teclas, rehacer] :
       {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Z), false},
        std::pair{QKeySequence(Qt::CTRL | Qt::Key_Y), true},
        std::pair{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), true}}) {
    // The dialog is the shortcut's parent, so the keys work wherever the focus is within this
    // window.
    auto* atajo = new QShortcut(teclas, this);
    // The flag is captured by value because the loop variable is gone by the time a key is
    // pressed. One handler thus serves the three key sequences and the two directions.
    connect(atajo, &QShortcut::activated, this, [this, tabla, rehacer] {
      Proteger(plataforma_, [this, rehacer] {
        if (rehacer) {
          modelo_.Historia().Rehacer();
        } else {
          modelo_.Historia().Deshacer();
        }
      });
      tabla->viewport()->update();
    });
  }

  auto* veredicto = new QLineEdit;
  veredicto->setObjectName(QStringLiteral("Veredicto"));
  veredicto->setReadOnly(true);
  veredicto->setFont(FuenteNegrita());
  Enlazar(modelo_, plataforma_, modelo_.Veredicto, veredicto);
  columna->addWidget(veredicto);

  auto* botones = new QHBoxLayout;
  auto* comprobar = new QPushButton(QStringLiteral("&Comprobar"));
  comprobar->setObjectName(QStringLiteral("btnComprobar"));
  // As the default button it takes an Enter pressed in an edit of this dialog that does not use
  // the key itself.
  comprobar->setDefault(true);
  auto* solucion = new QPushButton(QStringLiteral("Mostrar &solución"));
  solucion->setObjectName(QStringLiteral("btnSolucion"));
  auto* cerrar = new QPushButton(QStringLiteral("C&errar"));
  cerrar->setObjectName(QStringLiteral("btnCerrar"));
  for (QPushButton* b : {comprobar, solucion, cerrar}) {
    EnlazarFoco(modelo_, plataforma_, b);
    botones->addWidget(b);
  }
  columna->addLayout(botones);
  // The marks are drawn from the model: the table is painted again after a
  // command.
  const auto ejecutar = [this, tabla](void (TComprobarForm::*orden)()) {
    // The closure outlives both this call and the constructor, so it holds its own copies of the
    // table pointer and the member pointer. Capturing them by reference would leave them dangling
    // at the first click.
    return [this, tabla, orden] {
      Proteger(plataforma_, [this, orden] { (modelo_.*orden)(); });
      tabla->viewport()->update();
    };
  };
  connect(comprobar, &QPushButton::clicked, this, ejecutar(&TComprobarForm::btnComprobarClick));
  connect(solucion, &QPushButton::clicked, this, ejecutar(&TComprobarForm::btnSolucionClick));
  connect(cerrar, &QPushButton::clicked, this, ejecutar(&TComprobarForm::btnCerrarClick));
  // QDialog emits finished for the close box and Esc, so the model hears of a closing that did not
  // come through btnCerrar.
  connect(this, &QDialog::finished, this,
          [this] { Proteger(plataforma_, [this] { modelo_.UsuarioCierra(); }); });
  // The matrix list only for a result of several matrices.
  const auto ajustar = [this, conMatriz] {
    // With one matrix there is nothing to choose and the list is hidden with its label; with three
    // (P, L and U, say) it is shown.
    conMatriz->setVisible(modelo_.Matriz.Count() > 1);
    setWindowTitle(AQString(modelo_.Caption()));
  };
  // Operacion is the control watched here, and Matriz and the caption are read at the moment it
  // reports. A command that changes all of them should write Operacion last.
  observador_ = modelo_.Operacion.Observar([ajustar](const Cambio&) { ajustar(); });
  // Sets the first state from what the model already holds, without waiting for a change.
  ajustar();
  resize(440, 340);
}

// The observer's closure holds this window, so leaving it registered would call into a destroyed
// object. The model must outlive the window, since it is used here.
VistaComprobar::~VistaComprobar() { modelo_.Operacion.DejarDeObservar(observador_); }

void VistaComprobar::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Placed again at each show event, beside its owner's window; without a parent it stays where
  // the window system puts it.
  if (QWidget* dueno = parentWidget()) ColocarVentana(this, dueno->window(), Colocacion::AlLado);
}

}  // namespace tessaru

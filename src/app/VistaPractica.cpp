/*
 * Builds the dialog for practising a row reduction by hand and keeps its widgets in step with the
 * model it is given. The constructor binds the edits and both tables to the model's own controls,
 * while the buttons and the Enter key of the operation line go through Manejar, which runs a model
 * handler and then refills the list of steps. The verdict label follows an observer instead, so it
 * changes whenever its text does in the model. The model is held by reference and is used again in
 * the destructor, so it has to outlive the window.
 */
#include "app/VistaPractica.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Conversion.h"
#include "app/Enlaces.h"
#include "app/Estilo.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"
#include "app/VistaTabla.h"

namespace tessaru {

VistaPractica::VistaPractica(TPracticaForm& modelo, PlataformaQt& plataforma, QWidget* parent)
    : QDialog(parent), modelo_(modelo), plataforma_(plataforma) {
  setObjectName(QStringLiteral("PracticaForm"));
  setWindowTitle(AQString(modelo_.Caption()));
  AplicarEstiloVentana(this);
  plataforma_.Vincular(modelo_, this);
  auto* columna = new QVBoxLayout(this);

  auto* operacion = new QLineEdit;
  operacion->setObjectName(QStringLiteral("Operacion"));
  operacion->setFont(FuenteNegrita());
  operacion->setPlaceholderText(QStringLiteral("F2 <- F2 - 2F1,  F1 <-> F3,  F3 <- (1/3)F3"));
  Enlazar(modelo_, plataforma_, modelo_.Operacion, operacion);
  connect(operacion, &QLineEdit::returnPressed, this,
          [this] { Manejar(&TPracticaForm::OperacionEnter); });
  columna->addWidget(
      ConEtiqueta(QStringLiteral("&Operación de filas (Intro la aplica)"), operacion));

  auto* centro = new QHBoxLayout;
  auto* matriz = new VistaTabla(modelo_, plataforma_, modelo_.Matriz);
  matriz->setObjectName(QStringLiteral("Matriz"));
  matriz->setMinimumSize(300, 170);
  plataforma_.Vincular(modelo_.Matriz, matriz);
  centro->addWidget(ConEtiqueta(QStringLiteral("&Matriz (se puede escribir el paso)"), matriz), 3);
  pasos_ = new QListWidget;
  pasos_->setObjectName(QStringLiteral("Pasos"));
  centro->addWidget(ConEtiqueta(QStringLiteral("Pa&sos"), pasos_), 2);
  // The stretch of 1 gives spare height to the matrix and the steps; the verdict and the rows of
  // buttons keep their natural size.
  columna->addLayout(centro, 1);

  // The verdict, wrapped: it names the rows and cells of a slip.
  auto* veredicto = new QLabel;
  veredicto->setObjectName(QStringLiteral("Veredicto"));
  veredicto->setWordWrap(true);
  veredicto->setTextFormat(Qt::PlainText);
  veredicto->setTextInteractionFlags(Qt::TextSelectableByMouse);
  veredicto->setFont(FuenteNegrita());
  const auto mostrar = [this, veredicto] {
    veredicto->setText(AQString(modelo_.Veredicto.Text()));
  };
  // The token returned here is the one the destructor gives back. Changes of other aspects than
  // the text are ignored.
  observador_ = modelo_.Veredicto.Observar([mostrar](const Cambio& cambio) {
    if (cambio.aspecto == Aspecto::Text) mostrar();
  });
  // The observer reports later changes, so the text already in the model has to be drawn once by
  // hand.
  mostrar();
  columna->addWidget(veredicto);

  const struct {
    const char* nombre;
    const char* caption;
    void (TPracticaForm::*manejador)();
  } botones[] = {
      {"btnComprobarPaso", "Comprobar &paso", &TPracticaForm::btnComprobarPasoClick},
      {"btnDeshacer", "&Deshacer paso", &TPracticaForm::btnDeshacerClick},
      {"btnTerminado", "¿&Terminado?", &TPracticaForm::btnTerminadoClick},
      {"btnCopiar", "&Copiar", &TPracticaForm::btnCopiarClick},
      {"btnExportar", "E&xportar solución…", &TPracticaForm::btnExportarClick},
      {"btnImprimir", "&Imprimir…", &TPracticaForm::btnImprimirClick},
  };
  auto* fila = new QHBoxLayout;
  for (const auto& b : botones) {
    auto* boton = new QPushButton(QString::fromUtf8(b.caption));
    boton->setObjectName(QString::fromUtf8(b.nombre));
    // Buttons inside a QDialog are auto-default unless told otherwise, and Enter in the operation
    // line would then press one of them besides applying the operation.
    boton->setAutoDefault(false);
    EnlazarFoco(modelo_, plataforma_, boton);
    // Copied out of the array because the slot outlives it: the array is gone when the constructor
    // returns, so a captured reference to `b` would dangle.
    auto manejador = b.manejador;
    connect(boton, &QPushButton::clicked, this, [this, manejador] { Manejar(manejador); });
    fila->addWidget(boton);
  }
  columna->addLayout(fila);

  // The reading of the finished reduction.
  auto* lectura = new QHBoxLayout;
  auto* clase = new CajaLista;
  clase->setObjectName(QStringLiteral("Clasificacion"));
  Enlazar(modelo_, plataforma_, modelo_.Clasificacion, clase);
  // At the top beside the taller solution table, the caption right above its box.
  lectura->addWidget(ConEtiqueta(QStringLiteral("C&lase del sistema"), clase), 1, Qt::AlignTop);
  auto* solucion = new VistaTabla(modelo_, plataforma_, modelo_.Solucion);
  solucion->setObjectName(QStringLiteral("Solucion"));
  solucion->setMinimumHeight(110);
  plataforma_.Vincular(modelo_.Solucion, solucion);
  lectura->addWidget(ConEtiqueta(QStringLiteral("Sol&ución [x0 | v1 ... vk]"), solucion), 2);
  auto* comprobarLectura = new QPushButton(QStringLiteral("Comprobar l&ectura"));
  comprobarLectura->setObjectName(QStringLiteral("btnLectura"));
  comprobarLectura->setAutoDefault(false);
  EnlazarFoco(modelo_, plataforma_, comprobarLectura);
  connect(comprobarLectura, &QPushButton::clicked, this,
          [this] { Manejar(&TPracticaForm::btnLecturaClick); });
  lectura->addWidget(comprobarLectura, 0, Qt::AlignBottom);
  columna->addLayout(lectura);

  // QDialog emits finished for the close box and Escape as well as for accept and reject, so these
  // ways out all tell the model. A plain hide() does not emit it.
  connect(this, &QDialog::finished, this,
          [this] { Proteger(plataforma_, [this] { modelo_.UsuarioCierra(); }); });
  resize(640, 460);
}

// The observer writes to a label that dies with the window, so it has to be withdrawn before the
// children are destroyed, which happens after this body.
VistaPractica::~VistaPractica() { modelo_.Veredicto.DejarDeObservar(observador_); }

void VistaPractica::Manejar(void (TPracticaForm::*manejador)()) {
  TPracticaForm& modelo = modelo_;
  Proteger(plataforma_, [&modelo, manejador] { (modelo.*manejador)(); });
  MostrarPasos();
}

// Rebuilds the whole list instead of appending, so that undone steps disappear too, and scrolls
// down to the last line.
void VistaPractica::MostrarPasos() {
  pasos_->clear();
  for (const Texto& linea : modelo_.Pasos.Lineas()) pasos_->addItem(AQString(linea));
  pasos_->scrollToBottom();
}

void VistaPractica::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // The steps may have changed while the window was hidden.
  MostrarPasos();
  if (QWidget* dueno = parentWidget()) ColocarVentana(this, dueno->window(), Colocacion::Centrada);
}

}  // namespace tessaru

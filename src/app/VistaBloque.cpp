/*
 * Builds a small fixed-size dialog whose edits, buttons and closing are wired to a TBloqueForm,
 * which decides what they do. Clicks, showing, finishing and loss of activation reach the model
 * through Ejecutar, so each runs under Proteger. The model's Rect gives the position and is read
 * after FormActivate has run.
 */
#include "app/VistaBloque.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/Conversion.h"
#include "app/Enlaces.h"
#include "app/Estilo.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"

namespace tessaru {

VistaBloque::VistaBloque(TBloqueForm& modelo, PlataformaQt& plataforma, QWidget* parent)
    : QDialog(parent), modelo_(modelo), plataforma_(plataforma) {
  setObjectName(QStringLiteral("BloqueForm"));
  setWindowTitle(AQString(modelo_.Caption()));
  AplicarEstiloVentana(this);
  setFixedSize(266, 105);
  plataforma_.Vincular(modelo_, this);

  auto* rejilla = new QGridLayout(this);
  rejilla->setContentsMargins(8, 4, 8, 6);
  rejilla->setVerticalSpacing(2);
  auto* titulo = new QLabel(QStringLiteral("Guardar"));
  titulo->setAlignment(Qt::AlignCenter);
  titulo->setFont(FuenteNegrita());
  rejilla->addWidget(titulo, 0, 0, 1, 2);
  const std::pair<Edicion*, const char*> ediciones[2] = {{&modelo_.Inicio, "Desde la Columna"},
                                                         {&modelo_.Termina, "Hasta la Columna"}};
  for (int i = 0; i < 2; ++i) {
    auto* linea = new QLineEdit;
    linea->setObjectName(AQString(ediciones[i].first->Name()));
    EstiloEdicionTamano(linea);
    Enlazar(modelo_, plataforma_, *ediciones[i].first, linea);
    rejilla->addWidget(ConEtiqueta(QString::fromUtf8(ediciones[i].second), linea), 1, i);
  }
  auto* aplicar = new QPushButton(QStringLiteral("&Aplicar"));
  aplicar->setObjectName(QStringLiteral("btnAplicar"));
  auto* cancelar = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar->setObjectName(QStringLiteral("btnCancelar"));
  for (QPushButton* boton : {aplicar, cancelar}) {
    // Neither button is a default one, so QDialog presses none of them for an Enter typed in an
    // edit.
    boton->setAutoDefault(false);
    EnlazarFoco(modelo_, plataforma_, boton);
  }
  rejilla->addWidget(aplicar, 2, 0);
  rejilla->addWidget(cancelar, 2, 1);
  connect(aplicar, &QPushButton::clicked, this,
          [this] { Ejecutar([this] { modelo_.btnAplicarClick(); }); });
  connect(cancelar, &QPushButton::clicked, this,
          [this] { Ejecutar([this] { modelo_.btnCancelarClick(); }); });
  connect(this, &QDialog::finished, this,
          [this] { Ejecutar([this] { modelo_.UsuarioCierra(); }); });
}

void VistaBloque::Ejecutar(const std::function<void()>& accion) { Proteger(plataforma_, accion); }

void VistaBloque::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  Ejecutar([this] { modelo_.FormActivate(); });
  // Rect is read after FormActivate, so a place set there counts for this same showing.
  move(modelo_.Rect.left, modelo_.Rect.top);
  // Where the window says, unless part of it would fall off the screen.
  if (const QScreen* pantalla = screen(); pantalla != nullptr && parentWidget() != nullptr) {
    const QRect libre = pantalla->availableGeometry();
    // The frame counts too, title bar included. At left 1800 on a screen 1920 wide, the 266 pixels
    // end at 2066, so the dialog is centred on its owner's window.
    if (!libre.contains(frameGeometry())) {
      ColocarVentana(this, parentWidget()->window(), Colocacion::Centrada);
    }
  }
}

bool VistaBloque::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowDeactivate && isVisible()) {
    // While this event runs the next active window may not be known yet, so the question waits one
    // turn of the event loop. With this as context, the call is dropped if the dialog dies first.
    QTimer::singleShot(0, this, [this] { QuizaDesactivar(); });
  }
  return QDialog::event(evento);
}

void VistaBloque::QuizaDesactivar() {
  // Already closed, or active again by the time the timer fires: there is nothing to report.
  if (!isVisible() || isActiveWindow()) return;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal != this) return;
  Ejecutar([this] { modelo_.FormDeactivate(); });
}

}  // namespace tessaru

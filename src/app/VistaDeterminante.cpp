/*
 * Shows a determinant and, when there is one, a note on it, in a dialog laid out by fixed
 * coordinates instead of a layout. A change in the note's text resizes the dialog and moves its
 * parts. The button and the dialog's finish report to the TDeterminanteForm under Proteger, while
 * Enter and Esc are swallowed before QDialog can act on them.
 */
#include "app/VistaDeterminante.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Conversion.h"
#include "app/Enlaces.h"
#include "app/Estilo.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"

namespace tessaru {

VistaDeterminante::VistaDeterminante(TDeterminanteForm& modelo, PlataformaQt& plataforma,
                                     QWidget* parent)
    : QDialog(parent), modelo_(modelo), plataforma_(plataforma) {
  setObjectName(QStringLiteral("DeterminanteForm"));
  setWindowTitle(AQString(modelo_.Caption()));
  AplicarEstiloVentana(this);
  setFixedSize(266, 101);
  plataforma_.Vincular(modelo_, this);

  auto* edicion = new QLineEdit(this);
  edicion->setObjectName(QStringLiteral("Determinante"));
  edicion->setGeometry(17, 30, 233, 19);
  edicion->setAlignment(Qt::AlignCenter);
  edicion->setFrame(false);
  edicion->setFont(FuenteNegrita());
  Enlazar(modelo_, plataforma_, modelo_.Determinante, edicion);

  // How the value was computed, when that needs saying: the dialog grows by
  // a line for it.
  auto* nota = new QLineEdit(this);
  nota->setObjectName(QStringLiteral("Nota"));
  nota->setGeometry(8, 52, 250, 17);
  nota->setAlignment(Qt::AlignCenter);
  nota->setFrame(false);
  nota->setReadOnly(true);
  Enlazar(modelo_, plataforma_, modelo_.Nota, nota);
  // Lays everything out again for the note's text. With a note the dialog is 420 x 120, the edit
  // 386 wide and the button at x = (420 - 75) / 2 = 172, y = 80; without one it is 266 x 101, with
  // the button at x = 95, y = 65. The size is set first because the later lines read width().
  const auto ajustar = [this, nota, edicion](const QString& texto) {
    nota->setToolTip(texto);
    nota->setVisible(!texto.isEmpty());
    setFixedSize(texto.isEmpty() ? 266 : 420, texto.isEmpty() ? 101 : 120);
    nota->setGeometry(8, 52, width() - 16, 17);
    edicion->setGeometry(17, 30, width() - 34, 19);
    // Found by name because the button is created after this closure.
    if (auto* boton = findChild<QPushButton*>(QStringLiteral("btnOk"))) {
      boton->move((width() - boton->width()) / 2, texto.isEmpty() ? 65 : 80);
    }
  };
  connect(nota, &QLineEdit::textChanged, this, ajustar);

  auto* rotulo = new QLabel(QStringLiteral("El Determinante es:"), this);
  rotulo->setGeometry(17, 12, 233, 16);
  rotulo->setBuddy(edicion);

  auto* ok = new QPushButton(QStringLiteral("&Aceptar"), this);
  ok->setObjectName(QStringLiteral("btnOk"));
  ok->setGeometry(93, 65, 75, 25);
  ok->setAutoDefault(false);
  ok->setDefault(false);
  EnlazarFoco(modelo_, plataforma_, ok);
  // This has to follow the creation of btnOk, or the first adjustment would not find the button to
  // move.
  ajustar(nota->text());  // the dialog is built when first shown, its note already set
  connect(ok, &QPushButton::clicked, this,
          [this] { Proteger(plataforma_, [this] { modelo_.btnOkClick(); }); });
  connect(this, &QDialog::finished, this,
          [this] { Proteger(plataforma_, [this] { modelo_.UsuarioCierra(); }); });
}

void VistaDeterminante::keyPressEvent(QKeyEvent* evento) {
  // Neither Esc nor Enter closes this dialog.
  if (evento->key() == Qt::Key_Escape || evento->key() == Qt::Key_Return ||
      evento->key() == Qt::Key_Enter) {
    // Accepted and kept from the base class, whose handler would reject the dialog on Esc.
    evento->accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}

void VistaDeterminante::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Centred on the main window.
  if (QWidget* dueno = parentWidget()) {
    // If the owner's window has a parent of its own, the dialog is centred on that parent's
    // window; otherwise on the owner's window.
    const QWidget* principal = dueno->window()->parentWidget() != nullptr
                                   ? dueno->window()->parentWidget()->window()
                                   : dueno->window();
    ColocarVentana(this, principal, Colocacion::Centrada);
  }
}

}  // namespace tessaru

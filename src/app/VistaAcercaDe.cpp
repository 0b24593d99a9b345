/*
 * Builds the about box as a dialog of fixed size with widgets placed by hand, taking its texts
 * from the model. The constructor binds the dialog to the model, so that showing the model modally
 * reaches this widget, and sends the user's actions back to the model through Proteger. Its
 * position is set each time it is shown.
 */
#include "app/VistaAcercaDe.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "app/Conversion.h"
#include "app/Estilo.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"

namespace tessaru {

namespace {
// The panel owns the label, and lugar is measured from the panel's corner, not the dialog's.
QLabel* Rotulo(QWidget* panel, const QString& nombre, const Texto& texto, const QRect& lugar) {
  auto* rotulo = new QLabel(AQString(texto), panel);
  rotulo->setObjectName(nombre);
  rotulo->setGeometry(lugar);
  rotulo->setAlignment(Qt::AlignCenter);
  return rotulo;
}
}  // namespace

VistaAcercaDe::VistaAcercaDe(TAboutBox& modelo, PlataformaQt& plataforma, QWidget* parent)
    : QDialog(parent), modelo_(modelo), plataforma_(plataforma) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(AQString(modelo_.Caption()));
  AplicarEstiloVentana(this);
  // Copied after the window style is applied, so that only the text colour changes; the child
  // labels inherit it.
  QPalette negro = palette();
  negro.setColor(QPalette::WindowText, Qt::black);
  setPalette(negro);
  setFixedSize(302, 216);
  plataforma_.Vincular(modelo_, this);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  // The panel ends at y = 8 + 173 = 181; the button below runs from 187 to 212, inside the height
  // of 216.
  panel->setGeometry(8, 8, 285, 173);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);

  auto* icono = new QLabel(panel);
  icono->setObjectName(QStringLiteral("ProgramIcon"));
  icono->setGeometry(8, 12, 32, 32);
  icono->setPixmap(QApplication::windowIcon().pixmap(32, 32));

  QFont negrita = FuenteNegrita();
  Rotulo(panel, QStringLiteral("ProgramName"), modelo_.ProgramName, QRect(44, 22, 197, 15))
      ->setFont(negrita);
  // Seven lines, the version second.
  const int alturas[7] = {48, 64, 80, 96, 115, 134, 153};
  int credito = 0;
  for (int i = 0; i < 7; ++i) {
    const QRect lugar(8, alturas[i], 269, 15);
    if (i == 1) {
      Rotulo(panel, QStringLiteral("Label2"), modelo_.Label2, lugar);
    } else {
      Rotulo(panel, QStringLiteral("Credito%1").arg(credito + 1),
             modelo_.Creditos[static_cast<size_t>(credito)], lugar);
      ++credito;
    }
  }

  auto* ok = new QPushButton(QStringLiteral("&Aceptar"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setGeometry(113, 187, 75, 25);
  ok->setDefault(true);
  // The click only tells the model; closing the dialog is left to it.
  connect(ok, &QPushButton::clicked, this,
          [this] { Proteger(plataforma_, [this] { modelo_.OKButtonClick(); }); });
  // Esc (the cancel button's key) and the close box end the box as "cancel".
  connect(this, &QDialog::finished, this,
          [this] { Proteger(plataforma_, [this] { modelo_.UsuarioCierra(); }); });
}

void VistaAcercaDe::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Runs after the base class, which may place the dialog itself. Without a parent that position
  // stands.
  if (QWidget* dueno = parentWidget()) ColocarVentana(this, dueno->window(), Colocacion::Centrada);
}

}  // namespace tessaru

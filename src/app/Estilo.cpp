#include "app/Estilo.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVBoxLayout>

namespace tessaru {

QFont FuenteVentana() {
  QFont fuente = QApplication::font();
  fuente.setPixelSize(11);
  return fuente;
}

QFont FuenteNegrita() {
  QFont fuente = QApplication::font();
  fuente.setPixelSize(12);
  fuente.setBold(true);
  return fuente;
}

void AplicarEstiloVentana(QWidget* ventana) {
  QPalette paleta = ventana->palette();
  paleta.setColor(QPalette::Window, QApplication::palette().color(QPalette::Midlight));
  ventana->setPalette(paleta);
  ventana->setAutoFillBackground(true);
  ventana->setFont(FuenteVentana());
}

QWidget* ConEtiqueta(const QString& etiqueta, QWidget* control, QLabel** creada) {
  auto* caja = new QWidget;
  auto* columna = new QVBoxLayout(caja);
  columna->setContentsMargins(2, 0, 2, 0);
  columna->setSpacing(1);
  auto* rotulo = new QLabel(etiqueta);
  rotulo->setBuddy(control);
  columna->addWidget(rotulo);
  columna->addWidget(control);
  if (creada != nullptr) *creada = rotulo;
  return caja;
}

void EstiloEdicionTamano(QLineEdit* edicion) {
  edicion->setAlignment(Qt::AlignCenter);
  edicion->setFont(FuenteNegrita());
}

}  // namespace tessaru

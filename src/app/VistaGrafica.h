#pragma once
// The "Gráfica" window on screen, bound to TGraficaForm: one Qt Charts
// chart per pane of the picture, side by side; "Guardar imagen…", "Copiar"
// and "Restablecer" under them; the coordinates under the cursor in the
// status line. The mouse wheel zooms the pane under the cursor about the
// cursor. Titles write their numbers as the main window's C shows them, and
// are written again whenever C is. Non-modal; hidden at start.

#include <QChartView>
#include <QMainWindow>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "workbench/GraficaForm.h"
#include "workbench/MatricialForm.h"

class QLabel;
class QLineSeries;
class QPushButton;
class QValueAxis;

namespace tessaru {

class PlataformaQt;

// One pane: a chart of its series with its axes, titles and legend.
class LienzoGrafica : public QChartView {
  Q_OBJECT
 public:
  explicit LienzoGrafica(PanelGrafica panel, QWidget* parent = nullptr);

  const PanelGrafica& Panel() const { return panel_; }
  void Retitular(const TextoDeNumero& numero);
  // Back to the pane's own ranges.
  void Restablecer();
  // Shows [x0, x1] x [y0, y1]; the curves are sampled again for it.
  void MostrarRango(double x0, double x1, double y0, double y1);
  // Where the value (x, y) is drawn, in this widget's pixels.
  QPointF PixelDe(double x, double y);
  // The value under a pixel of this widget, when it lies in the plot area.
  std::optional<QPointF> ValorEn(const QPointF& pixel);

 signals:
  // The coordinates under the cursor as the status line shows them; empty
  // when the cursor is outside the plot area.
  void Coordenadas(const QString& texto);

 protected:
  void wheelEvent(QWheelEvent* evento) override;
  void mouseMoveEvent(QMouseEvent* evento) override;
  void leaveEvent(QEvent* evento) override;

 private:
  PanelGrafica panel_;
  QValueAxis* ejeX_ = nullptr;
  QValueAxis* ejeY_ = nullptr;
  std::vector<std::pair<QLineSeries*, Coeficientes>> curvas_;
};

class VistaGrafica : public QMainWindow {
  Q_OBJECT
 public:
  // principal: the main window, whose number text the titles use.
  VistaGrafica(TGraficaForm& modelo, TMatricialForm& principal, PlataformaQt& plataforma,
               QWidget* parent = nullptr);
  ~VistaGrafica() override;

  TGraficaForm& Modelo() const { return modelo_; }
  // The panes as they are drawn now (none when there is nothing to draw).
  std::vector<LienzoGrafica*> Lienzos() const;
  // The picture of every pane, as "Copiar" and "Guardar imagen…" take it.
  QImage Imagen() const;

 protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void Reconstruir();
  void Retitular();
  void Copiar();
  bool EscribirImagen(const RutaArchivo& ruta, FormatoImagen formato) const;

  TGraficaForm& modelo_;
  TMatricialForm& principal_;
  PlataformaQt& plataforma_;
  QWidget* lienzo_ = nullptr;
  QLabel* vacio_ = nullptr;
  std::vector<QPushButton*> botones_;
  int observador_ = 0;
  int observadorC_ = 0;
  bool retitularPendiente_ = false;
  bool colocada_ = false;
};

}  // namespace tessaru

// The entry of the module tessaru-grafica.so (EntradaGrafica.cpp), a
// FabricaVistaGrafica: a new VistaGrafica. The tests, which link the view,
// hand it to Programa themselves.
extern "C" QWidget* tessaru_crear_vista_grafica(tessaru::TGraficaForm& modelo,
                                                tessaru::TMatricialForm& principal,
                                                tessaru::PlataformaQt& plataforma, QWidget* padre);

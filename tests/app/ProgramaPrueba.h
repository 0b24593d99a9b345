#pragma once
// A whole program (five windows and their views) per test, with the Qt
// Plataforma's hooks answering boxes and dialogs from a script and
// recording what they showed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "app/Arranque.h"
#include "app/Conversion.h"
#include "app/Programa.h"
#include "app/VistaGrafica.h"
#include "app/VistaMatricial.h"
#include "app/VistaSistema.h"
#include "app/VistaTabla.h"
#include "controls/Entero.h"

namespace tessaru {

struct CajaVista {
  QMessageBox::Icon icono;
  QString texto;
  QStringList botones;  // texts of the buttons, in the box's order
  QString porDefecto;   // text of the default button
  QMessageBox::StandardButton defecto = QMessageBox::NoButton;
};

struct DialogoVisto {
  QFileDialog::AcceptMode modo;
  QStringList filtros;
  QString carpeta;  // the folder it opened in
};

class ProgramaPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    QApplication::clipboard()->clear();
    Arrancar();
  }

  // The program made and started as main() does, with these settings if
  // any, up to its main window active.
  void Arrancar(const Preferencias* preferencias = nullptr) {
    programa =
        std::make_unique<Programa>(TituloDeEsteEjecutable(), QCoreApplication::applicationDirPath(),
                                   &tessaru_crear_vista_grafica);
    programa->Terminar = [this] { ++terminaciones; };
    programa->plataforma.PonerGanchos(Ganchos());
    if (preferencias != nullptr) programa->AplicarPreferencias(*preferencias);
    programa->Iniciar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&programa->Principal()));
  }

  void TearDown() override {
    programa.reset();
    QCoreApplication::processEvents();
  }

  PlataformaQt::Ganchos Ganchos() {
    PlataformaQt::Ganchos g;
    g.caja = [this](QMessageBox& caja) -> QAbstractButton* {
      CajaVista vista{caja.icon(), caja.text(), {}, {}};
      for (QAbstractButton* b : caja.buttons()) vista.botones << b->text();
      if (caja.defaultButton() != nullptr) {
        vista.porDefecto = caja.defaultButton()->text();
        vista.defecto = caja.standardButton(caja.defaultButton());
      }
      cajas.push_back(vista);
      if (respuestas.empty()) return nullptr;  // closed without a button
      const auto r = respuestas.front();
      respuestas.pop_front();
      return caja.button(r);
    };
    g.dialogo = [this](QFileDialog& dialogo) -> std::optional<QString> {
      dialogos.push_back(
          {dialogo.acceptMode(), dialogo.nameFilters(), dialogo.directory().absolutePath()});
      if (archivos.empty()) return std::nullopt;
      auto r = archivos.front();
      archivos.pop_front();
      return r;
    };
    g.modal = [this](Ventana& ventana, QWidget& widget) {
      modales.push_back(widget.windowTitle());
      if (alModal) alModal(ventana, widget);
    };
    return g;
  }

  TMatricialForm& M() { return programa->MatricialForm; }
  TSistemaForm& S() { return programa->SistemaForm; }
  VistaMatricial& Principal() { return programa->Principal(); }
  VistaSistema& Sistemas() { return programa->Sistemas(); }

  template <class T>
  T* En(QWidget& raiz, const char* nombre) {
    T* w = raiz.findChild<T*>(QString::fromUtf8(nombre));
    EXPECT_NE(w, nullptr) << nombre;
    return w;
  }
  VistaTabla* Tabla(const char* nombre) { return En<VistaTabla>(Principal(), nombre); }
  // A of the main window sized to `filas` and filled with them.
  void PonerA(std::vector<std::vector<const char16_t*>> filas) {
    M().AFilas.SetText(EnteroATexto(static_cast<int64_t>(filas.size())));
    M().AColumnas.SetText(EnteroATexto(static_cast<int64_t>(filas[0].size())));
    M().AFilasExit();
    for (size_t r = 0; r < filas.size(); ++r) {
      for (size_t c = 0; c < filas[r].size(); ++c) {
        M().A.SetCells(static_cast<int32_t>(c + 1), static_cast<int32_t>(r + 1), filas[r][c]);
      }
    }
  }

  static QString Celda(VistaTabla* t, int c, int r) {
    return t->model()->index(r - 1, c - 1).data().toString();
  }
  static void ClickCelda(VistaTabla* t, int c, int r) {
    const QRect lugar = t->visualRect(t->model()->index(r - 1, c - 1));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, lugar.center());
  }
  // As the window system delivers a double click: press, release, press,
  // double click, release.
  static void DobleClickCelda(VistaTabla* t, int c, int r) {
    const QPoint p = t->visualRect(t->model()->index(r - 1, c - 1)).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);
    QTest::mousePress(t->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, p);
  }
  // A click that gives the widget the focus, as a user's click does.
  static void Click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QCoreApplication::processEvents();
  }
  // Replaces the text of a line edit as a user does: click (focus), select
  // all, type.
  static void Teclear(QWidget* w, const QString& texto) {
    Click(w);
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, texto);
  }

  std::unique_ptr<Programa> programa;
  std::vector<CajaVista> cajas;
  std::deque<QMessageBox::StandardButton> respuestas;
  std::vector<DialogoVisto> dialogos;
  std::deque<std::optional<QString>> archivos;
  std::vector<QString> modales;
  std::function<void(Ventana&, QWidget&)> alModal;
  int terminaciones = 0;
};

}  // namespace tessaru

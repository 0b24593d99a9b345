// The clipboard, «Exportar solución…» and «Imprimir…» through the real
// widgets: «Copiar» places today's plain text and an HTML table beside it,
// the copies as LaTeX and Markdown from «Edición» and the context menu, and
// a reduced 3 x 4 system written as PDF and HTML and printed, each read back
// (the PDF's text through pdftotext, from poppler-utils).

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "ProgramaPrueba.h"

namespace tessaru {
namespace {

// Loads small matrices with known results, drives the program's widgets to copy, export or print
// them, and compares what comes out with text worked out by hand. A test first calls one of the
// helpers that fill and compute, since the actions work on the result on screen. The inherited
// hooks stand in for the user: they record message boxes and file dialogs, and hand out the file
// names queued beforehand. Printing swaps in a hook that sends the job to a PDF file, so it must
// be installed before the button or key that prints.
class Documentos : public ProgramaPrueba {
 protected:
  void MostrarSistemas() {
    Principal().findChild<QAction*>("E1")->trigger();
    ASSERT_TRUE(Sistemas().isVisible());
  }
  // 3x1 = 1, 2x2 + x3 = -5, 3x1 + 2x2 + 2x3 = -2: x1 = 1/3, x2 = -7/2, x3 = 2.
  void ReducirSistema() {
    MostrarSistemas();
    S().MFilas.SetText(u"3");
    S().MVariables.SetText(u"3");
    S().MColumnas.SetText(u"4");
    // Both sizes go in before the cells are edited: three equations in three unknowns, and a
    // fourth column for the right-hand side.
    S().MFilasExit();
    const char16_t* textos[3][4] = {
        {u"3", u"0", u"0", u"1"}, {u"0", u"2", u"1", u"-5"}, {u"3", u"2", u"2", u"-2"}};
    for (int32_t r = 1; r <= 3; ++r) {
      // UsuarioEdita takes the column first and counts from 1, while the array is row first and
      // counts from 0: the -5 in textos[1][3] goes to column 4, row 2.
      for (int32_t c = 1; c <= 4; ++c) S().StringGrid1.UsuarioEdita(c, r, textos[r - 1][c - 1]);
    }
    // The expected lines are written with fractions, such as 1/3 and -7/2, so the mode is set
    // before reducing.
    S().Fracciones.SetChecked(true);
    Click(En<QPushButton>(Sistemas(), "EscalonReducida"));
    // A fatal assertion leaves only this helper; the test that called it goes on, and fails at the
    // end.
    ASSERT_TRUE(cajas.empty());
  }
  // The lines every document of that reduction must hold.
  static QStringList Esperado() {
    // Traced by hand: F3 − F1 gives 0 2 2 -3, and taking F2 from it gives 0 0 1 2. Scaling leaves
    // 1/3 in F1 and 0 1 1/2 -5/2 in F2; taking half of F3 from F2 gives -5/2 - 1 = -7/2. A change
    // to the data in ReducirSistema changes these lines too.
    return {QStringLiteral("Pasos de «Escalonada Reducida»"),
            QStringLiteral("Matriz inicial"),
            QStringLiteral("1. F3 ← F3 − F1"),
            QStringLiteral("2. F3 ← F3 − F2"),
            QStringLiteral("3. F1 ← 1/3·F1"),
            QStringLiteral("4. F2 ← 1/2·F2"),
            QStringLiteral("5. F2 ← F2 − 1/2·F3"),
            QStringLiteral("x1 = 1/3, x2 = -7/2, x3 = 2")};
  }
  // Each line is sought on its own, so a failure names every missing line, but their order is not
  // checked. HTML is searched as raw source: a tag or entity inside a line would make it fail.
  static void ContieneLoEsperado(const QString& texto) {
    for (const QString& linea : Esperado()) {
      EXPECT_TRUE(texto.contains(linea)) << linea.toStdString() << "\n" << texto.toStdString();
    }
  }
  static QString TextoDePdf(const QString& ruta) {
    QProcess pdftotext;
    // The "-" sends the text to standard output instead of a file beside the PDF. The tool has to
    // be on the PATH of the test run.
    pdftotext.start(QStringLiteral("pdftotext"), {ruta, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) no terminó";
    EXPECT_EQ(pdftotext.exitCode(), 0);
    // The reading may be broken across two lines of the page.
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
  }
  static QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    // A file that cannot be opened reads as empty, so the callers' check of the first bytes fails
    // for a missing file too.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void CopiarDeC() {
    M().AFilas.SetText(u"2");
    M().AColumnas.SetText(u"2");
    M().AFilasExit();
    // The determinant is 2·3 - 1·1 = 5, so the inverse is 3/5, -1/5 over -1/5, 2/5, the values the
    // clipboard tests expect in C.
    const char16_t* textos[2][2] = {{u"2", u"1"}, {u"1", u"3"}};
    for (int32_t r = 1; r <= 2; ++r) {
      for (int32_t c = 1; c <= 2; ++c) M().A.UsuarioEdita(c, r, textos[r - 1][c - 1]);
    }
    M().Fracciones.SetChecked(true);
    M().ComboBox3.SetText(u"Inversa(A)");
    M().btnAplicarClick();
    ASSERT_EQ(Celda(Tabla("C"), 1, 1), QStringLiteral("3/5"));
  }

  // The print dialog answered as a user who chooses a printer that writes
  // the PDF file `ruta`; `impresiones` counts the dialogs shown.
  void ImprimirEnPdf(const QString& ruta) {
    // Starts from the fixture's usual hooks and changes only the printing one, so message boxes
    // and file dialogs are still recorded. The path is captured by value because the hook runs
    // after this function has returned.
    programa->plataforma.PonerGanchos([this, ruta] {
      PlataformaQt::Ganchos g = Ganchos();
      g.impresion = [this, ruta](QPrintDialog& dialogo) {
        ++impresiones;
        dialogo.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialogo.printer()->setOutputFileName(ruta);
        return true;
      };
      return g;
    }());
  }
  // The steps window that `boton` of `ventana` opens, its «Imprimir…»
  // pressed and answered with the PDF file `ruta`; null if none opened.
  QWidget* ImprimirPasos(QWidget& ventana, const char* boton, const TPasosForm& modelo,
                         const QString& ruta) {
    // The hook goes in before the steps window is even opened, so no real print dialog can wait
    // for a user.
    ImprimirEnPdf(ruta);
    Click(En<QPushButton>(ventana, boton));
    QWidget* pasos = programa->plataforma.WidgetDe(modelo);
    if (pasos != nullptr) Click(En<QPushButton>(*pasos, "btnImprimir"));
    return pasos;
  }

  // Deleted with its files when the fixture is destroyed; each test has its own, so the same file
  // name can be used in several.
  QTemporaryDir carpeta;
  int impresiones = 0;
};

TEST_F(Documentos, CopiarDejaElTextoDeSiempreYAlLadoUnaTablaHtml) {
  CopiarDeC();
  VistaTabla* c = Tabla("C");
  c->setFocus();
  c->selectAll();
  QTest::keyClick(c, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* datos = QApplication::clipboard()->mimeData();
  ASSERT_NE(datos, nullptr);
  EXPECT_EQ(datos->text(), QStringLiteral("3/5\t-1/5\n-1/5\t2/5"));
  ASSERT_TRUE(datos->hasHtml());
  const QString html = datos->html();
  EXPECT_TRUE(html.startsWith(QStringLiteral("<table"))) << html.toStdString();
  EXPECT_EQ(html.count(QStringLiteral("<tr>")), 2);
  // The bracket before the value and the closing tag after it make this the whole text of a cell,
  // not part of a longer one.
  EXPECT_TRUE(html.contains(QStringLiteral(">-1/5</td>"))) << html.toStdString();
}

TEST_F(Documentos, EdicionYElMenuDeLaTablaCopianComoLatexYMarkdown) {
  CopiarDeC();
  VistaTabla* c = Tabla("C");
  Click(c->viewport());
  c->selectAll();
  const QString latex = QStringLiteral(
      "\\begin{pmatrix}\n\\frac{3}{5} & -\\frac{1}{5} \\\\\n-\\frac{1}{5} & "
      "\\frac{2}{5}\n\\end{pmatrix}");
  const QString markdown =
      QStringLiteral("| C1 | C2 |\n| ---: | ---: |\n| 3/5 | -1/5 |\n| -1/5 | 2/5 |\n");
  const struct {
    const char* accion;
    QString texto;
  } casos[] = {{"CopiarLatex1", latex}, {"CopiarMarkdown1", markdown}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.accion);
    // Emptied before each route, so an action that copies nothing cannot pass on the text left by
    // the one before.
    QApplication::clipboard()->clear();
    Principal().menuBar()->findChild<QAction*>(caso.accion)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), caso.texto);
    QApplication::clipboard()->clear();
    c->findChild<QMenu*>("MenuCopiar")->findChild<QAction*>(caso.accion)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), caso.texto);
  }
  // The key of the window's item, from the table.
  QApplication::clipboard()->clear();
  QTest::keyClick(c, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), latex);
  // One cell chosen: the whole table, where «Copiar» takes that cell.
  ClickCelda(c, 2, 2);
  QTest::keyClick(c, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), markdown);
  QTest::keyClick(c, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2/5"));
  // A part of it: that part.
  c->selectionModel()->select(QItemSelection(c->model()->index(0, 1), c->model()->index(1, 1)),
                              QItemSelectionModel::ClearAndSelect);
  QTest::keyClick(c, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("\\begin{pmatrix}\n-\\frac{1}{5} \\\\\n\\frac{2}{5}\n\\end{pmatrix}"));
}

TEST_F(Documentos, LaTablaDeSistemasCopiaComoLatexConLaBarraAntesDeB) {
  ReducirSistema();
  auto* tabla = En<VistaTabla>(Sistemas(), "StringGrid1");
  Click(tabla->viewport());
  tabla->selectAll();
  Sistemas().menuBar()->findChild<QAction*>("CopiarLatex1")->trigger();
  // Three columns of coefficients, the bar, then the right-hand side; C, which has no such column,
  // is copied as a plain pmatrix.
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("\\left(\\begin{array}{ccc|c}\n1 & 0 & 0 & \\frac{1}{3} \\\\\n"
                           "0 & 1 & 0 & -\\frac{7}{2} \\\\\n0 & 0 & 1 & 2\n"
                           "\\end{array}\\right)"));
}

TEST_F(Documentos, ExportarSolucionEscribeUnPdfConCadaPasoYLaLectura) {
  ReducirSistema();
  // No extension typed: the chosen filter's is added.
  const QString ruta = carpeta.filePath(QStringLiteral("sistema"));
  archivos.push_back(ruta);
  Sistemas().findChild<QAction*>("ExportarSolucion1")->trigger();
  EXPECT_TRUE(cajas.empty());
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_EQ(dialogos[0].filtros, (QStringList{"Documento PDF (*.pdf)", "Página web (*.html)",
                                              "Documento LaTeX (*.tex)"}));
  const QByteArray pdf = Leer(ruta + QStringLiteral(".pdf"));
  ASSERT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(20).toStdString();
  ContieneLoEsperado(TextoDePdf(ruta + QStringLiteral(".pdf")));
}

TEST_F(Documentos, ElFiltroElegidoDecideElFormatoDeUnNombreSinExtension) {
  ReducirSistema();
  // The hook picks the second filter itself and answers with a bare name, so the .html read below
  // can only come from the filter.
  programa->plataforma.PonerGanchos([this] {
    PlataformaQt::Ganchos g = Ganchos();
    g.dialogo = [this](QFileDialog& dialogo) -> std::optional<QString> {
      dialogo.selectNameFilter(QStringLiteral("Página web (*.html)"));
      return carpeta.filePath(QStringLiteral("sistema"));
    };
    return g;
  }());
  Sistemas().findChild<QAction*>("ExportarSolucion1")->trigger();
  EXPECT_TRUE(cajas.empty());
  const QString html = QString::fromUtf8(Leer(carpeta.filePath(QStringLiteral("sistema.html"))));
  ASSERT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
  ContieneLoEsperado(html);
  EXPECT_EQ(html.count(QStringLiteral("<table")), 6);  // the data and five steps
}

TEST_F(Documentos, ImprimirPasaPorElDialogoDeImpresionYLlevaCadaPaso) {
  ReducirSistema();
  const QString ruta = carpeta.filePath(QStringLiteral("impreso.pdf"));
  ASSERT_NE(ImprimirPasos(Sistemas(), "btnPasos", S().Pasos, ruta), nullptr);
  EXPECT_EQ(impresiones, 1);
  EXPECT_TRUE(cajas.empty());
  ContieneLoEsperado(TextoDePdf(ruta));
}

// «Pasos del método» and the steps of a discussion in the main window print
// and write PDF as the other steps windows do.
TEST_F(Documentos, LosPasosDelMetodoSeImprimenYSeExportanEnPdf) {
  // The discussion's window is not opened here; only its two switches are checked.
  EXPECT_TRUE(M().PasosDiscusion.Pdf && M().PasosDiscusion.Imprimir);
  // The zero in the first pivot position means that LU needs a row exchange.
  PonerA({{u"0", u"1"}, {u"2", u"3"}});
  M().ComboBox3.SetText(u"LU(A)");
  Click(En<QPushButton>(Principal(), "btnAplicar"));
  ASSERT_TRUE(cajas.empty());
  const QString impreso = carpeta.filePath(QStringLiteral("metodo-impreso.pdf"));
  QWidget* pasos = ImprimirPasos(Principal(), "btnPasosMetodo", M().PasosMetodo, impreso);
  ASSERT_NE(pasos, nullptr);
  EXPECT_EQ(impresiones, 1);
  EXPECT_TRUE(cajas.empty());
  EXPECT_TRUE(TextoDePdf(impreso).contains(QStringLiteral("Pasos de «LU(A)»")));
  const QString ruta = carpeta.filePath(QStringLiteral("metodo"));
  // Queued just before the export, whose file dialog takes it as its answer.
  archivos.push_back(ruta);
  Click(En<QPushButton>(*pasos, "btnExportar"));
  EXPECT_TRUE(cajas.empty()) << (cajas.empty() ? "" : cajas[0].texto.toStdString());
  const QByteArray pdf = Leer(ruta + QStringLiteral(".pdf"));
  ASSERT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(20).toStdString();
  EXPECT_TRUE(TextoDePdf(ruta + QStringLiteral(".pdf")).contains(QStringLiteral("Matriz inicial")));
}

// The steps window's keys: Ctrl+Shift+L and Ctrl+Shift+M copy as its
// buttons do, Ctrl+P prints; the systems window prints with Ctrl+P too.
TEST_F(Documentos, LasTeclasDeLosPasosCopianComoLatexYMarkdownEImprimen) {
  ReducirSistema();
  const QString ruta = carpeta.filePath(QStringLiteral("teclas.pdf"));
  ImprimirEnPdf(ruta);
  Click(En<QPushButton>(Sistemas(), "btnPasos"));
  QWidget* pasos = programa->plataforma.WidgetDe(S().Pasos);
  ASSERT_NE(pasos, nullptr);
  // Shortcuts reach only the active window, so the keys below would be lost if the test did not
  // wait for activation.
  pasos->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(pasos));
  const struct {
    const char* boton;
    QKeyCombination tecla;
  } copias[] = {{"btnCopiarLatex", Qt::CTRL | Qt::SHIFT | Qt::Key_L},
                {"btnCopiarMarkdown", Qt::CTRL | Qt::SHIFT | Qt::Key_M}};
  for (const auto& copia : copias) {
    SCOPED_TRACE(copia.boton);
    QApplication::clipboard()->clear();
    Click(En<QPushButton>(*pasos, copia.boton));
    const QString delBoton = QApplication::clipboard()->text();
    // The button's text is the reference for the key; were it empty, a key that did nothing would
    // match it.
    EXPECT_FALSE(delBoton.isEmpty());
    QApplication::clipboard()->clear();
    QTest::keyClick(pasos, copia.tecla.key(), copia.tecla.keyboardModifiers());
    EXPECT_EQ(QApplication::clipboard()->text(), delBoton);
  }
  QTest::keyClick(pasos, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(impresiones, 1);
  EXPECT_TRUE(TextoDePdf(ruta).contains(QStringLiteral("Pasos de «Escalonada Reducida»")));
  // Here only the key assigned to the action is compared; it is not pressed.
  EXPECT_EQ(Sistemas().findChild<QAction*>("ImprimirSolucion1")->shortcut(),
            QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_TRUE(cajas.empty());
}

TEST_F(Documentos, SinPasosExportarEImprimirDicenQueHacerYNoAbrenDialogo) {
  // Opened before any inverse has been computed, so the window has no steps to write.
  Click(En<QPushButton>(Principal(), "btnPasosInversa"));
  QWidget* pasos = programa->plataforma.WidgetDe(M().PasosInversa);
  ASSERT_NE(pasos, nullptr);
  int dialogosDeImpresion = 0;
  programa->plataforma.PonerGanchos([&] {
    PlataformaQt::Ganchos g = Ganchos();
    // Counts the dialog and accepts it, since the count is above 0 from the first call on.
    g.impresion = [&](QPrintDialog&) { return ++dialogosDeImpresion > 0; };
    return g;
  }());
  for (const char* boton : {"btnExportar", "btnImprimir"}) {
    SCOPED_TRACE(boton);
    // Emptied for each button, so that the single box expected is its own and not the previous
    // one's.
    cajas.clear();
    Click(En<QPushButton>(*pasos, boton));
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].icono, QMessageBox::Critical);
    EXPECT_TRUE(cajas[0].texto.startsWith(QStringLiteral("Aún no hay una inversa")));
  }
  // Exporting would show up in the file dialogs and printing in the local counter, so both are
  // checked.
  EXPECT_TRUE(dialogos.empty());
  EXPECT_EQ(dialogosDeImpresion, 0);
}

}  // namespace
}  // namespace tessaru

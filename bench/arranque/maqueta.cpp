// A reference for start-up: the controls of the main window, and nothing of the program behind
// them. It shows what Qt itself spends to build and show such a window (three tables with their
// headers, twelve edits, two editable drop-down lists, nine menus, the bold face of the tables),
// with none of the program's models, registry or settings: the floor below which the desktop
// program cannot start, whatever its own code does.

#include <QAbstractSpinBox>
#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "AlMostrar.h"

namespace {

// Cells as the program's tables show them: a few numbers, row and column headers.
class Celdas : public QAbstractTableModel {
 public:
  // The parent given as padre owns the model, as with any QObject; main passes the table view that
  // shows it.
  Celdas(int filas, int columnas, QChar nombre, QObject* padre)
      : QAbstractTableModel(padre), filas_(filas), columnas_(columnas), nombre_(nombre) {}
  // Both counts ignore the parent index, which suits a flat table view: it asks only about the
  // root.
  int rowCount(const QModelIndex&) const override { return filas_; }
  int columnCount(const QModelIndex&) const override { return columnas_; }
  QVariant data(const QModelIndex& i, int rol) const override {
    // Other roles get an invalid QVariant, so the view falls back on its own font, colours and
    // alignment.
    if (rol != Qt::DisplayRole) return {};
    // Indexes count from 0: in the 4 x 3 table the first cell shows 0 and the last 3 + 2 = 5.
    return QString::number(i.row() + i.column());
  }
  QVariant headerData(int s, Qt::Orientation o, int rol) const override {
    if (rol != Qt::DisplayRole) return {};
    // Sections also count from 0, hence the + 1: with nombre_ B and three columns the top reads
    // B1, B2, B3, and the side plain 1, 2, 3 and so on.
    return o == Qt::Horizontal ? QString(nombre_) + QString::number(s + 1) : QString::number(s + 1);
  }

 private:
  int filas_;
  int columnas_;
  QChar nombre_;
};

// The bold of the program's tables and edits, written here again (src/app/Estilo.cpp has the
// program's own) so that nothing of the program is linked into the reference.
QFont Negrita() {
  // Starts from the application font, so it keeps the family in force when called; only size and
  // weight are replaced.
  QFont f = QApplication::font();
  f.setPixelSize(12);
  f.setBold(true);
  return f;
}

// The layout makes the label and the control children of the new widget, which is returned without
// a parent: it gets one when the caller's layout is installed in a window.
QWidget* ConEtiqueta(const QString& texto, QWidget* control) {
  auto* par = new QWidget;
  auto* columna = new QVBoxLayout(par);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->addWidget(new QLabel(texto));
  columna->addWidget(control);
  return par;
}

// Lista(30, "f") holds f0(A) to f29(A). Being editable, the box also builds a line edit inside it.
QComboBox* Lista(int entradas, const QString& prefijo) {
  auto* caja = new QComboBox;
  caja->setEditable(true);
  QStringList textos;
  for (int i = 0; i < entradas; ++i) textos << prefijo + QString::number(i) + QStringLiteral("(A)");
  caja->addItems(textos);
  return caja;
}

void Menus(QMenuBar* barra) {
  const char* titulos[] = {"&Archivo",
                           "&Edición",
                           "&Ecuaciones Lineales",
                           "Polinomio Característico",
                           "Ajuste Polinomial",
                           "Línea Mínimos Cuadrados",
                           "Pr&opiedades",
                           "Gráfica",
                           "&Sobre Tessaru"};
  // Paired with titulos by index: both arrays and the bound 9 of the loop have to change together.
  const int entradas[] = {14, 16, 8, 10, 6, 6, 30, 1, 3};
  for (int m = 0; m < 9; ++m) {
    QMenu* menu = barra->addMenu(QString::fromUtf8(titulos[m]));
    for (int e = 0; e < entradas[m]; ++e) {
      // Each eighth entry is a submenu of four actions instead of an action: a menu of 30 has them
      // at 7, 15 and 23, one of 6 has none.
      if (e % 8 == 7) {
        QMenu* sub = menu->addMenu(QStringLiteral("Submenú %1").arg(e));
        for (int s = 0; s < 4; ++s) sub->addAction(QStringLiteral("Entrada %1 de A").arg(s));
      } else {
        menu->addAction(QStringLiteral("Entrada %1 de la matriz A").arg(e));
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QFont ventanas = QApplication::font();
  ventanas.setPixelSize(11);
  // Set before any widget exists, so that all are built with the 11-pixel font and none has to be
  // restyled later.
  QApplication::setFont(ventanas);

  QMainWindow ventana;
  ventana.setWindowTitle(QStringLiteral("Tessaru Básica"));
  Menus(ventana.menuBar());
  auto* centro = new QWidget;
  auto* columna = new QVBoxLayout(centro);

  // Built without a parent; addLayout below hands it to columna, and its widgets then become
  // children of centro.
  auto* arriba = new QHBoxLayout;
  const char* nombres[] = {"A: Filas",   "A:Columnas", "B: Filas",
                           "B:Columnas", "C: Filas",   "C:Columnas"};
  for (const char* nombre : nombres) {
    auto* linea = new QLineEdit;
    linea->setFixedWidth(64);
    linea->setAlignment(Qt::AlignCenter);
    linea->setFont(Negrita());
    linea->setText(QStringLiteral("2"));
    arriba->addWidget(ConEtiqueta(QString::fromUtf8(nombre), linea));
  }
  columna->addLayout(arriba);

  auto* tablas = new QHBoxLayout;
  // Rows, then columns, for tables A, B and C.
  const int medidas[3][2] = {{2, 2}, {4, 3}, {2, 2}};
  for (int t = 0; t < 3; ++t) {
    auto* vista = new QTableView;
    vista->setFont(Negrita());
    vista->horizontalHeader()->setFont(Negrita());
    vista->verticalHeader()->setFont(Negrita());
    // The view is made the parent because setModel does not take ownership. The letter follows t:
    // 0 gives A, 2 gives C.
    vista->setModel(new Celdas(medidas[t][0], medidas[t][1], QChar(u'A' + t), vista));
    if (t == 2) {
      auto* pila = new QVBoxLayout;
      auto* pestanas = new QTabBar;
      pestanas->setFont(Negrita());
      // An explicit hide outlasts the showing of the window, so the tab bar is built but takes no
      // room above the third table.
      pestanas->hide();
      pila->addWidget(pestanas);
      pila->addWidget(vista);
      tablas->addLayout(pila);
    } else {
      tablas->addWidget(vista);
    }
  }
  // The only row with a stretch factor, so spare height goes to the tables.
  columna->addLayout(tablas, 1);

  auto* rotulos = new QHBoxLayout;
  for (const char* r : {"Matriz : A", "Matriz : B", "Inversa de A"}) {
    rotulos->addWidget(new QLabel(QString::fromUtf8(r)));
  }
  columna->addLayout(rotulos);

  auto* abajo = new QHBoxLayout;
  auto* editor = new QLineEdit;
  editor->setFont(Negrita());
  abajo->addWidget(ConEtiqueta(QStringLiteral("Editor de Datos"), editor), 3);
  abajo->addWidget(ConEtiqueta(QStringLiteral("Función"), Lista(30, QStringLiteral("f"))));
  // The base class can be created as it is and brings its own line edit. With this one the edits
  // add up to twelve: six sizes, the data editor, the number t, two spin boxes and two editable
  // lists.
  auto* exponente = new QAbstractSpinBox;
  abajo->addWidget(ConEtiqueta(QStringLiteral("Exponente: k"), exponente));
  abajo->addWidget(ConEtiqueta(QStringLiteral("Número: t"), new QLineEdit(QStringLiteral("1"))));
  QComboBox* operacion = Lista(80, QStringLiteral("Operación"));
  operacion->setFont(Negrita());
  abajo->addWidget(ConEtiqueta(QStringLiteral("Operación"), operacion), 3);
  abajo->addWidget(ConEtiqueta(QStringLiteral("Decimales"), new QAbstractSpinBox));
  abajo->addWidget(new QCheckBox(QStringLiteral("Fracciones")));
  columna->addLayout(abajo);

  auto* botones = new QHBoxLayout;
  auto* aplicar = new QPushButton(QStringLiteral("Aplicar"));
  aplicar->setFont(Negrita());
  botones->addWidget(aplicar);
  for (const char* b :
       {"Comprobar mi respuesta", "Gráfica", "Pasos de la inversa", "Pasos del método"}) {
    botones->addWidget(new QPushButton(QString::fromUtf8(b)));
  }
  columna->addLayout(botones);
  columna->addWidget(new QLabel(
      QStringLiteral("Tessaru Básica 1.2 · calculadora de matrices con números de 80 bits")));

  // The window takes ownership of centro and, through it, of the whole tree built above.
  ventana.setCentralWidget(centro);
  ventana.resize(1100, 420);
  ventana.show();
  // The zero timer is queued here but fires only inside exec, so ventana, held by reference, is
  // still alive then. The exit code is the helper's: 0 if the window is visible, 1 if not.
  tessaru::SalirAlMostrar(ventana);
  return QApplication::exec();
}

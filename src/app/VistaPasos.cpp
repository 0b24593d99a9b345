#include "app/VistaPasos.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/Conversion.h"
#include "app/Enlaces.h"
#include "app/Estilo.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"

namespace tessaru {

namespace {

// The rows a step changed, shaded as a highlighter would.
constexpr const char* kFondoCambiada = "#fff0a8";

// A number is never broken across lines: a cell too narrow for it makes the
// table wider (the view scrolls) rather than split "0.3333…" into pieces.
QString Celda(const char* etiqueta, const Texto& texto) {
  return QStringLiteral("<%1 align=\"right\" style=\"white-space:nowrap\">%2</%1>")
      .arg(QString::fromUtf8(etiqueta), AQString(texto).toHtmlEscaped());
}

QString Tabla(const std::vector<Texto>& columnas, const TPasoVista& paso) {
  QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
  // The heading row starts with an empty cell, which stands above the row names.
  if (!columnas.empty()) {
    html += QStringLiteral("<tr><th></th>");
    for (const Texto& c : columnas) html += Celda("th", c);
    html += QStringLiteral("</tr>");
  }
  for (size_t r = 0; r < paso.Celdas.size(); ++r) {
    // Cambiadas is read with the same index as Celdas, so it needs an entry for each row.
    html += paso.Cambiadas[r]
                ? QStringLiteral("<tr bgcolor=\"%1\">").arg(QString::fromUtf8(kFondoCambiada))
                : QStringLiteral("<tr>");
    // Rows count from 0 in the model and from 1 on screen: the first is F1.
    html += Celda("th", u"F" + DesdeAscii(std::to_string(r + 1)));
    for (const Texto& t : paso.Celdas[r]) html += Celda("td", t);
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

}  // namespace

QString VistaPasos::Html(const TPasosForm& modelo) {
  QString html;
  for (const TPasoVista& paso : modelo.Pasos()) {
    html += QStringLiteral("<p><b>%1</b></p>").arg(AQString(paso.Linea).toHtmlEscaped());
    // A step that only reads off a value has no matrix to draw.
    if (!paso.Celdas.empty()) html += Tabla(modelo.Columnas(), paso);
  }
  return html;
}

VistaPasos::VistaPasos(TPasosForm& modelo, PlataformaQt& plataforma, QWidget* parent)
    : QWidget(parent, Qt::Window), modelo_(modelo), plataforma_(plataforma) {
  setObjectName(QStringLiteral("PasosForm"));
  setWindowTitle(AQString(modelo_.Caption()));
  AplicarEstiloVentana(this);
  plataforma_.Vincular(modelo_, this);

  auto* columna = new QVBoxLayout(this);
  titulo_ = new QLabel;
  titulo_->setObjectName(QStringLiteral("Titulo"));
  titulo_->setFont(FuenteNegrita());
  titulo_->setWordWrap(true);
  columna->addWidget(titulo_);
  // How the steps are made, when the list offers a choice (a determinant's).
  opciones_ = new QComboBox;
  opciones_->setObjectName(QStringLiteral("Opciones"));
  opciones_->setAccessibleName(QStringLiteral("Cómo se hacen los pasos"));
  connect(opciones_, &QComboBox::activated, this,
          [this](int i) { Proteger(plataforma_, [this, i] { modelo_.OpcionClick(i); }); });
  columna->addWidget(opciones_);
  lista_ = new QTextBrowser;
  lista_->setObjectName(QStringLiteral("Lista"));
  columna->addWidget(lista_, 1);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  // The tables' keys for a copy as LaTeX or Markdown, and the usual one to
  // print; the others have their letter only.
  const struct {
    const char* nombre;
    const char* caption;
    void (TPasosForm::*manejador)();
    QKeyCombination tecla;
  } acciones[] = {
      {"btnCopiar", "&Copiar", &TPasosForm::btnCopiarClick, {}},
      {"btnCopiarLatex", "Copiar como &LaTeX", &TPasosForm::CopiarComoLatexClick,
       Qt::CTRL | Qt::SHIFT | Qt::Key_L},
      {"btnCopiarMarkdown", "Copiar como &Markdown", &TPasosForm::CopiarComoMarkdownClick,
       Qt::CTRL | Qt::SHIFT | Qt::Key_M},
      {"btnExportar", "E&xportar solución…", &TPasosForm::ExportarSolucionClick, {}},
      {"btnImprimir", "&Imprimir…", &TPasosForm::ImprimirSolucionClick, Qt::CTRL | Qt::Key_P},
  };
  for (const auto& a : acciones) {
    auto* boton = new QPushButton(QString::fromUtf8(a.caption));
    boton->setObjectName(QString::fromUtf8(a.nombre));
    const auto manejador = a.manejador;
    connect(boton, &QPushButton::clicked, this, [this, manejador] {
      Proteger(plataforma_, [this, manejador] { (modelo_.*manejador)(); });
    });
    if (a.tecla != QKeyCombination()) {
      auto* atajo = new QShortcut(QKeySequence(a.tecla), this);
      connect(atajo, &QShortcut::activated, boton, &QPushButton::click);
    }
    botones->addWidget(boton);
  }
  auto* cerrar = new QPushButton(QStringLiteral("C&errar"));
  cerrar->setObjectName(QStringLiteral("btnCerrar"));
  connect(cerrar, &QPushButton::clicked, this,
          [this] { Proteger(plataforma_, [this] { modelo_.Cerrar(); }); });
  botones->addWidget(cerrar);
  // Esc closes it, as the button does.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, cerrar, &QPushButton::click);
  columna->addLayout(botones);

  suscripcion_ = modelo_.Observar([this](const Cambio& cambio) {
    if (cambio.aspecto == Aspecto::Contenido) Dibujar();
  });
  Dibujar();
  resize(std::max(560, sizeHint().width()), 480);
}

VistaPasos::~VistaPasos() { modelo_.DejarDeObservar(suscripcion_); }

void VistaPasos::Dibujar() {
  titulo_->setText(AQString(modelo_.Titulo()));
  const QSignalBlocker bloqueo(opciones_);
  opciones_->clear();
  for (const Texto& o : modelo_.Opciones()) opciones_->addItem(AQString(o));
  opciones_->setCurrentIndex(modelo_.Elegida());
  opciones_->setVisible(!modelo_.Opciones().empty());
  lista_->setHtml(Html(modelo_));
}

void VistaPasos::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  if (colocada_ || parentWidget() == nullptr) return;
  // The first time, beside the window whose steps it lists, so that both can be read.
  ColocarVentana(this, parentWidget()->window(), Colocacion::AlLado);
  colocada_ = true;
}

void VistaPasos::closeEvent(QCloseEvent* evento) {
  // The window closes in any case; the model is told afterwards and cannot refuse.
  evento->accept();
  Proteger(plataforma_, [this] { modelo_.UsuarioCierra(); });
}

}  // namespace tessaru

#include "app/PlataformaQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPushButton>
#include <QTreeView>
#include <QUrl>

#include "app/Conversion.h"
#include "app/Dialogos.h"
#include "controls/ArchivosRecientes.h"
#include "controls/Ventana.h"

namespace tessaru {

namespace {
// Boxes belong to the window the user is working in, so that they stay above
// it and come back to it.
QWidget* Dueno() { return QApplication::activeWindow(); }

// The titles contain accented letters, as in "Información", so the bytes are read as UTF-8.
QString TituloCaja(const char* tipo) { return QString::fromUtf8(tipo); }
}  // namespace

// Binding the same control again replaces its widget. The map holds a guarded pointer, so a
// destroyed widget is later found as nullptr and not as a dangling address.
void PlataformaQt::Vincular(Control& control, QWidget* widget) { controles_[&control] = widget; }

void PlataformaQt::Vincular(Ventana& ventana, QWidget* widget) { ventanas_[&ventana] = widget; }

QWidget* PlataformaQt::WidgetDe(const Control& control) const {
  const auto it = controles_.find(&control);
  return it == controles_.end() ? nullptr : it->second.data();
}

void PlataformaQt::VincularDiferida(Ventana& ventana, std::function<QWidget*()> crear) {
  // Only stores the function. The pointer to the window is kept beside it because the map's key is
  // const, while Vincular needs a window it may change.
  diferidas_[&ventana] = Diferida{&ventana, std::move(crear)};
}

QWidget* PlataformaQt::Construida(const Ventana& ventana) const {
  const auto it = ventanas_.find(&ventana);
  return it == ventanas_.end() ? nullptr : it->second.data();
}

QWidget* PlataformaQt::WidgetDe(const Ventana& ventana) {
  if (ventanas_.contains(&ventana)) return Construida(ventana);
  const auto diferida = diferidas_.find(&ventana);
  if (diferida == diferidas_.end()) return nullptr;
  Diferida pendiente = std::move(diferida->second);
  diferidas_.erase(diferida);
  QWidget* widget = nullptr;
  try {
    widget = pendiente.crear();
  } catch (...) {
    // A view that could not be built (its module missing) is tried again
    // the next time it is needed.
    diferidas_.emplace(&ventana, std::move(pendiente));
    throw;
  }
  if (!ventanas_.contains(&ventana)) Vincular(*pendiente.ventana, widget);
  if (AlConstruir && widget != nullptr) AlConstruir(*pendiente.ventana, *widget);
  if (Control* enfocado = pendiente.ventana->FocoVentana().Actual()) Enfocar(*enfocado);
  return widget;
}

QAbstractButton* PlataformaQt::Ejecutar(QMessageBox& caja) {
  if (ganchos_.caja) return ganchos_.caja(caja);
  caja.exec();
  return caja.clickedButton();
}

void PlataformaQt::MostrarError(const Texto& texto) {
  QMessageBox caja(QMessageBox::Critical, TituloCaja("Error"), AQString(texto), QMessageBox::Ok,
                   Dueno());
  // Return and Esc both close it.
  caja.setDefaultButton(QMessageBox::Ok);
  Ejecutar(caja);
}

void PlataformaQt::MostrarInformacion(const Texto& texto) {
  QMessageBox caja(QMessageBox::Information, TituloCaja("Información"), AQString(texto),
                   QMessageBox::Ok, Dueno());
  caja.setDefaultButton(QMessageBox::Ok);
  Ejecutar(caja);
}

Respuesta PlataformaQt::Preguntar(const Texto& texto) {
  QMessageBox caja(QMessageBox::Question, TituloCaja("Confirmación"), AQString(texto),
                   QMessageBox::Yes | QMessageBox::No, Dueno());
  // No is both the default and the escape button, so neither Enter nor Esc alone confirms
  // anything.
  caja.setDefaultButton(QMessageBox::No);
  caja.setEscapeButton(QMessageBox::No);
  QAbstractButton* pulsado = Ejecutar(caja);
  // Closing the box without a button answers No.
  return pulsado != nullptr && pulsado == caja.button(QMessageBox::Yes) ? Respuesta::Si
                                                                        : Respuesta::No;
}

std::optional<size_t> PlataformaQt::ElegirOpcion(const Texto& pregunta,
                                                 const std::vector<Texto>& opciones) {
  QMessageBox caja(QMessageBox::Question, TituloCaja("Confirmación"), AQString(pregunta),
                   QMessageBox::Cancel, Dueno());
  // Kept in the order of opciones, so a position here is the index to return. The box may lay its
  // buttons out in another order, which is why the pressed one is found by pointer: the second of
  // three options gives 1.
  std::vector<QAbstractButton*> botones;
  for (const Texto& opcion : opciones) {
    botones.push_back(caja.addButton(AQString(opcion), QMessageBox::AcceptRole));
  }
  // The first option answers Enter. With no options, the box has only Cancel and the result is
  // nullopt.
  if (!botones.empty()) caja.setDefaultButton(qobject_cast<QPushButton*>(botones.front()));
  caja.setEscapeButton(QMessageBox::Cancel);
  QAbstractButton* pulsado = Ejecutar(caja);
  for (size_t i = 0; i < botones.size(); ++i) {
    if (pulsado != nullptr && pulsado == botones[i]) return i;
  }
  return std::nullopt;
}

std::optional<QString> PlataformaQt::Ejecutar(QFileDialog& dialogo) {
  if (ganchos_.dialogo) return ganchos_.dialogo(dialogo);
  // The selection is checked too, since constFirst needs a list that is not empty.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return dialogo.selectedFiles().constFirst();
}

std::optional<RutaArchivo> PlataformaQt::ElegirArchivo(const PedidoArchivo& pedido, bool guardar) {
  QFileDialog dialogo(Dueno());
  dialogo.setWindowTitle(guardar ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
  dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // The windows ask about replacing a file themselves.
  dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialogo.setNameFilters(FiltrosQt(pedido.filtro));
  // A dialog of several kinds of document adds the extension of the filter
  // chosen, once it is closed.
  if (guardar && !pedido.extensionDelFiltro) dialogo.setDefaultSuffix(AQString(pedido.extension));
  const QString ultima = NombreQt(ultimaCarpeta_);
  const bool hayUltima = !ultima.isEmpty() && QFileInfo(ultima).isDir();
  if (hayUltima) dialogo.setDirectory(ultima);
  if (!pedido.nombrePropuesto.empty()) {
    const QFileInfo propuesto(NombreQt(pedido.nombrePropuesto));
    // A bare name ("grafica.png") is proposed in the last folder, if there
    // is one.
    const bool conCarpeta = pedido.nombrePropuesto.has_parent_path() || !hayUltima;
    if (conCarpeta && !propuesto.path().isEmpty() && propuesto.dir().exists()) {
      dialogo.setDirectory(propuesto.absolutePath());
    }
    dialogo.selectFile(propuesto.fileName());
  }
  // Qt's own dialog (no desktop's at hand) in its detailed view: the columns
  // size to their texts, so the size of a file is never cut.
  if (auto* detalle = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* columnas = detalle->header();
    columnas->setStretchLastSection(false);
    columnas->setSectionResizeMode(QHeaderView::ResizeToContents);
    columnas->setSectionResizeMode(0, QHeaderView::Stretch);  // the names take the rest
  }
  auto elegido = Ejecutar(dialogo);
  if (!elegido || elegido->isEmpty()) return std::nullopt;
  QString extension = AQString(pedido.extension);
  if (guardar && pedido.extensionDelFiltro) {
    extension = ExtensionDeFiltro(dialogo.selectedNameFilter(), extension);
  }
  RutaArchivo ruta = RutaDeNombreElegido(guardar ? ConExtension(*elegido, extension) : *elegido);
  if (ruta.has_parent_path()) ultimaCarpeta_ = ArchivosRecientes::Normalizar(ruta).parent_path();
  return ruta;
}

std::optional<RutaArchivo> PlataformaQt::ElegirArchivoAbrir(const PedidoArchivo& pedido) {
  return ElegirArchivo(pedido, false);
}

std::optional<RutaArchivo> PlataformaQt::ElegirArchivoGuardar(const PedidoArchivo& pedido) {
  return ElegirArchivo(pedido, true);
}

void PlataformaQt::PonerPortapapeles(const Texto& texto) {
  QApplication::clipboard()->setText(AQString(texto));
}

void PlataformaQt::PonerPortapapelesConHtml(const Texto& texto, const Texto& html) {
  auto* datos = new QMimeData;
  datos->setText(AQString(texto));
  datos->setHtml(AQString(html));
  QApplication::clipboard()->setMimeData(datos);
}

bool PlataformaQt::AceptarImpresion(QPrintDialog& dialogo) {
  if (ganchos_.impresion) return ganchos_.impresion(dialogo);
  return dialogo.exec() == QDialog::Accepted;
}

Texto PlataformaQt::LeerPortapapeles() { return ATexto(QApplication::clipboard()->text()); }

void PlataformaQt::Enfocar(Control& control) {
  QWidget* widget = WidgetDe(control);
  // A control whose view is not built yet has no widget; WidgetDe repeats the focus move once the
  // view exists.
  if (widget == nullptr) return;
  // The focus may already be inside the widget: a table's in-place editor,
  // the edit of a spin box or a combo box. Moving it would close the editor.
  QWidget* actual = QApplication::focusWidget();
  if (actual != nullptr && (actual == widget || widget->isAncestorOf(actual))) return;
  widget->setFocus(Qt::OtherFocusReason);
}

void PlataformaQt::MostrarVentana(Ventana& ventana) {
  QWidget* widget = nullptr;
  try {
    widget = WidgetDe(ventana);
  } catch (...) {
    // The window never came up: to its model it is closed, as if the user
    // had closed it, so that asking again tries again.
    ventana.UsuarioCierra();
    throw;
  }
  if (widget == nullptr) return;
  widget->show();
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) widget->raise();
  widget->activateWindow();
}

void PlataformaQt::OcultarVentana(Ventana& ventana) {
  // A view not built yet was never shown: there is nothing to hide.
  QWidget* widget = Construida(ventana);
  if (widget == nullptr) return;
  // Hiding a dialog also ends its modal loop.
  if (auto* dialogo = qobject_cast<QDialog*>(widget)) {
    // For a dialog in exec, done hides it and makes exec return in MostrarModal. A plain widget
    // only needs hiding, since the loop there watches its visibility.
    dialogo->done(QDialog::Rejected);
  } else {
    widget->hide();
  }
}

void PlataformaQt::MostrarModal(Ventana& ventana) {
  QWidget* widget = WidgetDe(ventana);
  if (widget == nullptr) return;
  // The hook runs with the window already visible, and may close it itself or leave that to the
  // check after it.
  if (ganchos_.modal) {
    widget->show();
    ganchos_.modal(ventana, *widget);
    if (widget->isVisible()) widget->hide();
    return;
  }
  if (auto* dialogo = qobject_cast<QDialog*>(widget)) {
    dialogo->exec();
    return;
  }
  // A plain widget shown modally: a local loop that ends when it is hidden.
  widget->setWindowModality(Qt::ApplicationModal);
  // Shown after the modality is set, because Qt does not apply a change of modality to a window
  // already visible.
  widget->show();
  // WaitForMoreEvents sleeps until something arrives, so the loop does not spin. Visibility is
  // checked after each round, and the call returns to the model only when the window has been
  // hidden. The widget must therefore not be deleted in the meantime.
  QEventLoop bucle;
  while (widget->isVisible()) bucle.processEvents(QEventLoop::WaitForMoreEvents);
  // Set back so that a later MostrarVentana shows the same widget without blocking the other
  // windows.
  widget->setWindowModality(Qt::NonModal);
}

void PlataformaQt::AnotarReciente(const RutaArchivo& ruta) {
  if (AlAnotarReciente) AlAnotarReciente(ruta);
}

void PlataformaQt::AbrirDocumento(const Texto& ruta) {
  // Neither a missing document nor a missing viewer is reported.
  try {
    // The answer is dropped on purpose; callers that need it use PedirAbrirDocumento directly.
    PedirAbrirDocumento(ruta);
  } catch (...) {
  }
}

bool PlataformaQt::PedirAbrirDocumento(const Texto& ruta) {
  if (ganchos_.documento) return ganchos_.documento(AQString(ruta));
  // fromLocalFile turns the path into a file URL, so characters such as "#" or "%" in a name stay
  // part of it.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(AQString(ruta)));
}

}  // namespace tessaru

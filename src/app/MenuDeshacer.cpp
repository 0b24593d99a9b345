/*
 * Builds the undo and redo items, keeps their text and enabled state in step with the history
 * through OnCambio, and turns the window's key events into triggers of those items. A key comes
 * through Atender twice: first as a ShortcutOverride, which is accepted so that Qt goes on to
 * deliver a KeyPress, then as that press, which triggers the action. Menu clicks and keys
 * therefore both end in Ejecutar.
 */
#include "app/MenuDeshacer.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "app/Conversion.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"

namespace tessaru {

namespace {

enum class Atajo { Ninguno, Deshacer, Rehacer };

Atajo AtajoDe(const QKeyEvent& tecla) {
  // Only these three modifiers count, so a keypad flag does not spoil a match, while Ctrl+Alt+Z
  // matches nothing because Alt stays in the mask.
  const Qt::KeyboardModifiers mods =
      tecla.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  if (tecla.key() == Qt::Key_Z && mods == Qt::ControlModifier) return Atajo::Deshacer;
  if (tecla.key() == Qt::Key_Y && mods == Qt::ControlModifier) return Atajo::Rehacer;
  if (tecla.key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    return Atajo::Rehacer;
  }
  return Atajo::Ninguno;
}

// "&Deshacer" followed by the step's name, whose own "&" are not mnemonics.
QString Caption(const QString& accion, const Texto& paso) {
  if (paso.empty()) return accion;
  QString nombre = AQString(paso);
  // A step named "A&B" becomes "&Deshacer A&&B", which the menu shows as "Deshacer A&B".
  nombre.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return accion + QLatin1Char(' ') + nombre;
}

}  // namespace

MenuDeshacer::MenuDeshacer(QWidget* ventana, QMenuBar* barra, HistorialBase& historial,
                           PlataformaQt& plataforma, std::function<void()> deshacer,
                           std::function<void()> rehacer)
    : QObject(ventana), ventana_(ventana), historial_(historial), plataforma_(plataforma) {
  QMenu* menu = barra->addMenu(QStringLiteral("E&dición"));
  menu_ = menu;
  menu->menuAction()->setObjectName(QStringLiteral("Edicion1"));
  deshacer_ = menu->addAction(QStringLiteral("&Deshacer"));
  deshacer_->setObjectName(QStringLiteral("Deshacer1"));
  rehacer_ = menu->addAction(QStringLiteral("&Rehacer"));
  rehacer_->setObjectName(QStringLiteral("Rehacer1"));
  // Shown in the menu; the keys themselves are taken by Atender, wherever
  // the window's focus is.
  deshacer_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  rehacer_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  for (QAction* a : {deshacer_, rehacer_}) a->setShortcutContext(Qt::WidgetShortcut);
  connect(deshacer_, &QAction::triggered, this, [this, deshacer] { Ejecutar(deshacer); });
  connect(rehacer_, &QAction::triggered, this, [this, rehacer] { Ejecutar(rehacer); });
  // OnCambio holds one handler, so this replaces whatever was set there before.
  historial_.OnCambio = [this] { Actualizar(); };
  Actualizar();
}

MenuDeshacer::~MenuDeshacer() {
  // The history must still exist at this point; left in place, the handler would call into a
  // destroyed object at the next change.
  historial_.OnCambio = nullptr;
  if (filtrando_) qApp->removeEventFilter(this);
}

void MenuDeshacer::Filtrar() {
  // The flag makes repeated calls harmless, since installing again would move this filter ahead of
  // later ones, and it tells the destructor whether there is a filter to remove.
  if (filtrando_) return;
  qApp->installEventFilter(this);
  filtrando_ = true;
}

void MenuDeshacer::Ejecutar(const std::function<void()>& accion) { Proteger(plataforma_, accion); }

void MenuDeshacer::Actualizar() {
  deshacer_->setText(Caption(QStringLiteral("&Deshacer"), historial_.NombreDeshacer()));
  deshacer_->setEnabled(historial_.PuedeDeshacer());
  rehacer_->setText(Caption(QStringLiteral("&Rehacer"), historial_.NombreRehacer()));
  rehacer_->setEnabled(historial_.PuedeRehacer());
}

bool MenuDeshacer::Atender(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::ShortcutOverride && evento->type() != QEvent::KeyPress) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(objeto);
  // An application filter also sees events for objects that are not widgets and for other windows;
  // those go on untouched.
  if (widget == nullptr || widget->window() != ventana_) return false;
  auto* tecla = static_cast<QKeyEvent*>(evento);
  const Atajo atajo = AtajoDe(*tecla);
  if (atajo == Atajo::Ninguno) return false;
  if (evento->type() == QEvent::ShortcutOverride) {
    // Taken as a plain press, so that it comes here and no edit keeps it.
    tecla->accept();
    return true;
  }
  QAction* accion = atajo == Atajo::Deshacer ? deshacer_ : rehacer_;
  // With nothing to undo or redo the key is still consumed, so a focused edit does not undo its
  // own text instead.
  if (accion->isEnabled()) accion->trigger();
  return true;
}

bool MenuDeshacer::eventFilter(QObject* objeto, QEvent* evento) {
  return Atender(objeto, evento) || QObject::eventFilter(objeto, evento);
}

}  // namespace tessaru

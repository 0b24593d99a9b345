/*
 * Inserts a submenu into the window's file menu and rewrites it from the recent files list
 * whenever Actualizar runs. The file menu and the place in it are found by object name, so the
 * menu bar must be filled before this object is built. Picking an entry or the emptying item only
 * calls the callbacks; the list is read by reference, never changed here, and has to outlive its
 * use in Actualizar.
 */
#include "app/MenuRecientes.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/Conversion.h"
#include "controls/RutaArchivo.h"

namespace tessaru {

namespace {

QMenu* MenuArchivo(QMainWindow* ventana) {
  for (QAction* a : ventana->menuBar()->actions()) {
    if (a->objectName() == QStringLiteral("Archivo1")) return a->menu();
  }
  return nullptr;
}

// "&" in a file name is a letter, not a mnemonic.
QString SinMnemonico(QString texto) {
  return texto.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

MenuRecientes::MenuRecientes(QMainWindow* ventana, const ArchivosRecientes& recientes,
                             std::function<void(const RutaArchivo&)> abrir,
                             std::function<void()> vaciar)
    : QObject(ventana),
      recientes_(recientes),
      abrir_(std::move(abrir)),
      vaciar_(std::move(vaciar)) {
  QMenu* archivo = MenuArchivo(ventana);
  // Without a file menu menu_ stays null, and Actualizar returns at once.
  if (archivo == nullptr) return;
  menu_ = new QMenu(QStringLiteral("Archivos &recientes"), archivo);
  menu_->menuAction()->setObjectName(QStringLiteral("ArchivosRecientes1"));
  // Just above «Salir» and the line that sets it apart.
  QAction* antes = nullptr;
  const QList<QAction*> items = archivo->actions();
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (items[i]->objectName() != QStringLiteral("Salir1")) continue;
    antes = i > 0 && items[i - 1]->isSeparator() ? items[i - 1] : items[i];
  }
  // If the exit item was not found, antes is null and the submenu goes at the end.
  archivo->insertMenu(antes, menu_);
  archivo->insertSeparator(menu_->menuAction());
  Actualizar();
}

QString MenuRecientes::Caption(size_t indice, const RutaArchivo& ruta) {
  const QString carpeta = QDir::toNativeSeparators(AQString(RutaLegible(ruta.parent_path())));
  const QString casa = QDir::toNativeSeparators(QDir::homePath());
  QString corta = carpeta;
  // The separator is part of the test so that only whole folder names match: with home /home/u,
  // /home/u/docs becomes ~/docs but /home/u2 stays as it is.
  if (!casa.isEmpty() && (carpeta == casa || carpeta.startsWith(casa + QDir::separator()))) {
    corta = QStringLiteral("~") + carpeta.mid(casa.size());
  }
  // Indices 0 to 8 get the mnemonics &1 to &9; index 9 gives a plain "10", as a mnemonic is a
  // single character.
  const QString numero =
      indice < 9 ? QStringLiteral("&%1").arg(indice + 1) : QString::number(indice + 1);
  return numero + QLatin1Char(' ') + SinMnemonico(AQString(RutaLegible(ruta.filename()))) +
         QStringLiteral(" (") + SinMnemonico(corta) + QLatin1Char(')');
}

void MenuRecientes::Actualizar() {
  if (menu_ == nullptr) return;
  menu_->clear();
  const auto& lista = recientes_.Lista();
  for (size_t i = 0; i < lista.size(); ++i) {
    QAction* item = menu_->addAction(Caption(i, lista[i]));
    item->setObjectName(QStringLiteral("Reciente%1").arg(i + 1));
    item->setStatusTip(QDir::toNativeSeparators(AQString(RutaLegible(lista[i]))));
    item->setToolTip(item->statusTip());
    // The lambda keeps its own copy, because the list may have changed by the time the queued call
    // runs.
    const RutaArchivo ruta = lista[i];
    // Queued: opening rewrites this menu, which deletes the item whose
    // signal is running.
    connect(
        item, &QAction::triggered, this, [this, ruta] { abrir_(ruta); }, Qt::QueuedConnection);
  }
  if (lista.empty()) {
    menu_->addAction(QStringLiteral("&Ninguno"))->setEnabled(false);
  }
  menu_->addSeparator();
  QAction* vaciar = menu_->addAction(QStringLiteral("&Vaciar la lista"));
  vaciar->setObjectName(QStringLiteral("VaciarRecientes1"));
  vaciar->setEnabled(!lista.empty());
  connect(
      vaciar, &QAction::triggered, this, [this] { vaciar_(); }, Qt::QueuedConnection);
  // QMenu does not show its actions' tooltips unless told to.
  menu_->setToolTipsVisible(true);
}

}  // namespace tessaru

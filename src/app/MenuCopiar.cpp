/*
 * Fills the end of an edit menu and one context menu per table from the same short item list, and
 * sends every pick to VistaTabla::CopiarComo. The edit menu's actions look up actual_ when they
 * fire, and the event filter on each table moves actual_ as focus arrives, while a context menu's
 * actions are bound to their own table.
 */
#include "app/MenuCopiar.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>

#include "app/VistaTabla.h"

namespace tessaru {

namespace {

struct ItemDeCopia {
  const char* nombre;
  const char* caption;
  QKeyCombination tecla;
  VistaTabla::Copia forma;
};

// The order counts: the constructor hands entries 0, 1 and 2 to copiar_, latex_ and markdown_, and
// its array has room for just these three.
constexpr ItemDeCopia kItems[] = {
    {"Copiar1", "&Copiar", Qt::CTRL | Qt::Key_C, VistaTabla::Copia::Plano},
    {"CopiarLatex1", "Copiar como &LaTeX", Qt::CTRL | Qt::SHIFT | Qt::Key_L,
     VistaTabla::Copia::Latex},
    {"CopiarMarkdown1", "Copiar como &Markdown", Qt::CTRL | Qt::SHIFT | Qt::Key_M,
     VistaTabla::Copia::Markdown},
};

// The item in `menu`, its key shown (who takes the key is the caller's).
QAction* NuevoItem(QMenu* menu, const ItemDeCopia& item) {
  QAction* a = menu->addAction(QString::fromUtf8(item.caption));
  a->setObjectName(QString::fromUtf8(item.nombre));
  a->setShortcut(QKeySequence(item.tecla));
  return a;
}

}  // namespace

MenuCopiar::MenuCopiar(QWidget* ventana, QMenu* edicion, std::vector<VistaTabla*> tablas)
    : QObject(ventana), tablas_(std::move(tablas)) {
  // With no tables this stays null, and the edit menu's actions then do nothing.
  actual_ = tablas_.empty() ? nullptr : tablas_.front();
  edicion->addSeparator();
  QAction* acciones[3] = {};
  for (size_t i = 0; i < std::size(kItems); ++i) {
    const ItemDeCopia& item = kItems[i];
    QAction* a = NuevoItem(edicion, item);
    // Ctrl+C stays the key of whatever has the focus (an edit copies its
    // own text); the menu only shows it.
    a->setShortcutContext(item.forma == VistaTabla::Copia::Plano ? Qt::WidgetShortcut
                                                                 : Qt::WindowShortcut);
    const VistaTabla::Copia forma = item.forma;
    connect(a, &QAction::triggered, this, [this, forma] {
      if (actual_ != nullptr) actual_->CopiarComo(forma);
    });
    acciones[i] = a;
  }
  copiar_ = acciones[0];
  latex_ = acciones[1];
  markdown_ = acciones[2];
  for (VistaTabla* tabla : tablas_) {
    tabla->installEventFilter(this);
    auto* menu = new QMenu(tabla);
    menu->setObjectName(QStringLiteral("MenuCopiar"));
    for (const ItemDeCopia& item : kItems) {
      QAction* a = NuevoItem(menu, item);
      // Shown only: the window's items take the keys.
      a->setShortcutContext(Qt::WidgetShortcut);
      const VistaTabla::Copia forma = item.forma;
      // The table is the connection's context object, so the connection ends with it.
      connect(a, &QAction::triggered, tabla, [tabla, forma] { tabla->CopiarComo(forma); });
    }
    // Pushed in the order of tablas_, so that MenuDe can use one index for both vectors.
    menus_.push_back(menu);
    tabla->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this point in its viewport's coordinates, so the viewport has to map
    // it.
    connect(tabla, &QWidget::customContextMenuRequested, menu,
            [tabla, menu](const QPoint& p) { menu->popup(tabla->viewport()->mapToGlobal(p)); });
  }
}

QMenu* MenuCopiar::MenuDe(const VistaTabla* tabla) const {
  for (size_t i = 0; i < tablas_.size(); ++i) {
    if (tablas_[i] == tabla) return menus_[i];
  }
  return nullptr;
}

bool MenuCopiar::eventFilter(QObject* objeto, QEvent* evento) {
  // Losing focus is ignored, so actual_ still names the table while a menu is open.
  if (evento->type() == QEvent::FocusIn) {
    for (VistaTabla* tabla : tablas_) {
      if (objeto == tabla) actual_ = tabla;
    }
  }
  return QObject::eventFilter(objeto, evento);
}

}  // namespace tessaru

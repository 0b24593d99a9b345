/*
 * An event filter on the line edit sees each key press before the edit does and settles who takes
 * it: a cell move, a pasted range, otraTecla or, when these decline, the edit itself. The table is
 * asked for anew at each press, so one filter serves whichever table the editor writes at that
 * moment.
 */
#include "app/EditorDeDatos.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/Conversion.h"
#include "app/PlataformaQt.h"
#include "app/Proteger.h"
#include "app/Teclas.h"
#include "controls/CopiarPegar.h"

namespace tessaru {

TeclasEditorDeDatos::TeclasEditorDeDatos(PlataformaQt& plataforma, QLineEdit* editor,
                                         std::function<TablaCeldas*()> tabla,
                                         std::function<void(int32_t, int32_t)> avanzar)
    : QObject(editor),
      plataforma_(plataforma),
      tabla_(std::move(tabla)),
      avanzar_(std::move(avanzar)) {
  editor->installEventFilter(this);
}

bool TeclasEditorDeDatos::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
  auto& tecla = *static_cast<QKeyEvent*>(evento);
  TablaCeldas* tabla = tabla_();
  if (tabla == nullptr) return false;
  if (const auto paso = PasoDeTecla(tecla)) {
    Proteger(plataforma_, [&] { avanzar_(paso->first, paso->second); });
    return true;
  }
  if (tecla.matches(QKeySequence::Paste)) {
    const Texto pegado = ATexto(QApplication::clipboard()->text());
    // A single value returns here, so the edit does its own paste and otraTecla is not asked.
    if (!EsRango(pegado)) return false;
    Proteger(plataforma_, [&] {
      if (pegar) {
        pegar(*tabla, pegado);
      } else {
        PegarEnTabla(*tabla, pegado);
      }
    });
    return true;
  }
  return otraTecla && otraTecla(tecla);
}

}  // namespace tessaru

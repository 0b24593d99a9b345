#include "controls/ControlTexto.h"

#include <algorithm>

namespace tessaru {

namespace {
constexpr char16_t kRetroceso = 8;

int32_t Acotar(int32_t v, int32_t lo, int32_t hi) { return std::clamp(v, lo, hi); }
}  // namespace

bool ControlTexto::Reemplazar(Texto texto, int32_t caret, bool avisar) {
  // Compared before the move; equal text still sets the caret and notifies Seleccion, but raises
  // neither Text nor OnChange.
  const bool cambia = texto != text_;
  text_ = std::move(texto);
  selStart_ = Acotar(caret, 0, Largo());
  selLength_ = 0;
  if (cambia) Notificar(Aspecto::Text);
  Notificar(Aspecto::Seleccion);
  if (cambia && avisar && OnChange) OnChange();
  return cambia;
}

void ControlTexto::SetText(Texto texto) {
  if (texto == text_) return;
  const auto fin = static_cast<int32_t>(texto.size());
  Reemplazar(std::move(texto), fin, SetTextAvisa());
}

void ControlTexto::SetSelStart(int32_t pos) {
  selStart_ = Acotar(pos, 0, Largo());
  selLength_ = 0;
  Notificar(Aspecto::Seleccion);
}

void ControlTexto::SetSelLength(int32_t len) {
  // Measured from selStart_, so with 5 characters and start 3 a length of 9 becomes 2; a negative
  // one becomes 0.
  selLength_ = Acotar(len, 0, Largo() - selStart_);
  Notificar(Aspecto::Seleccion);
}

void ControlTexto::SelectAll() {
  selStart_ = 0;
  selLength_ = Largo();
  Notificar(Aspecto::Seleccion);
}

Texto ControlTexto::SelText() const {
  return text_.substr(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
}

void ControlTexto::SetReadOnly(bool soloLectura) {
  if (soloLectura == readOnly_) return;
  readOnly_ = soloLectura;
  Notificar(Aspecto::SoloLectura);
}

void ControlTexto::ReemplazarSeleccion(const Texto& nuevo) {
  Texto texto = text_;
  texto.replace(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_), nuevo);
  const int32_t caret = selStart_ + static_cast<int32_t>(nuevo.size());
  Reemplazar(std::move(texto), caret, true);
}

bool ControlTexto::Pegar(const Texto& texto) {
  if (readOnly_) return false;
  // A one-line edit keeps only the first line of what is pasted into it.
  const auto salto = texto.find_first_of(u"\r\n");
  // Without a line break salto is npos, so substr takes everything; a leading break inserts
  // nothing and just deletes the selection.
  ReemplazarSeleccion(texto.substr(0, salto));
  return true;
}

void ControlTexto::UsuarioEdita(Texto texto, int32_t caret) {
  if (readOnly_) {
    // The widget must show the model again.
    Notificar(Aspecto::Text);
    return;
  }
  Reemplazar(std::move(texto), caret, true);
}

void ControlTexto::UsuarioSelecciona(int32_t selStart, int32_t selLength) {
  selStart_ = Acotar(selStart, 0, Largo());
  selLength_ = Acotar(selLength, 0, Largo() - selStart_);
  Notificar(Aspecto::Seleccion);
}

void ControlTexto::EscribirTecla(char16_t tecla) { ReemplazarSeleccion(Texto(1, tecla)); }

void ControlTexto::Retroceder() {
  if (selLength_ == 0 && selStart_ > 0) {
    selStart_ -= 1;
    selLength_ = 1;
  }
  if (selLength_ > 0) ReemplazarSeleccion(Texto());
}

char16_t ControlTexto::UsuarioTecla(char16_t tecla) {
  AntesDeTecla();
  if (OnKeyPress) OnKeyPress(tecla);
  if (tecla == 0 || readOnly_) return tecla;
  if (tecla == kRetroceso) {
    Retroceder();
    return tecla;
  }
  if (tecla < u' ') return tecla;
  if (soloDigitos_ && (tecla < u'0' || tecla > u'9')) return tecla;
  EscribirTecla(tecla);
  return tecla;
}

void ControlTexto::UsuarioClick() {
  if (OnClick) OnClick();
}

void ControlTexto::UsuarioDobleClick() {
  if (OnDblClick) OnDblClick();
}

void ControlTexto::AlRecibirFoco() {
  if (autoSelect_) SelectAll();
}

}  // namespace tessaru

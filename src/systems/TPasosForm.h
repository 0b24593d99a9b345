#pragma once
// The steps window: a non-modal window that lists the steps of a reduction,
// each as a numbered line followed by the matrix after it, the rows that
// changed marked; the systems window shows the steps of its last reduction
// in one, the main window those of its last inverse in another.
//
//   TPasosForm pasos(plataforma, u"Pasos");
//   pasos.Poner(u"Escalonada Reducida", {u" x1", u" x2", u" b"}, VistaDePasos(...));
//   pasos.Mostrar();
//   pasos.btnCopiarClick();   // the whole list on the clipboard as plain text

#include <cstdint>
#include <functional>
#include <vector>

#include "controls/Ventana.h"
#include "systems/TextoPasos.h"

namespace tessaru {

class TPasosForm : public Ventana {
 public:
  TPasosForm(Plataforma& plataforma, Texto caption) : Ventana(plataforma, std::move(caption)) {}

  // Replaces what the window lists and notifies Aspecto::Contenido.
  void Poner(Texto titulo, std::vector<Texto> columnas, std::vector<TPasoVista> pasos);
  // The steps of `registro` with their numbers as `numero` writes them, under
  // "Pasos de «<nombre>»"; only the text `sinPasos` when nombre is empty
  // (nothing was reduced yet).
  void PonerRegistro(const Texto& nombre, const Texto& sinPasos, std::vector<Texto> columnas,
                     const TRegistroPasos& registro, const TextoDeNumero& numero);

  const Texto& Titulo() const { return titulo_; }
  const std::vector<Texto>& Columnas() const { return columnas_; }
  const std::vector<TPasoVista>& Pasos() const { return pasos_; }

  Texto TextoPlano() const { return PasosComoTexto(titulo_, pasos_); }

  // A choice of how the steps are made, shown above the list ("Desarrollo
  // por la línea con más ceros", "Eliminación"); none when empty. Choosing
  // runs alElegir with the place of the choice, which puts the new steps.
  // It takes effect with the next Poner.
  void PonerOpciones(std::vector<Texto> opciones, int32_t elegida,
                     std::function<void(int32_t)> alElegir);
  const std::vector<Texto>& Opciones() const { return opciones_; }
  int32_t Elegida() const { return elegida_; }
  // The user chose option i.
  void OpcionClick(int32_t i);
  // "&Copiar": the list as plain text on the clipboard.
  void btnCopiarClick() { Plat().PonerPortapapeles(TextoPlano()); }

 private:
  Texto titulo_;
  std::vector<Texto> columnas_;
  std::vector<TPasoVista> pasos_;
  std::vector<Texto> opciones_;
  int32_t elegida_ = 0;
  std::function<void(int32_t)> alElegir_;
};

}  // namespace tessaru

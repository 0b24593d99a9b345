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
//   pasos.ExportarSolucionClick();  // the worked solution as PDF, HTML or LaTeX

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/Ventana.h"
#include "systems/DocumentoSolucion.h"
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
  // "&Copiar": the list as plain text on the clipboard, and beside it as
  // HTML, so that a word processor pastes its matrices as tables.
  void btnCopiarClick() {
    Plat().PonerPortapapelesConHtml(TextoPlano(), SolucionEnHtml(Solucion()));
  }
  // "Copiar como &LaTeX" / "Copiar como &Markdown": the list in that form,
  // as the body of a document.
  void CopiarComoLatexClick() { Plat().PonerPortapapeles(PasosEnLatex(Solucion())); }
  void CopiarComoMarkdownClick() { Plat().PonerPortapapeles(SolucionEnMarkdown(Solucion())); }

  // The worked solution: the list, completed by the window whose steps
  // these are (Completar).
  SolucionEscrita Solucion() const;
  // Set once by that window: where the bar stands, and what the steps give.
  std::function<void(SolucionEscrita&)> Completar;
  // The bytes of a PDF of the solution's HTML page, written by the desktop
  // program's toolkit. Unset (the command line, the tests), a PDF is
  // refused with a box.
  std::function<std::string(const Texto& html)> Pdf;
  // "E&xportar solución…": asks for a file and writes the solution as PDF,
  // HTML or LaTeX, as the name's extension (or the dialog's filter) says;
  // the former file is replaced only once the new one is whole. With no
  // steps yet, the box says what to do first.
  void ExportarSolucionClick();
  // "&Imprimir…": the same solution through the system's print dialog
  // (Imprimir, set by the desktop program, receives its HTML page).
  void ImprimirSolucionClick();
  std::function<void(const Texto& html)> Imprimir;

 private:
  // False, after the box that says what to do first, when there are no steps.
  bool HayPasos();

  Texto titulo_;
  RutaArchivo exportada_;  // the last file exported, proposed the next time
  std::vector<Texto> columnas_;
  std::vector<TPasoVista> pasos_;
  std::vector<Texto> opciones_;
  int32_t elegida_ = 0;
  std::function<void(int32_t)> alElegir_;
};

}  // namespace tessaru

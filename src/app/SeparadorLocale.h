#pragma once
// The process-wide decimal separator of the desktop program: the numeric
// category of the C locale, which Qt sets from the user's environment at
// start-up. The main window saves it and forces "."; the exit command puts
// the saved one back. Our own number texts never depend on it.

#include <string>

#include "workbench/SeparadorProceso.h"

namespace tessaru {

class SeparadorLocale : public SeparadorProceso {
 public:
  SeparadorLocale();
  char16_t Leer() const override;
  // "." selects the "C" numeric locale; the separator the process started
  // with selects the locale it started with. Another character cannot be
  // set through the locale and is ignored.
  void Poner(char16_t separador) override;

 private:
  std::string original_;  // the numeric locale at creation
  char16_t separadorOriginal_;
};

}  // namespace tessaru

#pragma once
// The desktop's decimal separator, as the process-wide number settings hold
// it. Our own number texts never read it (they always write and read "."),
// so it matters only to what other code in the process does; the main window
// forces it to "." at start-up and the exit command puts the former one
// back. The Qt program gives a setting bound to the process locale; tests
// and the command-line tool use the in-memory one.

namespace tessaru {

class SeparadorProceso {
 public:
  virtual ~SeparadorProceso() = default;
  virtual char16_t Leer() const = 0;
  virtual void Poner(char16_t separador) = 0;
};

class SeparadorEnMemoria : public SeparadorProceso {
 public:
  explicit SeparadorEnMemoria(char16_t inicial = u'.') : valor_(inicial) {}
  char16_t Leer() const override { return valor_; }
  void Poner(char16_t separador) override { valor_ = separador; }

 private:
  char16_t valor_;
};

}  // namespace tessaru

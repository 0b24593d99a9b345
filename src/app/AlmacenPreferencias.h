#pragma once
// The settings file of the desktop program, through QSettings: on Linux
// $XDG_CONFIG_HOME/tessaru/tessaru.conf (~/.config/tessaru/tessaru.conf by
// default), in the platform's own place elsewhere. What the values mean and
// how each is checked is Preferencias' business (controls/Preferencias.h);
// this only moves texts in and out of the file. A file that does not parse
// is read as if it were not there, and is written anew on the way out.

#include <QString>

#include "controls/Preferencias.h"

namespace tessaru {

class AlmacenPreferencias {
 public:
  // The user's settings file in the platform's standard place.
  AlmacenPreferencias();
  // A settings file of that name (tests; a portable copy).
  explicit AlmacenPreferencias(QString archivo);

  Preferencias Leer() const;
  // Replaces the whole file with these settings; false when it could not be
  // written (a read-only folder), which loses nothing but this run's
  // settings.
  bool Escribir(const Preferencias& preferencias) const;

  // The full name of the file.
  QString Archivo() const;

 private:
  QString archivo_;
};

}  // namespace tessaru

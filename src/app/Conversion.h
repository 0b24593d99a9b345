#pragma once
// Texts cross between the models (UTF-16 std::u16string) and Qt (QString)
// without any re-encoding: both are UTF-16 code units.

#include <QString>

#include "numeric/Texto.h"

namespace tessaru {

inline QString AQString(const Texto& texto) { return QString::fromStdU16String(texto); }
inline Texto ATexto(const QString& texto) { return texto.toStdU16String(); }

}  // namespace tessaru

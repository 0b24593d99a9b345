#pragma once
// Text files of lines, as the matrix and system files are stored.
//
// Writing: UTF-8 with the byte-order mark EF BB BF, every line (the last one
// included) ended by CR LF. The former file is replaced only once the whole
// new content is on disk: the bytes go to a temporary file beside it, which
// is flushed, synced and then renamed over the target. When anything fails
// the former file is left as it was, the temporary file is removed, and
// ErrorArchivo is thrown.
//
// Reading: a UTF-8 mark (EF BB BF) or a UTF-16 mark (FF FE little-endian,
// FE FF big-endian) decides the encoding; a file without a mark is taken as
// Windows-1252. Lines end at CR LF, LF or CR; a last line without a line end
// still counts, and an empty file has no lines. Anything that is not a
// regular file, or is larger than the limits, is refused with ErrorArchivo
// and nothing is loaded.
//
// File names are Texto (as dialogs return them) and are converted to the
// system's path form here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/Texto.h"

namespace tessaru {

struct LimitesLectura {
  // Our files hold a few hundred short lines; anything near these sizes is
  // not one of them.
  std::uintmax_t bytes = 16u * 1024u * 1024u;
  std::size_t lineas = 1u << 20;
};

// Reads every line of the file (see above). Throws ErrorArchivo.
std::vector<Texto> LeerLineas(const Texto& ruta, const LimitesLectura& limites = {});

// Writes the lines (see above). Throws ErrorArchivo.
void EscribirLineas(const Texto& ruta, const std::vector<Texto>& lineas);

// The decoding and encoding alone, for tests and for tools that print lines.
// DecodificarLineas throws ErrorArchivo when there are more lines than the
// limit.
std::vector<Texto> DecodificarLineas(std::string_view bytes, const LimitesLectura& limites = {});
std::string CodificarLineas(const std::vector<Texto>& lineas);
// The Windows-1252 character of a byte (0x80..0x9F as Windows maps them;
// the five bytes Windows leaves undefined give their Latin-1 code).
char16_t DesdeWindows1252(unsigned char byte);

// Whether a regular file of that name exists (a folder is not a file).
bool ArchivoExiste(const Texto& ruta);
// The file name without its folder ("/tmp/datos.dat" gives "datos.dat").
Texto NombreSinCarpeta(const Texto& ruta);

}  // namespace tessaru

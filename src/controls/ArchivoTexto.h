#pragma once
// Text files of lines, as the matrix and system files are stored.
//
// Writing: UTF-8 with the byte-order mark EF BB BF, every line (the last one
// included) ended by CR LF. The former file is replaced only once the whole
// new content is on disk: the bytes go to a temporary file beside it, which
// is flushed, synced and then renamed over the target. When anything fails
// the former file is left as it was, the temporary file is removed, and
// ErrorArchivo is thrown. A replaced file keeps its permissions and, where
// the process may set them, its owner and group.
//
// A symbolic link is followed to the file it names, which is written (and
// created when it is missing) while the link stays a link; links that lead
// round in a circle are refused. A file that has other names (hard links)
// is written in place, so that every name shows the new content: its former
// content is first copied aside and put back if the writing fails. A
// writable file in a folder where no file may be created is written in place
// too, its former content held in memory and put back if the writing fails;
// a new file there is refused with a message that names the folder.
//
// The temporary files are named ".<name>.tessaru-<process>-<number>.tmp".
// One left behind by a save that was killed before its rename is removed by
// the next save of the same file, once the process that made it is gone (or
// after an hour, whoever made it).
//
// Reading: a UTF-8 mark (EF BB BF) or a UTF-16 mark (FF FE little-endian,
// FE FF big-endian) decides the encoding; a file without a mark is taken as
// Windows-1252. Lines end at CR LF, LF or CR; a last line without a line end
// still counts, and an empty file has no lines. Anything that is not a
// regular file, or is larger than the limits, is refused with ErrorArchivo
// and nothing is loaded.
//
// File names are RutaArchivo, the system's own bytes (controls/RutaArchivo.h);
// messages show them with RutaLegible.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/RutaArchivo.h"
#include "numeric/Texto.h"

namespace tessaru {

struct LimitesLectura {
  // Our files hold a few hundred short lines; anything near these sizes is
  // not one of them.
  std::uintmax_t bytes = std::uintmax_t{16} * 1024u * 1024u;
  std::size_t lineas = 1u << 20;
};

// Reads every line of the file (see above). Throws ErrorArchivo.
std::vector<Texto> LeerLineas(const RutaArchivo& ruta, const LimitesLectura& limites = {});

// Writes the lines (see above). Throws ErrorArchivo.
void EscribirLineas(const RutaArchivo& ruta, const std::vector<Texto>& lineas);
// Writes the bytes as they are (a document for other programs: no mark, no
// line ends added), replacing the former file as EscribirLineas does.
// Throws ErrorArchivo.
void EscribirBytes(const RutaArchivo& ruta, std::string_view bytes);

// The decoding and encoding alone, for tests and for tools that print lines.
// DecodificarLineas throws ErrorArchivo when there are more lines than the
// limit.
std::vector<Texto> DecodificarLineas(std::string_view bytes, const LimitesLectura& limites = {});
std::string CodificarLineas(const std::vector<Texto>& lineas);
// The Windows-1252 character of a byte (0x80..0x9F as Windows maps them;
// the five bytes Windows leaves undefined give their Latin-1 code).
char16_t DesdeWindows1252(unsigned char byte);

// Whether a regular file of that name exists (a folder is not a file).
bool ArchivoExiste(const RutaArchivo& ruta);
// Whether anything at all stands under that name (a file, a folder, a
// device...), so that opening it says what it is instead of "no existe".
bool NombreOcupado(const RutaArchivo& ruta);
// The file name without its folder, readable ("/tmp/datos.dat" gives
// "datos.dat").
Texto NombreSinCarpeta(const RutaArchivo& ruta);

// The box of a matrix or system file that ends before the cells its header
// announces (the readers load what is there): a first line that says so, and
// a second with the counts and what became of the other cells. Nothing when
// the file holds them all.
//   "El archivo x.dat termina antes de tiempo\nsu encabezado anuncia 6 datos
//    y solo trae 2; las demás celdas quedan vacías"
std::optional<Texto> AvisoDeFinAnticipado(const Texto& archivo, int64_t anunciados,
                                          int64_t presentes, const Texto& resto);

// The Spanish sentence for a system error number, as the file layer's
// messages end: "No se pudo escribir el archivo x.dat: <sentence>".
Texto CausaDelSistema(int numero);

}  // namespace tessaru

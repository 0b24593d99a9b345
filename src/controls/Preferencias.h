#pragma once
// What the desktop program remembers between runs, and how it is read back
// from the settings file: every value is checked on its own, and one that is
// missing, of the wrong kind or out of range leaves its default, so that a
// broken, hand-edited or foreign file never stops the program or gives a
// window an absurd size. The values travel as texts keyed by name (the form
// the settings file holds them in); only the program's start-up turns them
// into settings-file entries.
//
//   Preferencias p = LeerPreferencias({{"Principal/Decimales", "4"},
//                                      {"Principal/Fracciones", "tal vez"}});
//   // p.principal.decimales == 4, p.principal.fracciones == false (the default)

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "controls/ArchivosRecientes.h"
#include "controls/Colocacion.h"
#include "controls/RutaArchivo.h"

namespace tessaru {

// Where a window was and how large, as the settings keep it: the top-left
// corner of its frame and the size of its client area.
struct LugarVentana {
  Marco marco;
  bool maximizada = false;
  bool operator==(const LugarVentana&) const = default;
};

// The number form of one window.
struct FormaNumeros {
  int32_t decimales = 16;  // 0 to 16
  bool fracciones = false;
  bool operator==(const FormaNumeros&) const = default;
};

struct Preferencias {
  FormaNumeros principal;
  FormaNumeros sistemas;
  // By the window's key ("Principal", "Sistemas", ...); a window that has
  // none opens where it always did.
  std::map<std::string, LugarVentana> lugares;
  // The folder the file dialogs open in when nothing else is proposed.
  RutaArchivo ultimaCarpeta;
  ArchivosRecientes recientes;
};

// Key to value: numbers and flags as ASCII texts, file names as their bytes.
using ValoresGuardados = std::map<std::string, std::string>;

// The keys of ValoresGuardados, grouped as the settings file shows them.
namespace clave {
inline constexpr std::string_view kPrincipalDecimales = "Principal/Decimales";
inline constexpr std::string_view kPrincipalFracciones = "Principal/Fracciones";
inline constexpr std::string_view kSistemasDecimales = "Sistemas/Decimales";
inline constexpr std::string_view kSistemasFracciones = "Sistemas/Fracciones";
inline constexpr std::string_view kUltimaCarpeta = "Archivos/UltimaCarpeta";
// "Archivos/Reciente1" (the newest) to "Archivos/Reciente8".
std::string Reciente(size_t indice);
// "Ventanas/<ventana>": "x,y,ancho,alto" and ",maximizada" when it was.
std::string Lugar(std::string_view ventana);
}  // namespace clave

// The largest width or height a remembered window may have: beyond it the
// value is no window's.
inline constexpr int32_t kLadoMaximoVentana = 16384;

Preferencias LeerPreferencias(const ValoresGuardados& valores);
// Every value of the settings; reading them back gives the same settings.
ValoresGuardados EscribirPreferencias(const Preferencias& preferencias);

// The checks of LeerPreferencias, one value at a time: nullopt when the
// text is not a value of that kind.
std::optional<int32_t> LeerDecimales(std::string_view texto);
std::optional<bool> LeerSiNo(std::string_view texto);
std::optional<LugarVentana> LeerLugar(std::string_view texto);
// An absolute name with no NUL byte and of a length a file name can have.
std::optional<RutaArchivo> LeerRuta(std::string_view bytes);

}  // namespace tessaru

/*
 * Converts a flat map of texts into typed settings and back. Reading passes each text through a
 * parser that gives nullopt for a bad value, and the caller then keeps the default or skips that
 * entry without reporting it. Window places are collected by walking the sorted map from their
 * common prefix, recent files by looking up numbered keys. Writing builds a new map with the same
 * keys and text forms, so a change to one direction needs the matching change in the other.
 */
#include "controls/Preferencias.h"

#include <charconv>
#include <cstdlib>
#include <vector>

namespace tessaru {

namespace {

// Used both to build the keys and to find them again. The slash belongs to the prefix: it keeps a
// key such as "Ventanas2/x" out of the scan.
constexpr std::string_view kPrefijoLugar = "Ventanas/";
// Coordinates of a frame stay within what a window system can address: a
// corner far beyond any screen is no place a window was.
constexpr int64_t kCoordenadaMaxima = 1 << 20;
// PATH_MAX on Linux.
constexpr size_t kLargoMaximoRuta = 4096;

// A whole decimal integer: an optional "-" and digits, nothing else (no
// blanks, no "+", no fraction).
std::optional<int64_t> Entero(std::string_view texto) {
  int64_t valor = 0;
  const char* fin = texto.data() + texto.size();
  const auto [ptr, error] = std::from_chars(texto.data(), fin, valor);
  // ptr stops at the first character that is no digit, so "12a" parses as 12 but fails here. A
  // number too large for int64_t arrives as an error, not as a clipped value.
  if (texto.empty() || error != std::errc() || ptr != fin) return std::nullopt;
  return valor;
}

// Empty pieces are kept: "1,,3" gives three parts and an empty text gives one, so the caller can
// rely on the count. The parts are views into texto and last no longer than its characters.
std::vector<std::string_view> Partir(std::string_view texto, char separador) {
  std::vector<std::string_view> partes;
  size_t inicio = 0;
  while (true) {
    const size_t fin = texto.find(separador, inicio);
    partes.push_back(texto.substr(inicio, fin == std::string_view::npos ? fin : fin - inicio));
    if (fin == std::string_view::npos) return partes;
    inicio = fin + 1;
  }
}

// The pointer leads into the map itself, so it holds only while that entry exists; null means the
// key is missing.
const std::string* Buscar(const ValoresGuardados& valores, std::string_view nombre) {
  const auto it = valores.find(std::string(nombre));
  return it == valores.end() ? nullptr : &it->second;
}

// The two fields fall back separately: decimals of "17" leave 16 in place and do not affect how
// the fractions flag is read.
FormaNumeros LeerForma(const ValoresGuardados& valores, std::string_view decimales,
                       std::string_view fracciones) {
  FormaNumeros forma;
  if (const std::string* d = Buscar(valores, decimales)) {
    forma.decimales = LeerDecimales(*d).value_or(forma.decimales);
  }
  if (const std::string* f = Buscar(valores, fracciones)) {
    forma.fracciones = LeerSiNo(*f).value_or(forma.fracciones);
  }
  return forma;
}

std::string SiNo(bool valor) { return valor ? "true" : "false"; }

}  // namespace

namespace clave {
std::string Reciente(size_t indice) { return "Archivos/Reciente" + std::to_string(indice); }
std::string Lugar(std::string_view ventana) { return std::string(kPrefijoLugar).append(ventana); }
}  // namespace clave

std::optional<int32_t> LeerDecimales(std::string_view texto) {
  const auto n = Entero(texto);
  // The range is tested on the 64-bit number, before narrowing; otherwise "4294967300" would wrap
  // round to 4 and pass.
  if (!n || *n < 0 || *n > 16) return std::nullopt;
  return static_cast<int32_t>(*n);
}

std::optional<bool> LeerSiNo(std::string_view texto) {
  // As the settings file writes a flag, and as a hand may write it.
  if (texto == "true" || texto == "1") return true;
  if (texto == "false" || texto == "0") return false;
  return std::nullopt;
}

// All or nothing: "10,-20,800,600" is a place, while "10,-20,0,600" is rejected whole because of
// its zero width. A negative corner is accepted, since a screen can lie left of or above the main
// one.
std::optional<LugarVentana> LeerLugar(std::string_view texto) {
  const std::vector<std::string_view> partes = Partir(texto, ',');
  if (partes.size() != 4 && partes.size() != 5) return std::nullopt;
  int64_t n[4] = {};
  for (size_t i = 0; i < 4; ++i) {
    const auto valor = Entero(partes[i]);
    if (!valor) return std::nullopt;
    n[i] = *valor;
  }
  const bool esquina = std::abs(n[0]) <= kCoordenadaMaxima && std::abs(n[1]) <= kCoordenadaMaxima;
  const bool tamano =
      n[2] > 0 && n[3] > 0 && n[2] <= kLadoMaximoVentana && n[3] <= kLadoMaximoVentana;
  if (!esquina || !tamano) return std::nullopt;
  // Another fifth word discards the place rather than counting as not maximized.
  if (partes.size() == 5 && partes[4] != "maximizada") return std::nullopt;
  return LugarVentana{Marco{static_cast<int32_t>(n[0]), static_cast<int32_t>(n[1]),
                            static_cast<int32_t>(n[2]), static_cast<int32_t>(n[3])},
                      partes.size() == 5};
}

std::optional<RutaArchivo> LeerRuta(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kLargoMaximoRuta) return std::nullopt;
  // System calls end a name at the first NUL, so the file opened would not be the one named here.
  if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
  RutaArchivo ruta{std::string(bytes)};
  // A relative name would depend on the folder the program is started from.
  if (!ruta.is_absolute()) return std::nullopt;
  return ruta;
}

Preferencias LeerPreferencias(const ValoresGuardados& valores) {
  Preferencias p;
  p.principal = LeerForma(valores, clave::kPrincipalDecimales, clave::kPrincipalFracciones);
  p.sistemas = LeerForma(valores, clave::kSistemasDecimales, clave::kSistemasFracciones);
  // The map is sorted, so the keys with this prefix stand together and the first key without it
  // ends the scan.
  for (auto it = valores.lower_bound(std::string(kPrefijoLugar));
       it != valores.end() && it->first.starts_with(kPrefijoLugar); ++it) {
    const std::string ventana = it->first.substr(kPrefijoLugar.size());
    // A bare "Ventanas/" names no window.
    if (ventana.empty()) continue;
    if (const auto lugar = LeerLugar(it->second)) p.lugares[ventana] = *lugar;
  }
  if (const std::string* carpeta = Buscar(valores, clave::kUltimaCarpeta)) {
    p.ultimaCarpeta = LeerRuta(*carpeta).value_or(RutaArchivo());
  }
  // Oldest first, so that the newest ends on top; a gap or a bad entry is
  // skipped, the others kept.
  for (size_t i = ArchivosRecientes::kMaximo; i >= 1; --i) {
    const std::string* reciente = Buscar(valores, clave::Reciente(i));
    if (reciente == nullptr) continue;
    if (const auto ruta = LeerRuta(*reciente)) p.recientes.Anotar(*ruta);
  }
  return p;
}

// Values are written unchecked, so the round trip holds for those within the limits of the Leer
// functions.
ValoresGuardados EscribirPreferencias(const Preferencias& p) {
  ValoresGuardados v;
  v[std::string(clave::kPrincipalDecimales)] = std::to_string(p.principal.decimales);
  v[std::string(clave::kPrincipalFracciones)] = SiNo(p.principal.fracciones);
  v[std::string(clave::kSistemasDecimales)] = std::to_string(p.sistemas.decimales);
  v[std::string(clave::kSistemasFracciones)] = SiNo(p.sistemas.fracciones);
  for (const auto& [ventana, lugar] : p.lugares) {
    const Marco& m = lugar.marco;
    v[clave::Lugar(ventana)] = std::to_string(m.x) + "," + std::to_string(m.y) + "," +
                               std::to_string(m.ancho) + "," + std::to_string(m.alto) +
                               (lugar.maximizada ? ",maximizada" : "");
  }
  // An empty folder gets no key, and a missing key reads back as the empty path.
  if (!p.ultimaCarpeta.empty()) v[std::string(clave::kUltimaCarpeta)] = p.ultimaCarpeta.native();
  const auto& lista = p.recientes.Lista();
  // The list counts from 0 and the keys from 1: lista[0] goes to "Archivos/Reciente1".
  for (size_t i = 0; i < lista.size(); ++i) v[clave::Reciente(i + 1)] = lista[i].native();
  return v;
}

}  // namespace tessaru

// The menu "&Archivos" of the systems window: clearing the system, reading a
// system or matrix file, writing the system file, and opening the block
// export's dialog (its work is in TBloqueForm.cpp).

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "controls/ArchivoTexto.h"
#include "controls/Entero.h"
#include "controls/Errores.h"
#include "numeric/NumeroTexto.h"
#include "systems/TBloqueForm.h"
#include "systems/TSistemaForm.h"

namespace tessaru {

namespace {

constexpr const char16_t* kMarcaSistema = u"*SisLin**";
constexpr const char16_t* kMarcaMatriz = u"*Alma**";

// The first line cut at its first four ";": fields 1 to 4 and the rest,
// which must be the mark as a whole. A line with fewer than four ";" leaves
// an empty mark.
std::array<Texto, 5> PartirEncabezado(const Texto& linea) {
  std::array<Texto, 5> campos;
  Texto resto = linea;
  for (size_t i = 0; i < 4; ++i) PartirTexto(resto, u';', campos[i], resto);
  campos[4] = resto;
  return campos;
}

// Why a first line without a known mark is no header, for the line under
// "Archivo ... Invalidado". The line is cut at its first four ";", so a line
// with fewer has an empty mark and one with more keeps them in the mark.
Texto PorQueNoEsEncabezado(const std::array<Texto, 5>& campos) {
  const Texto marcas =
      Texto(u"la marca ") + kMarcaSistema + u" (sistema) o " + kMarcaMatriz + u" (matriz)";
  if (campos[4].empty()) {
    return u"su primera línea no es un encabezado: debe tener cinco campos separados por «;» y "
           u"terminar en " +
           marcas;
  }
  if (campos[4].find(u';') != Texto::npos) {
    return u"su primera línea tiene más de cinco campos separados por «;»; el quinto debe ser " +
           marcas;
  }
  return u"su primera línea debe terminar en " + marcas + u", sin nada después";
}

// The counts a header announces, read and checked before anything changes.
struct Encabezado {
  int64_t ecuaciones = 0;
  int32_t columnas = 0;
  int32_t variables = 0;
  int32_t decimales = 0;
};

// Fields 1 to 4 as the two kinds of file use them; nullopt when one of the
// fields it needs is not an integer.
std::optional<Encabezado> LeerEncabezado(const std::array<Texto, 5>& campos, bool esSistema) {
  const auto f1 = TextoAEntero(campos[0]);
  const auto f2 = TextoAEntero(campos[1]);
  const auto f3 = TextoAEntero(campos[2]);
  const auto f4 = TextoAEntero(campos[3]);
  if (!f2 || !f3 || !f4 || (esSistema && !f1)) return std::nullopt;
  // A system file gives -R in field 1 (the sign is optional); a matrix file
  // gives its name there and is read as R equations of C variables.
  if (esSistema) return Encabezado{std::abs(static_cast<int64_t>(*f1)), *f2, *f3, *f4};
  return Encabezado{*f2, *f3, *f3, *f4};
}

}  // namespace

bool PuedeReemplazar(Plataforma& plataforma, const RutaArchivo& ruta) {
  if (!ArchivoExiste(ruta)) return true;
  return plataforma.Preguntar(u"El archivo " + NombreSinCarpeta(ruta) +
                              u" ya existe, lo quiere reemplazar? ") == Respuesta::Si;
}

void TSistemaForm::Nuevo1Click() {
  const auto paso = Paso(u"Nuevo");
  StringGrid1.SetRowCount(kMaxEcuaciones + 1);
  StringGrid1.SetColCount(StringGrid1.ColCount() + 10);
  for (int32_t r = 1; r < StringGrid1.RowCount(); ++r) {
    for (int32_t c = 1; c < StringGrid1.ColCount(); ++c) StringGrid1.SetCells(c, r, Texto());
  }
  RotularSistema();
  DejarDeMostrarReduccion();
  Decimal.SetValue(16);
  MColumnas.SetText(Texto());
  MVariables.SetText(Texto());
  Mostrar();
}

std::vector<Texto> TSistemaForm::LineasSistema() const {
  // The header gives the counts the cell lines follow, even when a size edit
  // was typed into and not yet left, so the file always reads back as written.
  std::vector<Texto> lineas;
  lineas.reserve(static_cast<size_t>(NEcuaciones) * static_cast<size_t>(NColumnas) + 1);
  lineas.push_back(u"-" + EnteroATexto(NEcuaciones) + u";" + EnteroATexto(NColumnas) + u";" +
                   EnteroATexto(NVariables) + u";" + EnteroATexto(Decimal.Value()) + u";" +
                   kMarcaSistema);
  for (int32_t r = 1; r <= NEcuaciones; ++r) {
    for (int32_t c = 1; c <= NColumnas; ++c) lineas.push_back(StringGrid1.Cells(c, r));
  }
  return lineas;
}

void TSistemaForm::GuardarClick() {
  const std::vector<Texto> lineas = LineasSistema();
  const auto ruta = Plat().ElegirArchivoGuardar({kFiltroGuardar, ArchivoAbierto});
  if (!ruta || !PuedeReemplazar(Plat(), *ruta)) {
    Mostrar();
    return;
  }
  for (const Texto& linea : lineas) Salida.Add(linea);
  try {
    Salida.GuardarEnArchivo(*ruta);
  } catch (const ErrorArchivo& e) {
    Salida.Clear();
    Plat().MostrarError(e.Mensaje());
    Mostrar();
    return;
  }
  Salida.Clear();
  Plat().AnotarReciente(*ruta);
  Mostrar();
}

void TSistemaForm::GuardarBloque1Click() { bloque_.MostrarModal(); }

void TSistemaForm::AbrirClick() {
  const auto paso = Paso(u"Abrir");
  DejarDeMostrarReduccion();
  if (const auto ruta = Plat().ElegirArchivoAbrir({kFiltroAbrir, ArchivoAbierto})) {
    LeerElegido(*ruta);
  }
  Entrada.Clear();
  Mostrar();
}

void TSistemaForm::AbrirArchivo(const RutaArchivo& ruta) {
  const auto paso = Paso(u"Abrir");
  DejarDeMostrarReduccion();
  LeerElegido(ruta);
  Entrada.Clear();
  Mostrar();
}

void TSistemaForm::LeerElegido(const RutaArchivo& ruta) {
  ArchivoAbierto = ruta;
  try {
    LeerArchivo(ruta);
  } catch (...) {
    Entrada.Clear();
    throw;
  }
}

void TSistemaForm::LeerArchivo(const RutaArchivo& ruta) {
  const Texto nombre = NombreSinCarpeta(ruta);
  // A folder, a FIFO or a device is there: reading it says what it is.
  if (!NombreOcupado(ruta)) {
    Plat().MostrarError(u"El archivo " + nombre + u" no existe ");
    return;
  }
  try {
    Entrada.CargarDeArchivo(ruta);
  } catch (const ErrorArchivo& e) {
    Plat().MostrarError(e.Mensaje());
    return;
  }
  if (Entrada.Vacia()) {
    Plat().MostrarError(u"El archivo " + nombre + u" está vacío");
    return;
  }
  const auto campos = PartirEncabezado(Entrada[0]);
  const bool esSistema = campos[4] == kMarcaSistema;
  if (!esSistema && campos[4] != kMarcaMatriz) {
    Plat().MostrarError(u"Archivo  " + nombre + u"  Invalidado\n" + PorQueNoEsEncabezado(campos));
    return;
  }
  const auto encabezado = LeerEncabezado(campos, esSistema);
  if (!encabezado) {
    Plat().MostrarError(u"El encabezado del archivo " + nombre +
                        u" no es válido: el número de filas, de columnas, de variables y de "
                        u"decimales deben ser enteros");
    return;
  }
  if (encabezado->ecuaciones > kMaxEcuaciones) {
    Plat().MostrarError(u"El máximo número de ecuaciones es: " + EnteroATexto(kMaxEcuaciones));
    return;
  }
  if (std::max(encabezado->columnas, encabezado->variables) > kMaxColumnas) {
    Plat().MostrarError(u"El máximo número de columnas es: " + EnteroATexto(kMaxColumnas));
    return;
  }
  CargarSistema(static_cast<int32_t>(encabezado->ecuaciones), encabezado->columnas,
                encabezado->variables, encabezado->decimales);
  LlenarDesdeEntrada();
  Plat().AnotarReciente(ruta);
  if (const auto aviso =
          AvisoDeFinAnticipado(nombre, static_cast<int64_t>(NEcuaciones) * NColumnas,
                               Entrada.Count() - 1, u"las demás celdas quedan vacías")) {
    Plat().MostrarError(*aviso);
  }
}

void TSistemaForm::CargarSistema(int32_t ecuaciones, int32_t columnas, int32_t variables,
                                 int32_t decimales) {
  Nuevo1Click();
  MFilas.SetText(EnteroATexto(ecuaciones));
  MColumnas.SetText(EnteroATexto(columnas));
  MVariables.SetText(EnteroATexto(variables));
  NEcuaciones = ecuaciones;
  NColumnas = columnas;
  NVariables = variables;
  Decimal.SetValue(decimales);
  MFilasExit();
}

void TSistemaForm::LlenarDesdeEntrada() {
  // Cells past the last line are left empty, also those beyond the columns
  // that "&Nuevo" blanked, where texts of an earlier, wider system may be
  // kept.
  int32_t i = 1;
  for (int32_t r = 1; r <= NEcuaciones; ++r) {
    for (int32_t c = 1; c <= NColumnas; ++c, ++i) {
      StringGrid1.SetCells(c, r, i < Entrada.Count() ? Entrada[i] : Texto());
    }
  }
}

}  // namespace tessaru

// Matrix files: "&Guardar" writes one table, "&Abrir" reads a matrix file
// into the table its header names, or a system file into C.
//
// A matrix file: the header "name;rows;columns;decimals;*Alma**", then the
// cell texts one per line, row by row. A system file's header is
// "-equations;columns;variables;decimals;*SisLin**".

#include <cstdlib>

#include "controls/ArchivoTexto.h"
#include "controls/Entero.h"
#include "controls/Errores.h"
#include "numeric/NumeroTexto.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

namespace {

constexpr int32_t kMaximoDatos = 11;
constexpr std::u16string_view kEtiquetaMatriz = u"*Alma**";
constexpr std::u16string_view kEtiquetaSistema = u"*SisLin**";

const Texto kFiltroGuardar = u"Archivo de Datos (*.dat)|*.dat|Archivo de Datos (*.txt)|*.txt|";
const Texto kFiltroAbrir =
    u"Archivo de Texto (*.dat)|*.dat|Archivo de Texto (*.txt)|*.txt|Todos los archivo "
    u"(*.*)|*.*|";

// Empties a line list on every way out of a file operation.
class VaciarAlSalir {
 public:
  explicit VaciarAlSalir(ListaLineas& lista) : lista_(lista) {}
  VaciarAlSalir(const VaciarAlSalir&) = delete;
  VaciarAlSalir& operator=(const VaciarAlSalir&) = delete;
  ~VaciarAlSalir() { lista_.Clear(); }

 private:
  ListaLineas& lista_;
};

// The fields of a header line.
struct Encabezado {
  Texto nombre;
  Texto filas;
  Texto columnas;
  Texto decimales;
  Texto etiqueta;
};

bool LeerEntero(const Texto& texto, int64_t& valor) {
  const auto n = TextoAEntero(texto);
  if (n) valor = *n;
  return n.has_value();
}

Encabezado PartirEncabezado(const Texto& linea) {
  Encabezado e;
  Texto resto;
  PartirTexto(linea, u';', e.nombre, resto);
  PartirTexto(resto, u';', e.filas, resto);
  PartirTexto(resto, u';', e.columnas, resto);
  PartirTexto(resto, u';', e.decimales, e.etiqueta);
  return e;
}

}  // namespace

// --- Writing ---

std::optional<std::vector<Texto>> TMatricialForm::LineasDeMatriz(const Texto& nombre) {
  TablaCeldas* T = nombre == u"A" ? &A : nombre == u"B" ? &B : nombre == u"C" ? &C : nullptr;
  if (T == nullptr) {
    Plat().MostrarError(u"Debe elegir la matriz a guardar");
    return std::nullopt;
  }
  const Edicion& filas = T == &A ? AFilas : T == &B ? BFilas : CFilas;
  const Edicion& columnas = T == &A ? AColumnas : T == &B ? BColumnas : CColumnas;
  const auto m = TextoAEntero(filas.Text());
  const auto n = TextoAEntero(columnas.Text());
  // A count typed but not yet confirmed can be anything; a file with counts
  // that are not positive, or with more lines than a file of ours may hold,
  // could not be read back.
  if (!m || !n || *m <= 0 || *n <= 0) {
    Plat().MostrarError(u"No se puede guardar la matriz " + nombre +
                        u": sus filas y columnas deben ser n\u00FAmeros enteros positivos");
    return std::nullopt;
  }
  if (static_cast<int64_t>(*m) * *n >= static_cast<int64_t>(LimitesLectura{}.lineas)) {
    Plat().MostrarError(u"No se puede guardar la matriz " + nombre + u": es demasiado grande");
    return std::nullopt;
  }
  std::vector<Texto> lineas;
  lineas.push_back(nombre + u";" + filas.Text() + u";" + columnas.Text() + u";" +
                   EnteroATexto(Decimales()) + u";" + Texto(kEtiquetaMatriz));
  for (int32_t r = 1; r <= *m; ++r) {
    for (int32_t c = 1; c <= *n; ++c) lineas.push_back(T->Cells(c, r));
  }
  return lineas;
}

void TMatricialForm::GuardarDesdeMenu() {
  const Texto& texto = ComboBox3.Text();
  if (texto == u"Guarda(A)" || texto == u"Guarda(B)" || texto == u"Guarda(C)") {
    Guardar1Click();
    return;
  }
  struct Tabla {
    const char16_t* nombre;
    const Edicion& filas;
    const Edicion& columnas;
  };
  const Tabla tablas[] = {
      {u"A", AFilas, AColumnas}, {u"B", BFilas, BColumnas}, {u"C", CFilas, CColumnas}};
  std::vector<Texto> opciones;
  for (const Tabla& t : tablas) {
    opciones.push_back(Texto(t.nombre) + u" (" + t.filas.Text() + u" x " + t.columnas.Text() +
                       u")");
  }
  const auto elegida = Plat().ElegirOpcion(u"¿Qué matriz quiere guardar?", opciones);
  if (!elegida) return;
  ComboBox3.SetText(u"Guarda(" + Texto(tablas[*elegida].nombre) + u")");
  Guardar1Click();
}

// "Guarda(A)" and "Abre(Un Archivo)" run the menu commands, which read the
// box themselves ("&Guardar" refuses a text that names no table).
void TMatricialForm::Guarda(const Operandos&) { Guardar1Click(); }
void TMatricialForm::Abre(const Operandos&) { Abrir1Click(); }

void TMatricialForm::Guardar1Click() {
  const Texto& texto = ComboBox3.Text();
  Texto nombre;
  if (texto == u"Guarda(A)") nombre = u"A";
  if (texto == u"Guarda(B)") nombre = u"B";
  if (texto == u"Guarda(C)") nombre = u"C";
  if (nombre.empty()) {
    Plat().MostrarError(u"Debe elegir la matriz a guardar");
    ComboBox3.SetText(u"Guarda(A)");
    return;
  }
  VaciarAlSalir vaciar(Salida);
  const auto lineas = LineasDeMatriz(nombre);
  if (!lineas) return;
  const auto ruta = Plat().ElegirArchivoGuardar({kFiltroGuardar, ultimoAbierto_});
  if (!ruta) return;
  if (ArchivoExiste(*ruta)) {
    const Texto pregunta =
        u"El archivo " + NombreSinCarpeta(*ruta) + u" ya existe, lo quiere reemplazar? ";
    if (Plat().Preguntar(pregunta) != Respuesta::Si) return;
  }
  for (const Texto& linea : *lineas) Salida.Add(linea);
  try {
    Salida.GuardarEnArchivo(*ruta);
  } catch (const ErrorArchivo& e) {
    Salida.Clear();
    Plat().MostrarError(e.Mensaje());
    return;
  }
  Plat().AnotarReciente(*ruta);
}

// --- Reading ---

void TMatricialForm::Abrir1Click() {
  const auto ruta = Plat().ElegirArchivoAbrir({kFiltroAbrir, RutaArchivo()});
  if (!ruta) return;
  AbrirArchivo(*ruta);
}

void TMatricialForm::AbrirArchivo(const RutaArchivo& ruta) {
  ultimoAbierto_ = ruta;
  Seleccion = 0;
  // A folder, a FIFO or a device is there: reading it says what it is.
  if (!NombreOcupado(ruta)) {
    Plat().MostrarError(u"El archivo " + NombreSinCarpeta(ruta) + u" no existe ");
    return;
  }
  VaciarAlSalir vaciar(Entrada);
  try {
    Entrada.CargarDeArchivo(ruta);
  } catch (const ErrorArchivo& e) {
    Plat().MostrarError(e.Mensaje());
    return;
  }
  CargarMatriz(ruta);
}

// Every check runs before anything changes, so a refused file leaves every
// table, edit and the decimals as they were.
void TMatricialForm::CargarMatriz(const RutaArchivo& ruta) {
  const Texto archivo = NombreSinCarpeta(ruta);
  if (Entrada.Vacia()) {
    Plat().MostrarError(u"El archivo " + archivo + u" est\u00E1 vac\u00EDo");
    return;
  }
  Encabezado e = PartirEncabezado(Entrada[0]);
  // Read as 64 bits: the absolute value of the most negative count fits.
  int64_t filas = 0;
  int64_t columnas = 0;
  int64_t decimales = 0;
  bool cuentas = false;
  if (e.etiqueta == kEtiquetaSistema) {
    // A system: its equations (written negative) are the rows, its
    // augmented columns the columns; the whole matrix goes to C.
    e.columnas = e.filas;
    cuentas = LeerEntero(e.nombre, filas) && LeerEntero(e.columnas, columnas);
    filas = std::llabs(filas);
    e.filas = EnteroATexto(filas);
    e.nombre = u"C";
  } else {
    cuentas = LeerEntero(e.filas, filas) && LeerEntero(e.columnas, columnas);
  }
  const Texto malEncabezado = u"El archivo " + archivo +
                              u" no tiene un encabezado de matriz v\u00E1lido: filas, columnas y "
                              u"decimales deben ser n\u00FAmeros enteros";
  if (!cuentas) {
    Plat().MostrarError(malEncabezado);
    return;
  }
  if (filas > kMaximoDatos || columnas > kMaximoDatos) {
    Plat().MostrarError(u"El tama\u00F1o m\u00E1ximo Permitido es: 11x11");
    return;
  }
  if (filas <= 0 || columnas <= 0) {
    Plat().MostrarError(u"El archivo " + archivo +
                        u" no tiene un encabezado de matriz v\u00E1lido: filas y columnas deben "
                        u"ser mayores que 0");
    return;
  }
  if (!LeerEntero(e.decimales, decimales)) {
    Plat().MostrarError(malEncabezado);
    return;
  }

  Decimal.SetValue(static_cast<int32_t>(decimales));
  const auto m = static_cast<int32_t>(filas);
  const auto n = static_cast<int32_t>(columnas);
  TablaCeldas* T = nullptr;
  if (e.nombre == u"A" || e.nombre == u"B") {
    const bool esA = e.nombre == u"A";
    T = esA ? &A : &B;
    (esA ? AFilas : BFilas).SetText(e.filas);
    (esA ? AColumnas : BColumnas).SetText(e.columnas);
    T->SetRowCount(m + 1);
    T->SetColCount(n + 1);
    RotularTabla(*T);
    LimpiarTabla(C);
  } else if (e.nombre == u"C") {
    T = &C;
    GraficaForm.Vaciar();
    CFilas.SetText(e.filas);
    CColumnas.SetText(e.columnas);
    C.SetRowCount(m + 1);
    C.SetColCount(n + 1);
    RotularTabla(C);
  }
  ComboBox3.SetText(u"Abre(Un Archivo)");
  if (T == nullptr) return;
  LlenarTabla(*T, m, n);
  if (T == &C) CopiarAMatriz(C, Resultado);
  Plat().AnotarReciente(ruta);
  if (const auto aviso =
          AvisoDeFinAnticipado(archivo, static_cast<int64_t>(m) * n, Entrada.Count() - 1,
                               u"las dem\u00E1s celdas conservan su texto")) {
    Plat().MostrarError(*aviso);
  }
}

// Lines beyond rows x columns are ignored; when the lines run out, the cells
// not reached keep their texts.
void TMatricialForm::LlenarTabla(TablaCeldas& T, int32_t filas, int32_t columnas) {
  int32_t indice = 1;
  for (int32_t r = 1; r <= filas; ++r) {
    for (int32_t c = 1; c <= columnas; ++c) {
      if (indice >= Entrada.Count()) return;
      T.SetCells(c, r, Entrada[indice]);
      ++indice;
    }
  }
}

}  // namespace tessaru

// tessaru-calc aplicar OPERACION [ARCHIVO...] [--t TEXTO] [--k N]
//                     [--decimales N] [--fracciones] [--exacto]
//                     [--mostrar A|B|C|S|resultados] [--pasos] [--salida F]
//                     [--formato latex|markdown]
// Runs one operation of the main window exactly as "&Aplicar" does, on
// tables loaded from matrix files, and prints the table asked for as the
// lines that saving it would write; S is the systems window, printed as its
// "&Guardar" would write it, or with --formato as LaTeX or Markdown.
// "resultados" prints every named matrix of the result (P, L, U), each after
// a line "== P"; --pasos prints the steps of a method before the result, a
// line "--" between them. "Discutir(A)" prints its discussion instead:
// "det = P" and "--" for a square table, then one block per case.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/Argumentos.h"
#include "cli/Formato.h"
#include "cli/PlataformaConsola.h"
#include "cli/Suborden.h"
#include "exact/Comparacion.h"
#include "exact/Discusion.h"
#include "numeric/Texto.h"
#include "systems/VentanasSistemas.h"
#include "workbench/Descomposiciones.h"
#include "workbench/MatricialForm.h"

namespace tessaru::cli {

namespace {

struct PeticionAplicar {
  std::string operacion;
  std::vector<std::string> archivos;
  std::optional<std::string> t;
  std::optional<int32_t> k;
  std::optional<int32_t> decimales;
  bool fracciones = false;
  bool exacto = false;  // exact arithmetic, decimals shown
  bool pasos = false;   // the method's steps before the result
  // C, or S for the operations that write a system, unless given.
  std::optional<std::string> mostrar;
  std::optional<std::string> salida;
  Formato formato = Formato::Archivo;
};

// Every text the box accepts from the command line: the registry's texts,
// those of the box and those of the menu commands. The window also runs a text that merely begins
// with a known name ("Suma(A+B)x" runs the sum command, which matches none
// of its variants and leaves C blank); on the command line that is a typing
// mistake, and it is refused.
std::vector<std::u16string_view> OperacionesValidas() {
  std::vector<std::u16string_view> v;
  for (const Operacion& op : Operaciones()) v.push_back(op.texto);
  return v;
}

// The edit distance of two texts (insertions, deletions, replacements).
size_t Distancia(std::u16string_view a, std::u16string_view b) {
  std::vector<size_t> fila(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) fila[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = fila[0];
    fila[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t arriba = fila[j];
      fila[j] = std::min({arriba + 1, fila[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
      diagonal = arriba;
    }
  }
  return fila[b.size()];
}

std::u16string_view NombreDe(std::u16string_view texto) {
  return texto.substr(0, texto.find(u'('));
}

// The accepted texts closest to a refused one: the same command name, or a
// few keystrokes away; the closest first, at most six.
std::vector<std::u16string_view> Parecidas(std::u16string_view texto) {
  constexpr size_t kCercania = 4;
  constexpr size_t kMaximo = 6;
  std::vector<std::pair<size_t, std::u16string_view>> cerca;
  for (const auto valida : OperacionesValidas()) {
    const size_t d = Distancia(texto, valida);
    const bool mismoNombre =
        texto.find(u'(') != std::u16string_view::npos && NombreDe(texto) == NombreDe(valida);
    if (d <= kCercania || mismoNombre) cerca.emplace_back(d, valida);
  }
  std::stable_sort(cerca.begin(), cerca.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::u16string_view> parecidas;
  for (size_t i = 0; i < cerca.size() && i < kMaximo; ++i) parecidas.push_back(cerca[i].second);
  return parecidas;
}

// "\"a\", \"b\" o \"c\"".
std::string Enumerar(const std::vector<std::u16string_view>& textos) {
  std::string lista;
  for (size_t i = 0; i < textos.size(); ++i) {
    if (i > 0) lista += i + 1 == textos.size() ? " o " : ", ";
    lista += "\"" + AUtf8(textos[i]) + "\"";
  }
  return lista;
}

void ComprobarOperacion(const std::string& operacion) {
  const Texto texto = DesdeUtf8(operacion);
  const auto validas = OperacionesValidas();
  if (std::find(validas.begin(), validas.end(), texto) != validas.end()) return;
  const auto parecidas = Parecidas(texto);
  std::string mensaje = "la operación \"" + operacion + "\" no es ninguna de la lista.";
  if (parecidas.empty()) {
    mensaje += " Las operaciones son: " + Enumerar(validas) + ".";
  } else {
    mensaje += " ¿Quiso decir " + Enumerar(parecidas) + "?";
  }
  throw ErrorDeUso{mensaje};
}

// Applies one option with its value.
void Opcion(PeticionAplicar& p, std::string_view nombre, const std::string& valor) {
  if (nombre == "--t") {
    p.t = valor;
  } else if (nombre == "--k") {
    p.k = EnteroEnRango(nombre, valor, 50);
  } else if (nombre == "--decimales") {
    p.decimales = EnteroEnRango(nombre, valor, 16);
  } else if (nombre == "--mostrar") {
    if (valor != "A" && valor != "B" && valor != "C" && valor != "S" && valor != "resultados") {
      throw ErrorDeUso{"--mostrar admite A, B, C, S o resultados, no \"" + valor + "\"."};
    }
    p.mostrar = valor;
  } else if (nombre == "--salida") {
    p.salida = valor;
  } else if (nombre == "--formato") {
    p.formato = LeerFormato(valor);
  } else {
    throw ErrorDeUso{"opción desconocida: " + std::string(nombre)};
  }
}

// Options (also written --opcion=valor) may stand anywhere before a "--";
// the value of an option is taken as it is, so "--t -pi" works; the switches
// --fracciones and --exacto take none. The first other argument is the operation, the
// rest are files.
PeticionAplicar LeerPeticion(std::span<const std::string> argumentos) {
  PeticionAplicar p;
  std::vector<std::string> posicionales;
  bool opciones = true;
  for (size_t i = 0; i < argumentos.size(); ++i) {
    const std::string& a = argumentos[i];
    if (!opciones || !a.starts_with("--")) {
      posicionales.push_back(a);
    } else if (a == "--") {
      opciones = false;
    } else if (a == "--fracciones") {
      p.fracciones = true;
    } else if (a == "--exacto") {
      p.exacto = true;
    } else if (a == "--pasos") {
      p.pasos = true;
    } else if (const auto igual = a.find('='); igual != std::string::npos) {
      Opcion(p, std::string_view(a).substr(0, igual), a.substr(igual + 1));
    } else {
      if (i + 1 >= argumentos.size()) throw ErrorDeUso{"falta el valor tras " + a + "."};
      Opcion(p, a, argumentos[++i]);
    }
  }
  if (posicionales.empty()) throw ErrorDeUso{"falta la operación."};
  p.operacion = posicionales.front();
  ComprobarOperacion(p.operacion);
  p.archivos.assign(posicionales.begin() + 1, posicionales.end());
  const Operacion* op = BuscarOperacion(DesdeUtf8(p.operacion));
  if (p.pasos && (op == nullptr || (op->orden != &TMatricialForm::bMetodo &&
                                    op->orden != &TMatricialForm::bDeterminante))) {
    throw ErrorDeUso{
        "--pasos solo vale con los métodos: \"LU(A)\", \"Cholesky(A)\", \"LDL(A)\", "
        "\"QR(A)\", \"Diagonalizar(A)\", \"Jordan(A)\", \"Adjuntos(A)\", "
        "\"BaseNucleo(A)\", \"BaseColumnas(A)\", \"BaseFilas(A)\", \"SVD(A)\", "
        "\"Determinante(A)\" y los de B."};
  }
  if (p.formato != Formato::Archivo) {
    // A document receives one table: the listing of several, or a
    // discussion's text, has no form there.
    if (p.mostrar == "resultados") throw ErrorDeUso{"--formato no vale con --mostrar resultados."};
    if (op != nullptr && op->orden == &TMatricialForm::Discutir) {
      throw ErrorDeUso{"--formato no vale con \"Discutir(A)\" ni \"Discutir(B)\"."};
    }
  }
  return p;
}

// The operations whose result is the system they write into the systems
// window.
bool EscribeSistema(const Texto& operacion) {
  const Operacion* op = BuscarOperacion(operacion);
  return op != nullptr && op->escribeSistema;
}

// Every named matrix of the result in C, each as a line "== NAME" followed by
// C's lines while C shows it; C alone under "== C" when it holds no
// command's result (texts written into it).
std::optional<std::vector<Texto>> LineasDeResultados(TMatricialForm& form) {
  std::vector<Texto> nombres;
  if (form.ResultadoC()) {
    for (const MatrizNombrada& m : form.ResultadoC()->matrices) nombres.push_back(m.nombre);
  }
  if (nombres.empty()) nombres.emplace_back(u"C");
  std::vector<Texto> lineas;
  for (size_t i = 0; i < nombres.size(); ++i) {
    form.VerMatrizC(static_cast<int32_t>(i));
    const auto tabla = form.LineasDeMatriz(u"C");
    if (!tabla) return std::nullopt;
    lineas.push_back(u"== " + nombres[i]);
    lineas.insert(lineas.end(), tabla->begin(), tabla->end());
  }
  return lineas;
}

// The lines of what --mostrar asks for: a table of the main window as its
// "&Guardar" writes it, or the systems window as its own "&Guardar" does.
std::optional<std::vector<Texto>> LineasAMostrar(TMatricialForm& form, const TSistemaForm& sistema,
                                                 const PeticionAplicar& p) {
  // A discussion is its text: the factored determinant and one block per case.
  if (const TDiscusion* d = form.DiscusionActual(); d != nullptr && !p.mostrar) {
    return LineasDiscusionMatriz(*d);
  }
  const std::string mostrar =
      p.mostrar.value_or(EscribeSistema(DesdeUtf8(p.operacion)) ? "S" : "C");
  if (mostrar == "S") return sistema.LineasSistema();
  if (mostrar == "resultados") return LineasDeResultados(form);
  return form.LineasDeMatriz(DesdeUtf8(mostrar));
}

// The steps of the method just applied, one line each, then "--".
std::vector<Texto> LineasDePasosAplicados(const TMatricialForm& form) {
  std::vector<Texto> lineas;
  if (const MetodoEnC* metodo = form.MetodoDeC()) lineas = LineasDePasos(*metodo, form.Forma());
  lineas.emplace_back(u"--");
  return lineas;
}

// How the command computed, when it matters to the reader of its output: a
// cell that kept it from being exact, or an 80-bit result that is not sure.
// Neither changes the exit status.
void EscribirNota(const NotaDeCalculo& nota, PlataformaConsola& plataforma) {
  switch (nota.tipo) {
    case NotaDeCalculo::Tipo::NoRacional:
      plataforma.EscribirLinea(u"aviso: " + nota.texto);
      break;
    case NotaDeCalculo::Tipo::Aproximada:
      plataforma.EscribirLinea(Texto(kAvisoAproximadoConsola));
      break;
    default:
      break;
  }
}

// Loads the files, sets the parameters and presses "&Aplicar". False as soon
// as a box was shown (its text is on the error stream already).
bool Aplicar(TMatricialForm& form, PlataformaConsola& plataforma, const PeticionAplicar& p) {
  for (const auto& archivo : p.archivos) {
    // The name's bytes as the shell gave them, UTF-8 or not.
    plataforma.ResponderArchivo(RutaArchivo(archivo));
    form.Abrir1Click();
    if (plataforma.HuboAviso()) return false;
  }
  if (p.decimales) form.Decimal.SetValue(*p.decimales);
  if (p.fracciones) form.Fracciones.SetChecked(true);
  form.CalculoExacto = p.exacto;
  // The advice after a box is a line of its own here, not a second box.
  form.AvisoEnCaja = false;
  if (p.t) form.btnNumt.SetText(DesdeUtf8(*p.t));
  if (p.k) form.Exponente.SetValue(*p.k);
  // Typed into the box as the user does, so the box's own rule runs too.
  const Texto operacion = DesdeUtf8(p.operacion);
  form.ComboBox3.UsuarioEdita(operacion, static_cast<int32_t>(operacion.size()));
  form.btnAplicarClick();
  EscribirNota(form.NotaUltimaOrden(), plataforma);
  return !plataforma.HuboAviso();
}

int Ejecutar(std::span<const std::string> argumentos, Consola& consola) {
  if (!argumentos.empty() && PideAyuda(argumentos[0])) {
    EscribirAyudaDe(SubordenAplicar(), consola.salida);
    return kSalidaBien;
  }
  const PeticionAplicar p = LeerPeticion(argumentos);
  PlataformaConsola plataforma(consola.errores);
  // Created in the desktop program's order: the main window, then the
  // systems workspace.
  TMatricialForm form(plataforma);
  VentanasSistemas sistemas(plataforma);
  form.SetVentanaSistemas(&sistemas.Sistema);
  // With --salida the result goes to the file and the steps to the output.
  std::vector<Texto> aparte;
  const bool documento = p.formato != Formato::Archivo;
  const int estado = ResolverYEntregar(
      [&]() -> std::optional<std::vector<Texto>> {
        if (!Aplicar(form, plataforma, p)) return std::nullopt;
        std::optional<std::vector<Texto>> lineas = LineasAMostrar(form, sistemas.Sistema, p);
        if (lineas && documento) lineas = LineasEnFormato(*lineas, p.formato);
        if (!lineas || !p.pasos) return lineas;
        std::vector<Texto> pasos;
        if (documento) {
          // The steps as the steps window writes them, each with its matrix.
          form.btnPasosMetodoClick();
          pasos = PasosEnFormato(form.PasosMetodo.Solucion(), p.formato);
          pasos.emplace_back();
        } else {
          pasos = LineasDePasosAplicados(form);
        }
        if (p.salida) {
          aparte = std::move(pasos);
          aparte.pop_back();  // no separator before nothing
          return lineas;
        }
        pasos.insert(pasos.end(), lineas->begin(), lineas->end());
        return pasos;
      },
      p.salida, consola, documento);
  if (estado == kSalidaBien) {
    for (const Texto& linea : aparte) consola.salida << AUtf8(linea) << "\n";
  }
  return estado;
}

}  // namespace

Suborden SubordenAplicar() {
  return {
      "aplicar",
      "aplicar OPERACION [ARCHIVO...] [--t TEXTO] [--k N] [--decimales N] [--fracciones] "
      "[--exacto] [--mostrar A|B|C|S|resultados] [--pasos] [--salida F] [--formato latex|markdown]",
      "      Hace lo que \"Aplicar\" en la ventana principal. Parte de las tablas\n"
      "      del arranque (A, B y C de 4x3 vacías), abre cada ARCHIVO en orden como\n"
      "      \"Abrir\" (cada uno va a la tabla que nombra su encabezado; un sistema\n"
      "      va a C), pone los decimales (0 a 16), el número t y el exponente k\n"
      "      (0 a 50), escribe OPERACION en la caja (\"Suma(A+B)\", \"Inversa(A)\",\n"
      "      \"Traza(A)\", \"Rango(A)\", \"ValoresPropios(A)\", \"VectoresPropios(A)\"...)\n"
      "      y la aplica. OPERACION también puede ser uno de los textos que las\n"
      "      órdenes del menú ponen en la caja: \"Polinomio Característico de A\",\n"
      "      \"Raices de Polinomio A\", \"Ajuste Polinomial de A\", \"Mínimos\n"
      "      cuadrados de A\", \"Generar el sistema (λI - A)X=0\", \"Sistema Ajuste\n"
      "      Polinomial de A\" y los mismos de B, escrita exactamente así: otro texto\n"
      "      termina con estado 2 y una lista de las operaciones parecidas.\n"
      "      Si aparece un mensaje, lo escribe\n"
      "      en la salida de errores y termina con estado 1. Si no, escribe la tabla\n"
      "      de --mostrar tal como la guardaría \"Guardar\": el encabezado y una\n"
      "      línea por celda; con --salida la guarda en ese archivo. S es la ventana\n"
      "      de sistemas, escrita como archivo de sistema. Si no se indica, se\n"
      "      muestra S tras las cuatro órdenes que generan un sistema y C tras las\n"
      "      demás. --fracciones marca \"Fracciones\" antes de aplicar: si cada\n"
      "      celda que lee la operación es racional (enteros, decimales, + - * /,\n"
      "      potencias enteras), se calcula en aritmética racional exacta, sin\n"
      "      cortes ni umbrales, y cada valor se escribe como su fracción (\"1/3\",\n"
      "      \"-7/2\") si tiene 40 caracteres o menos, o como su decimal bien\n"
      "      redondeado; las raíces irracionales de un factor de grado 2 como\n"
      "      \"(5+raiz(5))/2\". Si una celda no es racional, se calcula como\n"
      "      siempre y se escribe en la salida de errores, p. ej. \"aviso: A[1,2] no\n"
      "      es un número racional: resultado aproximado\" (estado 0). --exacto calcula\n"
      "      igual y escribe decimales. Sin ellas, si el resultado de 80 bits\n"
      "      difiere del exacto o un umbral cambió lo que dice (\"La matriz no es\n"
      "      invertible\", un rango, un determinante 0), se añade en la salida de\n"
      "      errores una línea \"aviso: resultado aproximado; con --fracciones se\n"
      "      calcula el exacto\"; la salida y el estado no cambian.\n"
      "      --formato latex escribe la tabla de --mostrar como matriz de LaTeX\n"
      "      (\\begin{pmatrix}...\\end{pmatrix}; 1/3 como \\frac{1}{3}, -7/2 como\n"
      "      -\\frac{7}{2}, raiz(5) como \\sqrt{5}, (1+raiz(5))/2 como\n"
      "      \\frac{1+\\sqrt{5}}{2}; S con la barra antes de b) y --formato markdown\n"
      "      como tabla con los rótulos de sus columnas, en lugar del formato de\n"
      "      archivo; con --salida el archivo recibe ese texto (UTF-8, sin marca).\n"
      "      Con --pasos, cada paso va en su línea seguido de las matrices que deja\n"
      "      en ese formato. --formato no vale con --mostrar resultados ni con\n"
      "      \"Discutir(A)\" o \"Discutir(B)\"; otro valor de --formato termina con\n"
      "      estado 2.\n"
      "      \"Discutir(A)\" (y \"Discutir(B)\") estudia el rango de una tabla cuyas\n"
      "      celdas son polinomios en un parámetro (a, b, k, m o t): escribe, si es\n"
      "      cuadrada, \"det = P\" con P factorizado (-(a-1)^2*(a+2)) y una línea\n"
      "      \"--\"; después un bloque por caso, separados por \"--\": \"Si a ≠ 1 y\n"
      "      a ≠ -2:\" (o \"Para todo a:\") y cada valor crítico en orden creciente,\n"
      "      \"Si a = 1:\", cada uno seguido de \"rango R\". Sin parámetro lo dice\n"
      "      en la salida de errores (estado 1).\n"
      "      Los métodos del curso dan varias matrices con nombre: \"LU(A)\" (P, L\n"
      "      y U con P·A = L·U), \"Cholesky(A)\" (L con A = L·Lᵀ), \"LDL(A)\" (L y\n"
      "      D con A = L·D·Lᵀ), \"QR(A)\" (Q y R por Gram-Schmidt), \"Diagonalizar(A)\"\n"
      "      (P y D con A = P·D·P⁻¹), \"Jordan(A)\" (P y J), \"Adjuntos(A)\" (Adj y\n"
      "      AdjT), \"BaseNucleo(A)\" (N), \"BaseColumnas(A)\" y \"BaseFilas(A)\" (B),\n"
      "      \"SVD(A)\" (U, S y V con A = U·S·Vᵀ, siempre en decimales: con\n"
      "      --fracciones, la salida de errores recibe \"aviso: se calcula en decimales:\n"
      "      resultado aproximado\") y los mismos\n"
      "      de B. Con --fracciones y celdas racionales son exactos (las raíces como\n"
      "      \"raiz(6)/2\"); \"Jordan(A)\" lo es siempre que las celdas sean\n"
      "      racionales. Se escribe la primera matriz; --mostrar resultados escribe\n"
      "      cada una tras una línea \"== NOMBRE\" (\"== P\", \"== L\", \"== U\"), y\n"
      "      una orden de un solo resultado como \"== C\". --pasos, solo con estos\n"
      "      métodos y con \"Determinante(A)\" (su desarrollo por la fila o columna\n"
      "      con más ceros), escribe antes del resultado un paso por línea (\"2. F3 <-\n"
      "      F3 + (-2)*F1;  L31 = 2\") y una línea \"--\"; con --salida los pasos van a la\n"
      "      salida y el resultado al archivo. Si el método no da resultado, el\n"
      "      mensaje dice por qué (\"La matriz no es diagonalizable\", \"El núcleo\n"
      "      es {0}\") y termina con estado 1.\n"
      "      Ejemplo: tessaru-calc aplicar \"Inversa(A)\" a.dat --decimales 4\n"
      "      Ejemplo: tessaru-calc aplicar \"Inversa(A)\" hilbert8.dat --fracciones\n"
      "      Ejemplo: tessaru-calc aplicar \"Inversa(A)\" a.dat --fracciones --formato latex\n"
      "      Ejemplo: tessaru-calc aplicar \"LU(A)\" a.dat --fracciones --mostrar resultados "
      "--pasos\n",
      Ejecutar,
  };
}

}  // namespace tessaru::cli

// The methods of the course in the main window (workbench/Descomposiciones.h):
// the command, the choice of the matrix C shows, and the steps window.

#include <exception>
#include <utility>

#include "controls/Errores.h"
#include "controls/LecturaTabla.h"
#include "exact/Algebra.h"
#include "workbench/MatricialForm.h"

namespace tessaru {

namespace {

// The texts of the table a method read, as its steps window first shows them.
std::vector<std::vector<Texto>> TextosDe(const TablaCeldas& T) {
  return TextosDeTabla(T, T.RowCount() - 1, T.ColCount() - 1);
}

template <class T, class F>
std::vector<std::vector<Texto>> CeldasDe(const TTablaDe<T>& M, const F& numero) {
  std::vector<std::vector<Texto>> celdas;
  for (const auto& fila : M) {
    auto& textos = celdas.emplace_back();
    for (const T& x : fila) textos.push_back(numero(x));
  }
  return celdas;
}

TPasoVista Vista(Texto linea, std::vector<std::vector<Texto>> celdas) {
  std::vector<bool> cambiadas(celdas.size(), false);
  return {std::move(linea), std::move(celdas), std::move(cambiadas)};
}

// Each step's line, then each matrix it changed under its name.
// The texts name the table the method read (tabla).
template <class T, class F>
void AnadirPasos(std::vector<TPasoVista>& vista, const TMetodoDe<T>& metodo, char16_t tabla,
                 const F& numero) {
  int64_t k = 0;
  for (const auto& paso : metodo.Pasos) {
    const Texto linea = TextoEntero(++k) + u". " + NombrandoTabla(TextoDePaso(paso, numero), tabla);
    if (paso.Matrices.empty()) {
      vista.push_back(Vista(linea, {}));
      continue;
    }
    for (size_t i = 0; i < paso.Matrices.size(); ++i) {
      const auto& m = paso.Matrices[i];
      vista.push_back(Vista(
          (i == 0 ? linea + u"   " : Texto(u"   ")) + u"[" + NombrandoTabla(m.Nombre, tabla) + u"]",
          CeldasDe(m.Valores, numero)));
    }
  }
  if (!metodo.Bien()) vista.push_back(Vista(NombrandoTabla(metodo.Fallo, tabla), {}));
}

// The kernels name their matrix A; the box names the table it read.
Calculado ConTabla(Calculado c, char16_t tabla) {
  const Texto de = u"de A ";
  if (const size_t i = c.fallo.find(de); i != Texto::npos && tabla != u'A') {
    c.fallo.replace(i, de.size(), Texto(u"de ") + tabla + u" ");
  }
  return c;
}

// The rank an 80-bit method decided on (the 1e-6 cut of its reduction), for
// the methods whose answer is the rank's: the bases, and QR, which fails
// when the columns are dependent. Nothing for the others.
std::optional<int32_t> RangoDecidido(std::u16string_view metodo, const TMetodoDecimal& m,
                                     int32_t columnas) {
  const auto primera = [&m]() -> const TTablaDe<Extended>& { return m.Matrices.front().Valores; };
  if (metodo == u"QR") return m.Bien() ? columnas : columnas - 1;
  if (metodo == u"BaseNucleo") {
    return m.Bien() ? columnas - static_cast<int32_t>(primera().front().size()) : columnas;
  }
  if (metodo == u"BaseColumnas") {
    return m.Bien() ? static_cast<int32_t>(primera().front().size()) : 0;
  }
  if (metodo == u"BaseFilas") return m.Bien() ? static_cast<int32_t>(primera().size()) : 0;
  return std::nullopt;
}

}  // namespace

void TMatricialForm::bMetodo(const Operandos& o) {
  const MetodoDelCurso* metodo = o.operacion == nullptr ? nullptr : MetodoDe(o.operacion->calcular);
  if (metodo == nullptr) throw ErrorInesperado(u"La operaci\u00F3n no es un m\u00E9todo");
  TablaCeldas& T = o.x.T;
  if (metodo->cuadrada ? OperandoCuadrado(T) == nullptr : !PrepararOperandos({&T})) return;
  LimpiarTabla(C);
  MetodoEnC enC{ComboBox3.Text(), nullptr, nullptr, TextosDe(T), nullptr, o.x.nombre};
  Texto noRacional;
  const std::optional<MatrizRacional> racional =
      metodo->exacta != nullptr ? ValoresExactosDe(T, o.x.nombre, noRacional) : std::nullopt;
  if (racional && (ExactoPedido() || metodo->siempreExacta)) {
    try {
      auto exacto = std::make_shared<const TMetodoExacto>(metodo->exacta(*racional));
      // Exact whatever the view (Jordan), and no exact answer: the 80-bit
      // road below says what it can.
      if (exacto->Bien() || ExactoPedido()) {
        enC.exacto = exacto;
        nota_ = {NotaDeCalculo::Tipo::Exacta, u"exacto"};
        PresentarMetodo(exacto->Bien() ? Calculado{ResultadoDeMetodo(*exacto), {}, false}
                                       : ConTabla(Calculado::Fallo(exacto->Fallo), o.x.nombre),
                        std::move(enC));
        return;
      }
    } catch (const std::exception&) {
      // A value the exact layer cannot settle: the 80-bit road below.
      noRacional.clear();
      nota_ = {NotaDeCalculo::Tipo::NoRacional, u"sin resultado exacto: resultado aproximado"};
    }
  } else if (ExactoPedido()) {
    nota_ = {NotaDeCalculo::Tipo::NoRacional,
             metodo->exacta == nullptr
                 ? Texto(u"se calcula en decimales: resultado aproximado")
                 : noRacional + u" no es un n\u00FAmero racional: resultado aproximado"};
  }
  const auto filas = T.RowCount() - 1;
  const auto columnas = T.ColCount() - 1;
  auto decimal =
      std::make_shared<const TMetodoDecimal>(metodo->decimal(ValoresDeTabla(T), filas, columnas));
  enC.decimal = decimal;
  const bool bien = decimal->Bien();
  PresentarMetodo(ConTabla(CalculadoDeMetodo(*decimal), o.x.nombre), std::move(enC));
  // A rank the 1e-6 cut decided is compared with the exact one: when they
  // differ, the result (or the refusal) is not presented as sure.
  if (!racional || ExactoPedido()) return;
  const std::optional<int32_t> rango = RangoDecidido(metodo->nombre, *decimal, columnas);
  if (!rango) return;
  const int32_t exacto = RangoExacto(*racional);
  // QR only tells whether the columns are independent.
  const bool difiere =
      metodo->nombre == u"QR" ? (*rango == columnas) != (exacto == columnas) : *rango != exacto;
  if (difiere) AvisarAproximado(!bien);
}

void TMatricialForm::PresentarMetodo(Calculado calculado, MetodoEnC metodo) {
  metodoC_ = std::make_shared<const MetodoEnC>(std::move(metodo));
  // A method that gives no result says so; how it was computed is no news.
  if (!Presentar(std::move(calculado))) nota_ = {};
  if (PasosMetodo.Visible()) MostrarPasosMetodo();
}

const MatrizNombrada& TMatricialForm::MatrizMostrada() const {
  const auto& matrices = resultadoC_->matrices;
  return matrices[static_cast<size_t>(matrizC_) < matrices.size() ? static_cast<size_t>(matrizC_)
                                                                  : 0];
}

void TMatricialForm::VerMatrizC(int32_t i) {
  if (!resultadoC_ || i < 0 || static_cast<size_t>(i) >= resultadoC_->matrices.size() ||
      i == matrizC_) {
    return;
  }
  const Texto nombre = resultadoC_->matrices[static_cast<size_t>(i)].nombre;
  const EventoMatricial paso{*this, HistorialBase::Tipo::Paso,
                             [nombre] { return u"ver " + nombre; }, false};
  const Texto rotulo = RotuloC.Text();
  matrizC_ = i;
  {
    const bool antes = presentando_;
    presentando_ = true;
    EscribirEnC(resultadoC_->matrices[static_cast<size_t>(i)]);
    presentando_ = antes;
  }
  RotuloC.SetText(rotulo);
  Notificar(Aspecto::Contenido);
}

void TMatricialForm::RegistrarDeterminante(const Operandos& o) {
  Texto noRacional;
  std::optional<MatrizRacional> racional = ValoresExactosDe(o.x.T, o.x.nombre, noRacional);
  MetodoEnC enC{ComboBox3.Text(), nullptr, nullptr, TextosDe(o.x.T), nullptr, o.x.nombre};
  if (racional) enC.determinante = std::make_shared<const MatrizRacional>(std::move(*racional));
  metodoC_ = std::make_shared<const MetodoEnC>(std::move(enC));
  if (PasosMetodo.Visible()) MostrarPasosMetodo();
}

void TMatricialForm::btnPasosMetodoClick() {
  MostrarPasosMetodo();
  PasosMetodo.Mostrar();
}

void TMatricialForm::MostrarPasosMetodo() {
  if (!metodoC_) {
    PasosMetodo.PonerOpciones({}, 0, nullptr);
    PasosMetodo.Poner(
        u"A\u00FAn no hay un m\u00E9todo: aplique \u00ABLU(A)\u00BB, "
        u"\u00ABQR(A)\u00BB o cualquiera del men\u00FA \u00ABDescomposiciones\u00BB.",
        {}, {});
    return;
  }
  const FormaNumero forma = Forma();
  std::vector<TPasoVista> vista;
  vista.push_back(Vista(u"Matriz inicial", metodoC_->inicial));
  const bool determinante = NombreDeOperacion(metodoC_->operacion) == u"Determinante";
  if (determinante) {
    PasosMetodo.PonerOpciones(
        {u"Desarrollo por la fila o columna con m\u00E1s ceros", u"Eliminaci\u00F3n"},
        ComoPasosDeterminante == PasosDeDeterminante::Desarrollo ? 0 : 1, [this](int32_t i) {
          ComoPasosDeterminante =
              i == 0 ? PasosDeDeterminante::Desarrollo : PasosDeDeterminante::Eliminacion;
          MostrarPasosMetodo();
        });
  } else {
    PasosMetodo.PonerOpciones({}, 0, nullptr);
  }
  if (determinante && !metodoC_->determinante) {
    vista.push_back(
        Vista(u"Los pasos del determinante se dan cuando todas sus celdas son "
              u"racionales.",
              {}));
  } else if (determinante) {
    const TMetodoExacto pasos =
        MetodoDeDeterminante(*metodoC_->determinante, ComoPasosDeterminante);
    AnadirPasos(vista, pasos, metodoC_->tabla,
                [&forma](const Escalar& x) { return x.TextoEnForma(forma); });
  } else if (metodoC_->exacto) {
    AnadirPasos(vista, *metodoC_->exacto, metodoC_->tabla,
                [&forma](const Escalar& x) { return x.TextoEnForma(forma); });
  } else if (metodoC_->decimal) {
    AnadirPasos(vista, *metodoC_->decimal, metodoC_->tabla,
                [&forma](Extended x) { return TextoEnForma(x, forma); });
  }
  PasosMetodo.Poner(u"Pasos de \u00AB" + metodoC_->operacion + u"\u00BB", {}, std::move(vista));
}

}  // namespace tessaru

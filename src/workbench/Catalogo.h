#pragma once
// The fixed texts of the main window: the operation box's catalogue, the
// function list, and the texts that only the menu commands write into the
// operation box.

#include <array>
#include <string>
#include <string_view>

namespace tessaru {

// The 39 operations in the order they are added to the box (the box shows
// them sorted).
inline constexpr std::array<std::u16string_view, 39> kOperaciones = {
    u"Suma(A+B)",
    u"Suma(A+A)",
    u"Suma(B+B)",
    u"Resta(A-B)",
    u"Resta(B-A)",
    u"Traspuesta(A)",
    u"Traspuesta(B)",
    u"Borra(A)",
    u"Borra(B)",
    u"Borra(C)",
    u"Cero(A)",
    u"Cero(B)",
    u"Cero(C)",
    u"MultiploEscalar(tA)",
    u"MultiploEscalar(tB)",
    u"Asignar(A=C)",
    u"Asignar(B=C)",
    u"Guarda(A)",
    u"Guarda(B)",
    u"Guarda(C)",
    u"Abre(Un Archivo)",
    u"Escalar(A.B)",
    u"Escalar(A.A)",
    u"Escalar(B.B)",
    u"Producto(AB)",
    u"Producto(BA)",
    u"Producto(AA)",
    u"Producto(BB)",
    u"Asignar(A=B)",
    u"Asignar(B=A)",
    u"Identidad(A)",
    u"Identidad(B)",
    u"Vectorial(AxB)",
    u"Determinante(A)",
    u"Determinante(B)",
    u"Inversa(A)",
    u"Inversa(B)",
    u"Potencia(B^k)",
    u"Potencia(A^k)",
};

inline constexpr std::u16string_view kOperacionInicial = u"Suma(A+B)";

// The pieces of expressions offered by the function list, in the order they
// are added.
inline constexpr std::array<std::u16string_view, 11> kFunciones = {
    u"sen(", u"cos(", u"^", u"*", u"e", u"rad(", u"\u03C0", u"pi", u"Raiz(", u"(", u")",
};

inline constexpr std::u16string_view kFuncionInicial = u"^";

// The texts the menu commands of the characteristic polynomial, the roots
// and the fits write into the operation box, so that "&Aplicar" repeats them.
inline constexpr std::u16string_view kPolinomioA = u"Polinomio Caracter\u00EDstico de A";
inline constexpr std::u16string_view kPolinomioB = u"Polinomio Caracter\u00EDstico de B";
inline constexpr std::u16string_view kRaicesA = u"Raices de Polinomio A";
inline constexpr std::u16string_view kRaicesB = u"Raices de Polinomio B";
inline constexpr std::u16string_view kAjusteA = u"Ajuste Polinomial de A";
inline constexpr std::u16string_view kAjusteB = u"Ajuste Polinomial de B";
inline constexpr std::u16string_view kGenerarA = u"Generar el sistema (\u03BBI - A)X=0";
inline constexpr std::u16string_view kGenerarB = u"Generar el sistema (\u03BBI - B)X=0";
inline constexpr std::u16string_view kSistemaAjusteA = u"Sistema Ajuste Polinomial de A";
inline constexpr std::u16string_view kSistemaAjusteB = u"Sistema Ajuste Polinomial de B";
inline constexpr std::u16string_view kMinimosA = u"M\u00EDnimos cuadrados de A";
inline constexpr std::u16string_view kMinimosB = u"M\u00EDnimos cuadrados de B";

// The text of table A's or table B's variant of a menu command.
inline std::u16string TextoDeVariante(std::u16string_view deA, std::u16string_view deB,
                                      char16_t tabla) {
  return std::u16string(tabla == u'A' ? deA : deB);
}

// Choosing one of these keeps C on screen: they write their result elsewhere
// (a system) or write C themselves when they run.
inline constexpr std::array<std::u16string_view, 8> kMenuSinBorrarC = {
    kPolinomioA, kPolinomioB, kAjusteA,        kAjusteB,
    kGenerarA,   kGenerarB,   kSistemaAjusteA, kSistemaAjusteB,
};

// A key pressed in A, B or the window blanks C while one of these is chosen:
// their result in C depends on the tables' contents.
inline constexpr std::array<std::u16string_view, 8> kMenuBorraCAlTeclear = {
    kPolinomioA, kPolinomioB, kRaicesA, kRaicesB, kAjusteA, kAjusteB, kMinimosA, kMinimosB,
};

// Operation names (the text before "(") that keep C when chosen.
inline constexpr std::array<std::u16string_view, 5> kNombresSinBorrarC = {
    u"Abre", u"Borra", u"Asignar", u"Guarda", u"Cero",
};

template <std::size_t N>
bool EstaEn(const std::array<std::u16string_view, N>& lista, std::u16string_view texto) {
  for (const auto& t : lista) {
    if (t == texto) return true;
  }
  return false;
}

}  // namespace tessaru

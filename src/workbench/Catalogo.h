#pragma once
// The fixed texts of the main window: the operation box's first text, the
// function list, and the texts that only the menu commands write into the
// operation box (the operations themselves are in workbench/Registro.h).

#include <array>
#include <string>
#include <string_view>

namespace tessaru {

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

}  // namespace tessaru

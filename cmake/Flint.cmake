# FLINT 2.9 (Debian's libflint-dev) and its companion Arb (libflint-arb-dev),
# both on GMP (libgmp-dev): the exact arithmetic of src/exact. Defines the
# imported targets Flint::flint and Flint::arb.

find_path(TESSARU_FLINT_INCLUDE flint/flint.h)
find_library(TESSARU_FLINT_LIB NAMES flint)
# Debian names Arb's library flint-arb; upstream builds call it arb.
find_path(TESSARU_ARB_INCLUDE arb_fmpz_poly.h PATH_SUFFIXES arb)
find_library(TESSARU_ARB_LIB NAMES flint-arb arb)
find_library(TESSARU_GMP_LIB NAMES gmp)
# FLINT's headers include MPFR's; the conversion to Extended calls it.
find_library(TESSARU_MPFR_LIB NAMES mpfr)

if(NOT TESSARU_FLINT_INCLUDE OR NOT TESSARU_FLINT_LIB OR NOT TESSARU_ARB_INCLUDE
   OR NOT TESSARU_ARB_LIB OR NOT TESSARU_GMP_LIB OR NOT TESSARU_MPFR_LIB)
  message(FATAL_ERROR
    "Falta FLINT 2.9 con Arb (la aritmética exacta): instale libflint-dev, "
    "libflint-arb-dev, libgmp-dev y libmpfr-dev (scripts/deps.sh lo hace).")
endif()

file(STRINGS ${TESSARU_FLINT_INCLUDE}/flint/flint.h tessaru_flint_version
     REGEX "^#define FLINT_VERSION \"[0-9.]+\"")
string(REGEX MATCH "[0-9]+\\.[0-9]+" tessaru_flint_version "${tessaru_flint_version}")
if(tessaru_flint_version VERSION_LESS 2.9 OR NOT tessaru_flint_version VERSION_LESS 3.0)
  message(FATAL_ERROR
    "Se necesita FLINT 2.9 (libflint-dev de Debian 12) y se encontró la versión "
    "'${tessaru_flint_version}' en ${TESSARU_FLINT_INCLUDE}.")
endif()

# The libraries are linked into every target but one whose property
# TESSARU_CARGA_DIFERIDA is on: the desktop program, which loads them on its
# first exact computation instead (cmake/CargaDiferida.cmake), so that its
# start never pays for them. The headers serve every target alike.
set(tessaru_enlace_directo "$<NOT:$<BOOL:$<TARGET_PROPERTY:TESSARU_CARGA_DIFERIDA>>>")
add_library(Flint::flint INTERFACE IMPORTED)
set_target_properties(Flint::flint PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${TESSARU_FLINT_INCLUDE}
  INTERFACE_LINK_LIBRARIES
    "$<${tessaru_enlace_directo}:${TESSARU_FLINT_LIB};${TESSARU_MPFR_LIB};${TESSARU_GMP_LIB}>")
add_library(Flint::arb INTERFACE IMPORTED)
set_target_properties(Flint::arb PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${TESSARU_ARB_INCLUDE}
  INTERFACE_LINK_LIBRARIES "Flint::flint;$<${tessaru_enlace_directo}:${TESSARU_ARB_LIB}>")
message(STATUS "FLINT ${tessaru_flint_version}: ${TESSARU_FLINT_LIB}; Arb: ${TESSARU_ARB_LIB}")

# Deferred loading of shared libraries that a program needs only for some of
# its work. A library linked the usual way is loaded and bound at every start:
# FLINT, Arb and their companions have about 9,500 symbols bound at load
# (they are linked with -z now), a fifth of the desktop program's start, for
# the first exact computation that may come much later; Qt Print Support
# serves only «Imprimir…».
#
# tessaru_carga_diferida(<executable> BIBLIOTECAS <library>...)
#
# The executable links none of the libraries (their targets see it through
# its property TESSARU_CARGA_DIFERIDA, cmake/Flint.cmake). Instead, for every
# function of theirs that its static libraries call, a generated stub of the
# same name jumps through a table; the table is empty until a stub is first
# called, which loads that stub's library with dlopen and fills the entries of
# all its functions (CargaDiferida.cpp). Each library is loaded on its own,
# the first time one of its functions is called.
#
# The stubs are written in x86-64 assembly: on other processors the program
# links the libraries the usual way. Only functions are deferred: a
# library's variable that the program used would stay undefined, and the link
# would say so.
#
# Each <library> is an imported target or a library file.

set(TESSARU_CARGA_DIFERIDA_DIR ${CMAKE_CURRENT_LIST_DIR})

# The static libraries that <target> links, directly or through others.
function(tessaru_archivos_enlazados target salida)
  set(pendientes ${target})
  set(vistos)
  set(archivos)
  while(pendientes)
    list(POP_FRONT pendientes actual)
    if(actual IN_LIST vistos OR NOT TARGET ${actual})
      continue()
    endif()
    list(APPEND vistos ${actual})
    get_target_property(tipo ${actual} TYPE)
    if(tipo STREQUAL "STATIC_LIBRARY")
      get_target_property(importado ${actual} IMPORTED)
      if(NOT importado)
        list(APPEND archivos ${actual})
      endif()
    endif()
    foreach(propiedad LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(enlaces ${actual} ${propiedad})
      if(enlaces)
        foreach(enlace IN LISTS enlaces)
          # $<LINK_ONLY:x> is how a static library passes on its private links.
          string(REGEX REPLACE "^\\$<LINK_ONLY:([^>]+)>$" "\\1" enlace "${enlace}")
          if(NOT enlace MATCHES "[$<>]")
            list(APPEND pendientes ${enlace})
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
  set(${salida} ${archivos} PARENT_SCOPE)
endfunction()

function(tessaru_carga_diferida target)
  cmake_parse_arguments(D "" "" "BIBLIOTECAS" ${ARGN})
  if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" OR NOT CMAKE_NM
     OR NOT CMAKE_OBJDUMP)
    # Without the property the libraries' targets link them as usual.
    message(STATUS "${target}: bibliotecas enlazadas sin carga diferida")
    return()
  endif()
  set_target_properties(${target} PROPERTIES TESSARU_CARGA_DIFERIDA ON)

  tessaru_archivos_enlazados(${target} archivos)
  set(lista_archivos)
  foreach(archivo IN LISTS archivos)
    string(APPEND lista_archivos "$<TARGET_FILE:${archivo}>|")
  endforeach()
  set(lista_bibliotecas)
  foreach(biblioteca IN LISTS D_BIBLIOTECAS)
    if(TARGET ${biblioteca})
      string(APPEND lista_bibliotecas "$<TARGET_FILE:${biblioteca}>|")
    elseif(biblioteca MATCHES "::")
      message(FATAL_ERROR "${biblioteca} no es un objetivo conocido aquí (falta find_package)")
    else()
      string(APPEND lista_bibliotecas "${biblioteca}|")
    endif()
  endforeach()

  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_diferidas)
  set(generado ${dir}/Diferidas.cpp)
  add_custom_command(
    OUTPUT ${generado}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DOBJDUMP=${CMAKE_OBJDUMP}
            "-DARCHIVOS=${lista_archivos}" "-DBIBLIOTECAS=${lista_bibliotecas}"
            -DSALIDA=${generado} -P ${TESSARU_CARGA_DIFERIDA_DIR}/GenerarDiferidas.cmake
    DEPENDS ${archivos} ${TESSARU_CARGA_DIFERIDA_DIR}/GenerarDiferidas.cmake
    COMMENT "Funciones de carga diferida de ${target}"
    VERBATIM)
  # Objects of the executable itself, not a library: they come first in the
  # link, so the static libraries after them find the stubs defined.
  target_sources(${target} PRIVATE ${generado} ${PROJECT_SOURCE_DIR}/src/app/CargaDiferida.cpp)
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
endfunction()

# The manual generator refuses bad input with a clear message and a non-zero status, and
# never leaves a half-written PDF nor damages an existing one.
# Usage: cmake -DGENERADOR=<programa> -DTRABAJO=<carpeta> -P ComprobarEntradasMalas.cmake

file(REMOVE_RECURSE "${TRABAJO}")
file(MAKE_DIRECTORY "${TRABAJO}")
set(previo "${TRABAJO}/previo.pdf")

function(generar fuente destino estado_esperado texto_esperado)
  execute_process(COMMAND "${GENERADOR}" ${fuente} ${destino}
                  RESULT_VARIABLE estado ERROR_VARIABLE errores OUTPUT_QUIET)
  if(NOT estado STREQUAL "${estado_esperado}")
    message(FATAL_ERROR "'${fuente}' -> '${destino}': estado ${estado}, "
                        "se esperaba ${estado_esperado}\n${errores}")
  endif()
  if(NOT errores MATCHES "${texto_esperado}")
    message(FATAL_ERROR "'${fuente}': mensaje inesperado: ${errores}")
  endif()
endfunction()

function(sin_cambios)
  file(READ "${previo}" contenido)
  if(NOT contenido STREQUAL "contenido anterior")
    message(FATAL_ERROR "un fallo alteró el PDF existente: ${contenido}")
  endif()
endfunction()

file(WRITE "${previo}" "contenido anterior")

# A missing source.
generar("${TRABAJO}/no-existe.md" "${previo}" 1 "no se puede leer")
sin_cambios()

# An empty source (only blanks and line ends).
file(WRITE "${TRABAJO}/vacio.md" "  \n\n\t\n")
generar("${TRABAJO}/vacio.md" "${previo}" 1 "está vacío")
sin_cambios()

# Something far too big to be the manual.
string(REPEAT "x" 1048576 mega)
file(WRITE "${TRABAJO}/enorme.md" "${mega}${mega}${mega}${mega}${mega}")
generar("${TRABAJO}/enorme.md" "${previo}" 1 "demasiado grande")
sin_cambios()
file(REMOVE "${TRABAJO}/enorme.md")

# A destination that cannot be written: nothing is created.
file(WRITE "${TRABAJO}/breve.md" "# Título\n\nTexto con ñ, λ y π.\n")
generar("${TRABAJO}/breve.md" "${TRABAJO}/no/hay/carpeta/x.pdf" 1 "no se puede escribir")
if(EXISTS "${TRABAJO}/no/hay/carpeta/x.pdf")
  message(FATAL_ERROR "se creó un PDF en una carpeta que no existía")
endif()

# Wrong number of arguments: usage text, status 2.
generar("${TRABAJO}/breve.md" "" 2 "Uso:")

# A short but valid source replaces the former file with a real PDF.
generar("${TRABAJO}/breve.md" "${previo}" 0 "")
file(READ "${previo}" cabecera LIMIT 8)
if(NOT cabecera MATCHES "^%PDF-")
  message(FATAL_ERROR "la salida de una fuente válida no es un PDF")
endif()

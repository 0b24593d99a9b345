# cmake -DNM=<nm> -DPROGRAMA=<executable> -DMODULO=<module> -P ComprobarExportados.cmake
# Fails when the module calls a function of the program that the executable
# does not export (exportados.lista): loading the module would fail at run
# time with "undefined symbol".
execute_process(COMMAND ${NM} -D --undefined-only ${MODULO} OUTPUT_VARIABLE indefinidos
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${NM} -D --defined-only ${PROGRAMA} OUTPUT_VARIABLE definidos
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^ \n]+\n" indefinidos "${indefinidos}")
set(faltan)
foreach(simbolo IN LISTS indefinidos)
  string(STRIP "${simbolo}" simbolo)
  # The program's own code lives in namespace tessaru (mangled _ZN7tessaru,
  # _ZNK7tessaru, ...); everything else comes from the libraries.
  if(simbolo MATCHES "^_ZN[KVR]*7tessaru|^_ZN7tessaru|^_ZNK7tessaru|^_ZN[0-9]+tessaru|^_ZZN7tessaru|^_ZTVN7tessaru|^_ZTIN7tessaru")
    string(FIND "${definidos}" " ${simbolo}\n" lugar)
    if(lugar EQUAL -1)
      list(APPEND faltan ${simbolo})
    endif()
  endif()
endforeach()
if(faltan)
  list(JOIN faltan "\n  " lista)
  message(FATAL_ERROR "El módulo de la ventana «Gráfica» usa funciones que el programa no "
                      "exporta; añádalas a src/app/exportados.lista:\n  ${lista}")
endif()

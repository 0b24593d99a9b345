# The desktop program starts, with the settings of a user's last session,
# up to its main window (TESSARU_SALIR_AL_MOSTRAR) without loading FLINT,
# its companions or Qt Print Support: they are loaded at their first use.
# Usage: cmake -DPROGRAMA=... -DCARPETA=... -P ArranqueLigero.cmake
file(REMOVE_RECURSE "${CARPETA}")
file(MAKE_DIRECTORY "${CARPETA}/tessaru")
file(WRITE "${CARPETA}/tessaru/tessaru.conf"
     "[Principal]\nDecimales=4\nFracciones=true\n[Sistemas]\nDecimales=6\n")
set(ENV{XDG_CONFIG_HOME} "${CARPETA}")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{TESSARU_SALIR_AL_MOSTRAR} 1)
set(ENV{LD_DEBUG} files)
execute_process(COMMAND "${PROGRAMA}" RESULT_VARIABLE rc ERROR_VARIABLE traza TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tessaru terminó con ${rc}")
endif()
if(NOT traza MATCHES "file=libQt6Widgets")
  message(FATAL_ERROR "La traza del cargador no nombra las bibliotecas: ${traza}")
endif()
foreach(biblioteca libflint libgmp libmpfr libQt6PrintSupport)
  if(traza MATCHES "file=[^ ]*${biblioteca}")
    message(FATAL_ERROR "tessaru cargó ${biblioteca} al arrancar")
  endif()
endforeach()

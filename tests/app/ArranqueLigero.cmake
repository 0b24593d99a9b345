# The desktop program starts, with the settings of a user's last session,
# up to its main window without loading FLINT, its companions or Qt Print
# Support: they are loaded at their first use. The loader's own trace
# (LD_DEBUG=files) names every library loaded.
# Usage: cmake -DPROGRAMA=... -DCARPETA=... -P ArranqueLigero.cmake
set(ajustes "[Principal]\nDecimales=4\nFracciones=true\n[Sistemas]\nDecimales=6\n")
set(ENV{LD_DEBUG} files)
include(${CMAKE_CURRENT_LIST_DIR}/Arrancar.cmake)
if(NOT errores MATCHES "file=libQt6Widgets")
  message(FATAL_ERROR "La traza del cargador no nombra las bibliotecas: ${errores}")
endif()
foreach(biblioteca libflint libgmp libmpfr libQt6PrintSupport)
  if(errores MATCHES "file=[^ ]*${biblioteca}")
    message(FATAL_ERROR "tessaru cargó ${biblioteca} al arrancar")
  endif()
endforeach()

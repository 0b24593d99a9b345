# The desktop program starts with a broken settings file and with a file
# argument that is not there: it reaches its main window and ends cleanly.
# Usage: cmake -DPROGRAMA=... -DCARPETA=... -P ArranqueConAjustesRotos.cmake
string(ASCII 1 255 91 10 uno)
set(ajustes
    "[Principal]\nDecimales=@Variant(garbage\nFracciones=${uno}\n[Ventanas]\nPrincipal=\"0,0,99999999,5\"\n${uno}${uno}\n")
set(argumentos "${CARPETA}/no-esta.dat")
include(${CMAKE_CURRENT_LIST_DIR}/Arrancar.cmake)

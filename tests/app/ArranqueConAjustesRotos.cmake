# The desktop program starts with a broken settings file and with a file
# argument that is not there: it reaches its main window and ends cleanly
# (TESSARU_SALIR_AL_MOSTRAR), in a settings folder made anew for each run.
# Usage: cmake -DPROGRAMA=... -DCARPETA=... -P ArranqueConAjustesRotos.cmake
file(REMOVE_RECURSE "${CARPETA}")
file(MAKE_DIRECTORY "${CARPETA}/tessaru")
string(ASCII 1 255 91 10 uno)
file(WRITE "${CARPETA}/tessaru/tessaru.conf"
     "[Principal]\nDecimales=@Variant(garbage\nFracciones=${uno}\n[Ventanas]\nPrincipal=\"0,0,99999999,5\"\n${uno}${uno}\n")
set(ENV{XDG_CONFIG_HOME} "${CARPETA}")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{TESSARU_SALIR_AL_MOSTRAR} 1)
execute_process(COMMAND "${PROGRAMA}" "${CARPETA}/no-esta.dat" RESULT_VARIABLE rc
                ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tessaru terminó con ${rc}: ${err}")
endif()

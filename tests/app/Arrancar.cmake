# Starts the desktop program up to its main window (TESSARU_SALIR_AL_MOSTRAR)
# on the offscreen platform, with a settings file of its own written anew in
# a folder that no other run uses, and fails when it does not end cleanly.
# Included by the start-up tests, which set before:
#   PROGRAMA, CARPETA   the program and the settings folder (cmake -D...)
#   ajustes             the text of the settings file
#   argumentos          (optional) the program's arguments
# and read after: errores, what the program wrote on stderr.
file(REMOVE_RECURSE "${CARPETA}")
file(MAKE_DIRECTORY "${CARPETA}/tessaru")
file(WRITE "${CARPETA}/tessaru/tessaru.conf" "${ajustes}")
set(ENV{XDG_CONFIG_HOME} "${CARPETA}")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{TESSARU_SALIR_AL_MOSTRAR} 1)
execute_process(COMMAND "${PROGRAMA}" ${argumentos} RESULT_VARIABLE rc ERROR_VARIABLE errores
                TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tessaru terminó con ${rc}: ${errores}")
endif()

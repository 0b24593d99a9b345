# Helpers for the install rules of the layers (cmake --install, and the Debian
# package that cpack makes from them).

include(GNUInstallDirs)
find_program(TESSARU_GZIP gzip REQUIRED)

# tessaru_comprimido(<file> <output variable>)
# Builds <file>.gz in the build tree with gzip -9n (no name or time stamp, so
# every build gives the same bytes), as Debian wants manual pages and the
# changelog; sets the variable to the compressed file's path.
function(tessaru_comprimido archivo variable)
  get_filename_component(nombre ${archivo} NAME)
  set(copia ${CMAKE_BINARY_DIR}/comprimidos/${nombre})
  add_custom_command(
    OUTPUT ${copia}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${archivo} ${copia}
    COMMAND ${TESSARU_GZIP} -9nf ${copia}
    DEPENDS ${archivo}
    VERBATIM)
  string(MAKE_C_IDENTIFIER ${nombre} objetivo)
  add_custom_target(tessaru_gz_${objetivo} ALL DEPENDS ${copia}.gz)
  set(${variable} ${copia}.gz PARENT_SCOPE)
endfunction()

# tessaru_instalar_man(<page.N>): installs a roff manual page, compressed, in
# section N.
function(tessaru_instalar_man pagina)
  string(REGEX MATCH "[0-9]$" seccion ${pagina})
  tessaru_comprimido(${pagina} comprimida)
  install(FILES ${comprimida} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${seccion})
endfunction()

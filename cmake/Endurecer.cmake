# TESSARU_HARDENING: compile and link with Debian's hardening flags, read from dpkg-buildflags
# (hardening=+all) at configuration time, as a Debian package is built. scripts/test builds so,
# and the package is made from that tested build (scripts/paquete). The build type keeps the
# choice of optimisation and debug information: the -O and -g of dpkg-buildflags are left out.

option(TESSARU_HARDENING "Compile and link with Debian's hardening flags (dpkg-buildflags)" OFF)

if(TESSARU_HARDENING)
  find_program(TESSARU_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT TESSARU_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "TESSARU_HARDENING needs dpkg-buildflags (Debian's dpkg-dev)")
  endif()
  foreach(clase CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${TESSARU_DPKG_BUILDFLAGS} --get ${clase}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE banderas OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(banderas UNIX_COMMAND "${banderas}")
    list(FILTER banderas EXCLUDE REGEX "^-(O[0-9sgz]?|g[0-9]?)$")
    set(TESSARU_DPKG_${clase} ${banderas})
  endforeach()
  add_compile_options(${TESSARU_DPKG_CPPFLAGS} ${TESSARU_DPKG_CXXFLAGS})
  add_link_options(${TESSARU_DPKG_LDFLAGS})
endif()

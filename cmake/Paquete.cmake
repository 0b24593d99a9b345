# The Debian package tessaru-basica, made by CPack's DEB generator from the
# install rules of the layers: "cpack -G DEB" in a built folder
# (scripts/paquete builds in Release and runs it). dpkg-shlibdeps computes the
# dependencies from the installed binaries. The package has no maintainer
# scripts: the desktop's own triggers refresh menus, icons and man-db.

set(TESSARU_PAQUETE tessaru-basica)
set(TESSARU_MANTENEDOR "Tessaru Básica <tessaru@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")
set(TESSARU_WEB https://github.com/tessaru/tessaru-basica)

# Debian wants the copyright and a changelog in the package's doc folder.
set(TESSARU_DOC_PAQUETE ${CMAKE_INSTALL_DATADIR}/doc/${TESSARU_PAQUETE})
configure_file(cmake/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
tessaru_comprimido(${CMAKE_BINARY_DIR}/debian/changelog changelog_gz)
install(FILES cmake/debian/copyright ${changelog_gz} DESTINATION ${TESSARU_DOC_PAQUETE})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TESSARU_PAQUETE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TESSARU_MANTENEDOR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculadora de matrices y sistemas de ecuaciones lineales")
set(CPACK_PACKAGE_DESCRIPTION
    "Tessaru Básica es una calculadora de matrices de escritorio, en español, para
estudiantes y profesores de álgebra lineal: suma, productos, determinante,
inversa, potencia, polinomio característico, raíces de polinomios, ajustes de
curvas y una ventana que reduce sistemas lineales. Cada número es un valor
extendido de 80 bits, mostrado con 0 a 16 decimales.
.
La orden tessaru-calc hace los mismos cálculos desde la línea de órdenes.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TESSARU_WEB})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The desktop program loads FLINT, Arb and Qt Print Support itself, at their
# first use (cmake/CargaDiferida.cmake), and dpkg-shlibdeps reads only what a
# binary is linked to: FLINT's libraries still come through tessaru-calc, Qt
# Print Support is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6printsupport6 (>= 6.4)")
# "&Documentación" hands the PDF manual to xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS pdf-viewer)

include(CPack)

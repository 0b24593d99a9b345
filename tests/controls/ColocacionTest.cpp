// Where windows open, on small and large screens: always wholly inside the
// free area of the screen, beside the main window when there is room.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "controls/Colocacion.h"

namespace tessaru {

void PrintTo(const Marco& m, std::ostream* os) {
  *os << "{" << m.x << ", " << m.y << ", " << m.ancho << "x" << m.alto << "}";
}

namespace {

struct Pantalla {
  const char* nombre;
  Marco libre;      // the available geometry
  Marco principal;  // the main window's frame
};

// A 1366 x 768 laptop with a panel at the bottom, the 1400 x 900 of the
// tests, a full HD screen, a second screen to the right of the first, and a
// main window moved partly off its screen.
const Pantalla kPantallas[] = {
    {"portatil", {0, 0, 1366, 728}, {263, 120, 840, 540}},
    {"pantalla1400", {0, 0, 1400, 900}, {280, 100, 840, 600}},
    {"fullHD", {0, 0, 1920, 1050}, {100, 100, 1000, 700}},
    {"segunda", {1920, 0, 1280, 1024}, {2000, 50, 840, 600}},
    {"desplazada", {0, 0, 1400, 900}, {900, 500, 840, 600}},
};

// The windows of the program at their opening sizes (frames).
const struct {
  const char* nombre;
  int32_t ancho;
  int32_t alto;
  Colocacion como;
} kVentanas[] = {
    {"Pasos", 568, 512, Colocacion::AlLado},    {"Sistemas", 575, 300, Colocacion::AlLado},
    {"Grafica", 708, 532, Colocacion::AlLado},  {"Determinante", 300, 120, Colocacion::Centrada},
    {"Enorme", 3000, 2000, Colocacion::AlLado},
};

TEST(Colocacion, CadaVentanaCabeEnteraEnCadaPantalla) {
  for (const Pantalla& p : kPantallas) {
    for (const auto& v : kVentanas) {
      SCOPED_TRACE(std::string(p.nombre) + " " + v.nombre);
      const Marco m = Colocar(p.libre, p.principal, v.ancho, v.alto, v.como);
      EXPECT_TRUE(Dentro(m, p.libre));
      EXPECT_EQ(m.ancho, std::min(v.ancho, p.libre.ancho));
      EXPECT_EQ(m.alto, std::min(v.alto, p.libre.alto));
    }
  }
}

TEST(Colocacion, AlLadoCuandoCabe) {
  const struct {
    const char* nombre;
    Marco libre;
    Marco principal;
    int32_t ancho, alto;
    Marco esperado;
  } casos[] = {
      // Room to the right: there, top edges lined up.
      {"derecha", {0, 0, 1920, 1050}, {100, 100, 1000, 700}, 568, 512, {1108, 100, 568, 512}},
      // No room to the right, room to the left.
      {"izquierda", {0, 0, 1400, 900}, {700, 100, 600, 600}, 568, 512, {124, 100, 568, 512}},
      // Neither side: below, left edges lined up.
      {"debajo", {0, 0, 1400, 900}, {280, 20, 840, 300}, 568, 512, {280, 328, 568, 512}},
      // The top edge kept inside the screen.
      {"arriba acotado",
       {0, 0, 1920, 1050},
       {100, 800, 1000, 200},
       568,
       512,
       {1108, 538, 568, 512}},
      // A second screen: its own origin.
      {"segunda", {1920, 0, 1280, 1024}, {1930, 50, 600, 600}, 568, 512, {2538, 50, 568, 512}},
      // No room anywhere: the place that covers least of the main window.
      {"sin sitio", {0, 0, 1400, 900}, {173, 258, 1054, 384}, 568, 512, {173, 388, 568, 512}},
      {"pantalla llena", {0, 0, 1366, 728}, {0, 0, 1366, 728}, 568, 512, {798, 0, 568, 512}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(Colocar(c.libre, c.principal, c.ancho, c.alto, Colocacion::AlLado), c.esperado);
  }
}

TEST(Colocacion, CentradaEnLaPrincipalYDentroDeLaPantalla) {
  EXPECT_EQ(Colocar({0, 0, 1400, 900}, {280, 100, 840, 600}, 300, 120, Colocacion::Centrada),
            (Marco{550, 340, 300, 120}));
  // The main window half off the screen: the dialog still wholly on it.
  EXPECT_EQ(Colocar({0, 0, 1400, 900}, {1200, 700, 840, 600}, 300, 120, Colocacion::Centrada),
            (Marco{1100, 780, 300, 120}));
  // Larger than the screen: as large as the screen, at its origin.
  EXPECT_EQ(Colocar({0, 30, 1024, 738}, {0, 30, 800, 600}, 2000, 900, Colocacion::Centrada),
            (Marco{0, 30, 1024, 738}));
}

// A window put back where an earlier run left it: where it was when that
// still lies on a screen, else on the screen it shares most with (the
// primary when none), whole; the frame's borders count.
TEST(Colocacion, RestituirDejaLaVentanaEnteraEnUnaPantallaDeAhora) {
  const Marco primaria{0, 0, 1400, 870};
  const Marco derecha{1400, 0, 1920, 1050};
  const Marco sinBordes{0, 0, 0, 0};
  const struct {
    const char* nombre;
    std::vector<Marco> libres;
    Marco guardado;
    Marco bordes;
    Marco esperado;
  } casos[] = {
      {"donde estaba", {primaria}, {60, 70, 1100, 600}, sinBordes, {60, 70, 1100, 600}},
      {"pantalla que ya no esta", {primaria}, {1800, 50, 600, 400}, sinBordes, {800, 50, 600, 400}},
      {"en la segunda pantalla",
       {primaria, derecha},
       {2000, 100, 800, 600},
       sinBordes,
       {2000, 100, 800, 600}},
      {"mas en la segunda",
       {primaria, derecha},
       {1300, 100, 800, 600},
       sinBordes,
       {1400, 100, 800, 600}},
      {"mas grande que la pantalla",
       {primaria},
       {-50, -50, 3000, 2000},
       sinBordes,
       {0, 0, 1400, 870}},
      {"el borde de abajo cuenta",
       {primaria},
       {0, 500, 800, 400},
       {0, 0, 4, 30},
       {0, 440, 800, 400}},
      {"alto con bordes", {primaria}, {0, 0, 800, 870}, {0, 0, 4, 30}, {0, 0, 800, 840}},
      {"lejos arriba a la izquierda",
       {derecha, primaria},
       {-90000, -90000, 500, 300},
       sinBordes,
       {1400, 0, 500, 300}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Marco m = Restituir(c.libres, c.guardado, c.bordes);
    EXPECT_EQ(m, c.esperado);
    const Marco conBordes{m.x, m.y, m.ancho + c.bordes.ancho, m.alto + c.bordes.alto};
    bool enUna = false;
    for (const Marco& libre : c.libres) enUna = enUna || Dentro(conBordes, libre);
    EXPECT_TRUE(enUna);
  }
}

}  // namespace
}  // namespace tessaru

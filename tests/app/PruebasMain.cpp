// The app tests need one QApplication for the whole run, with Qt's Spanish
// translations loaded as in the program.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/Arranque.h"

int main(int argc, char** argv) {
  // Listing the cases (ctest's discovery) also runs without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tessaru::PrepararAplicacion(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

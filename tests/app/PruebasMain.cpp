// The app tests need one QApplication for the whole run, with Qt's Spanish
// translations loaded as in the program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/Arranque.h"

int main(int argc, char** argv) {
  // Listing the cases (ctest's discovery) also runs without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No case reads or writes the user's settings, nor those a run before
  // left: every settings file (ours, and the one Qt's file dialog keeps its
  // last folder in) goes to a folder of this run alone.
  QTemporaryDir ajustes;
  if (!ajustes.isValid()) return 2;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(ajustes.path()));
  QApplication app(argc, argv);
  tessaru::PrepararAplicacion(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

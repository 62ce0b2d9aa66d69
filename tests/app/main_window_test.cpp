#include "app/main_window.h"

#include <QApplication>

#include <gtest/gtest.h>

#include "app/program.h"

namespace bb {
namespace {

TEST(MainWindow, OpensAndClosesOffscreen) {
  Program p;
  MainWindow w(p);
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.windowTitle().isEmpty());
  EXPECT_TRUE(w.close());
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace bb

// Runs the widget tests inside one QApplication on the offscreen platform,
// with a recording fake in place of the services that leave the process.
#include "fake_services.h"
#include "platform/windowing.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tt::platform::loadProgramFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

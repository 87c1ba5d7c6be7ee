// Runs the widget tests inside one QApplication on the offscreen platform,
// with a recording fake in place of the services that leave the process.
#include "desktop_settings.h"
#include "fake_services.h"
#include "platform/environment.h"
#include "platform/windowing.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    LeaveTheDesktopsQtSettings();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tt::platform::loadProgramFonts();
    // The offscreen screen is 800 x 600; the windows open at their designed
    // places on a screen as large as the one they were designed for.
    const tt::platform::EnvironmentScope largeScreen(
        {.screenArea = [](const QScreen*) { return QRect(0, 0, 1600, 1200); }});
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Torvane Tallimar: the user composes a name from the Abjad letters and finds
// the Names of Allah that share its value.
#include "assets/identity.h"
#include "forms/Startup.h"
#include "platform/commandline.h"
#include "platform/lostwindows.h"
#include "platform/output.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/windowing.h"
#include "platform/windowsystem.h"

#include <QApplication>
#include <iostream>

int main(int argc, char** argv) {
    tt::platform::ignoreBrokenPipes();
    // --help and --version answer without a display.
    const int answered = tt::platform::answerCommandLine(
        std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)),
        std::cout, std::cerr);
    if (answered >= 0)
        return answered;
    tt::platform::ReturnPictureMemoryToTheSystem();
    const auto app = tt::platform::startApplication(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(tt::assets::ProgramTitle));
    // Wayland docks match the windows to their launcher by this id, the
    // desktop entry's name; X11 ones by the window class, which the entry's
    // StartupWMClass gives: the application name set above.
    QGuiApplication::setDesktopFileName(QStringLiteral(TT_DESKTOP_ID));
    tt::platform::keepNoDialogSettings();
    tt::platform::cancelDialogsDestroyedFromOutside();
    tt::platform::loadProgramFontsWithTheFirstToolTip();
    // The splash comes first and brings up the main window after its wait,
    // during which the main window is built.
    tt::forms::Startup startup(tt::forms::ShowBookForm, tt::forms::PrepareBookForm);
    startup.start();
    return app->exec();
}

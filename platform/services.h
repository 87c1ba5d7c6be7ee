// What the program asks of the world outside its own windows: the browser,
// the loudspeaker, the end of the process and the user's answer in a message
// box, a save dialog or the print dialog. All of it goes through one seam so tests can put a
// recording fake in its place and never open a browser or end the test process.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace tt::platform {

// What a save dialog offers: its caption, the file it suggests (folder and
// name), the kind of file with its pattern, and the suffix a bare name gets.
struct SaveQuestion {
    QString caption;
    QString suggestedPath;
    QString filter;
    QString suffix;
};

class Services {
public:
    virtual ~Services() = default;
    // Opens the address in the user's browser; the outcome is not reported.
    virtual void openWebPage(const QString& url) = 0;
    // A short tone; silent where there is no sound device.
    virtual void beep(int hertz, int milliseconds) = 0;
    // Ends the program at once: every window goes, no close handling runs.
    virtual void endProgram() = 0;
    // A modal Yes/No question captioned with the program's title.
    virtual bool askYesNo(QWidget* parent, const QString& question) = 0;
    // A modal message with the critical icon and an OK button.
    virtual void showCritical(QWidget* parent, const QString& text) = 0;
    // A modal file dialog asking where to save; empty when the user cancels.
    virtual QString askSavePath(QWidget* parent, const SaveQuestion& question) = 0;
    // The modal print dialog, which sets the printer up; whether to print.
    virtual bool askPrint(QWidget* parent, QPrinter& printer) = 0;
};

// The services in force (see platform/environment.h): the real ones unless a
// test put others in.
Services& services();

// The real services, for main() and for fakes that pass some calls on.
Services& realServices();

// A write to a pipe or socket whose reader went away (a sound server that
// stopped, a browser launcher that ended) fails as a write instead of ending
// the program, which would lose the user's name. Called first thing in main().
void ignoreBrokenPipes();

} // namespace tt::platform

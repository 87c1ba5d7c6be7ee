#include "platform/services.h"

#include "platform/tone.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace tt::platform {

namespace {

class RealServices final : public Services {
public:
    void openWebPage(const QString& url) override { QDesktopServices::openUrl(QUrl(url)); }

    void beep(int hertz, int milliseconds) override { Tone::instance().play(hertz, milliseconds); }

    void endProgram() override {
        // Hide everything now so nothing is seen closing one by one; the event
        // loop then returns and main() ends without any close handling.
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        QCoreApplication::exit(0);
    }

    bool askYesNo(QWidget* parent, const QString& question) override {
        return QMessageBox::question(parent, ProgramTitle, question,
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    }

    void showCritical(QWidget* parent, const QString& text) override {
        QMessageBox::critical(parent, ProgramTitle, text, QMessageBox::Ok);
    }
};

RealServices realOnes;
Services* current = &realOnes;

} // namespace

Services& services() {
    return *current;
}

void setServices(Services* replacement) {
    current = replacement ? replacement : &realOnes;
}

Services& realServices() {
    return realOnes;
}

} // namespace tt::platform

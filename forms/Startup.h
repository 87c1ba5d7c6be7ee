// How the windows meet at start-up: the splash comes first and, after its
// half second, brings up the main window; the main window's first appearance
// on the screen and every activation of it put the splash away, and its About
// button opens the About box with the About-programmer window on top of it.
#pragma once

#include "forms/Aboutfrm.h"
#include "forms/BookForm.h"
#include "forms/Logo.h"
#include "forms/frmAbout.h"

#include <QObject>
#include <functional>
#include <memory>

namespace tt::forms {

class Startup : public QObject {
    Q_OBJECT
public:
    // Shows the main window, creating it on first use, and returns it.
    using MainWindowShower = std::function<BookForm*()>;
    // Builds the main window without showing it, during the splash's wait,
    // so that it comes up the moment the wait is over.
    using MainWindowPreparer = std::function<void()>;

    explicit Startup(MainWindowShower showMain = ShowBookForm, MainWindowPreparer prepareMain = {});
    ~Startup() override;

    // Shows the splash, the first window of the program.
    void start();
    // The About button: the About box, then the About-programmer window on
    // top, each created on first use and afterwards shown again as it was.
    void showAbout();

    Logo& logo() { return logo_; }
    // nullptr until the splash has brought the main window up.
    BookForm* mainWindow() const { return main_; }
    // nullptr until the About button was first clicked.
    Aboutfrm* aboutBox() const { return aboutBox_.get(); }
    frmAbout* aboutProgrammer() const { return aboutProgrammer_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMainWindow();
    template <typename Window> void obtain(std::unique_ptr<Window>& window);

    MainWindowShower showMain_;
    MainWindowPreparer prepareMain_;
    Logo logo_;
    BookForm* main_ = nullptr;
    std::unique_ptr<Aboutfrm> aboutBox_;
    std::unique_ptr<frmAbout> aboutProgrammer_;
};

} // namespace tt::forms

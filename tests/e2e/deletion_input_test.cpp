// Input that arrives while a deletion moves the letters of the strip waits
// until the deletion is done. The main window runs in this process on a real
// X server, and a click on a letter key is sent through it by xdotool while
// the strip repaints, so it reaches the program the way a user's click does.
#include "desktop.h"
#include "forms/BookForm.h"
#include "platform/environment.h"
#include "platform/services.h"
#include "platform/windowing.h"

#include <QApplication>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

using C = tt::assets::BookFormControl;

namespace {

// Says Yes to every question; nothing leaves the process.
struct AnswerYes : tt::platform::Services {
    void openWebPage(const QString&) override {}
    void beep(int, int) override {}
    void endProgram() override {}
    bool askYesNo(QWidget*, const QString&) override { return true; }
    void showCritical(QWidget*, const QString&) override {}
    QString askSavePath(QWidget*, const tt::platform::SaveQuestion&) override { return {}; }
    bool askPrint(QWidget*, QPrinter&) override { return false; }
};

Desktop* desktop = nullptr;

// Watches the strip's slots repaint during a deletion, sends one click on a
// key through the window system at the first repaint, and notes the name's
// length at every repaint.
class DuringDeletion : public QObject {
public:
    DuringDeletion(const tt::forms::BookForm& form, QPoint keyOnScreen)
        : form_(form), key_(keyOnScreen) {}
    bool running = false;
    bool clickSent = false;
    std::vector<int> lengths;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!running || event->type() != QEvent::Paint)
            return false;
        lengths.push_back(form_.composedName().LetterCount());
        if (!clickSent) {
            clickSent = true;
            desktop->click(key_.x(), key_.y());
            // Time for the X server's event to reach the program's queue.
            QThread::msleep(200);
        }
        return false;
    }

private:
    const tt::forms::BookForm& form_;
    QPoint key_;
};

TEST(DeletionInput, AKeyClickDuringTheStripsRepaintWaitsUntilTheDeletionIsDone) {
    AnswerYes answers;
    const tt::platform::EnvironmentScope world({.services = &answers});
    tt::forms::BookForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const tt::platform::Controls& c = form.controls();
    QTest::mouseClick(c.box(C::Picture5), Qt::LeftButton);
    for (int k : {3, 9, 20, 5, 14})
        QTest::mouseClick(c.box(C::Digits, k), Qt::LeftButton);
    ASSERT_EQ(form.composedName().LetterCount(), 5);

    QWidget* key = c.box(C::Digits, 7);
    DuringDeletion watch(form, key->mapToGlobal(key->rect().center()));
    for (int s = 0; s < 5; ++s)
        c.box(C::nDigits, s)->installEventFilter(&watch);
    watch.running = true;
    QTest::mouseClick(c.box(C::nDigits, 0), Qt::LeftButton); // the first letter
    watch.running = false;

    ASSERT_TRUE(watch.clickSent) << "the strip never repainted during the deletion";
    EXPECT_EQ(watch.lengths, std::vector<int>(watch.lengths.size(), 5))
        << "the name changed while the deletion ran";
    EXPECT_EQ(form.composedName().LetterCount(), 4);
    // The held click is then acted on: the key's letter joins the name.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.composedName().LetterCount() == 5; }, 10000))
        << "the click was lost";
    EXPECT_EQ(form.composedName().FindPic(4), 7);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // A real X server of its own, up before the application connects to it.
    Desktop server;
    if (!server.ready()) {
        std::cerr << "no X server could be started\n";
        return 1;
    }
    desktop = &server;
    server.enter();
    std::optional<QApplication> app(std::in_place, argc, argv);
    tt::platform::loadProgramFonts();
    const int result = RUN_ALL_TESTS();
    app.reset();
    return result;
}

// The main window is built while the splash waits, so that it comes up the
// moment the half second is over; it is shown only then, and built once.
#include "fake_services.h"
#include "forms/BookForm.h"
#include "forms/Logo.h"
#include "forms/Startup.h"
#include "platform/pictures.h"

#include <QElapsedTimer>
#include <QTest>
#include <memory>

namespace {

using tt::forms::BookForm;
using tt::forms::Logo;

class MainWindowReady : public FakeServicesFixture {
protected:
    MainWindowReady()
        : startup(
              [this] {
                  shownAt = clock.elapsed();
                  main->show();
                  return main.get();
              },
              [this] {
                  ++builds;
                  splashShownWhileBuilt = startup.logo().isVisible();
                  builtAt = clock.elapsed();
                  main = std::make_unique<BookForm>();
              }) {}

    QElapsedTimer clock;
    std::unique_ptr<BookForm> main;
    int builds = 0;
    bool splashShownWhileBuilt = false;
    qint64 builtAt = -1, shownAt = -1;
    tt::forms::Startup startup;
};

TEST_F(MainWindowReady, IsBuiltOnceDuringTheSplashsWaitAndShownAfterIt) {
    clock.start();
    startup.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return startup.mainWindow() != nullptr; }, 10000));
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(splashShownWhileBuilt);
    ASSERT_GE(builtAt, 0);
    EXPECT_LT(builtAt, shownAt);
    // The build falls inside the half second: the window is not shown before it is over.
    EXPECT_GE(shownAt - builtAt, Logo::WaitMilliseconds - 50);
    EXPECT_EQ(startup.mainWindow(), main.get());
    EXPECT_TRUE(main->isVisible());
}

TEST(PrepareBookForm, GivesTheWindowThatShowBookFormThenShows) {
    FakeServices fake;
    const tt::platform::EnvironmentScope scope({.services = &fake});
    BookForm* prepared = tt::forms::PrepareBookForm();
    ASSERT_NE(prepared, nullptr);
    EXPECT_FALSE(prepared->isVisible());
    // The taskbar shows the program's icon from the first showing on.
    const QPixmap icon = tt::platform::Picture("Icon");
    EXPECT_EQ(prepared->windowIcon().pixmap(icon.size()).toImage(), icon.toImage());
    EXPECT_EQ(tt::forms::PrepareBookForm(), prepared);
    EXPECT_EQ(tt::forms::ShowBookForm(), prepared);
    EXPECT_TRUE(prepared->isVisible());
    delete prepared;
}

} // namespace

// When the world lets the program down: a booklet page that cannot be loaded
// in any section, a browser that opens nothing, a loudspeaker that stays
// silent, and the real tone where there is no sound device at all.
#include "BookForm_fixture.h"
#include "assets/identity.h"
#include "forms/Aboutfrm.h"
#include "forms/NoAl.h"
#include "forms/Startup.h"
#include "forms/frmAbout.h"
#include "platform/environment.h"
#include "platform/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <optional>

using tt::platform::PictureBox;
using tt::platform::PictureError;

namespace {

QString endingText(PictureError kind, int page, const QString& description) {
    const QString ending = QStringLiteral("\r\n\r\nEnding the program ...");
    if (kind == PictureError::Invalid)
        return "Invalid file: " + QCoreApplication::applicationDirPath() + "\\Page" +
               QString::number(page) + ".dll" + ending;
    return description + ending;
}

// ------------------------------------------------------- broken pages

struct BrokenPage {
    C tab;
    int page;
    PictureError kind;
};

std::string caseName(const testing::TestParamInfo<BrokenPage>& info) {
    return std::string(tt::assets::NameOf(info.param.tab)) + "Page" +
           std::to_string(info.param.page) +
           (info.param.kind == PictureError::Invalid ? "Invalid" : "NotFound");
}

class BrokenPages : public FakeServicesFixture, public testing::WithParamInterface<BrokenPage> {
protected:
    void SetUp() override {
        FakeServicesFixture::SetUp();
        const BrokenPage& b = GetParam();
        const std::string broken = "Pics/" + std::to_string(b.page);
        alsoInForce({.pictures =
                         [broken, b](std::string_view id) {
                             if (id == broken)
                                 return tt::platform::LoadedPicture{
                                     {}, b.kind, QStringLiteral("page lost")};
                             return tt::platform::loadFromResources(id);
                         },
                     .clock = &time,
                     .ticks = &time});
        form = std::make_unique<tt::forms::BookForm>();
        form->show();
    }
    void TearDown() override {
        form.reset();
        FakeServicesFixture::TearDown();
    }
    PictureBox* box(C control, int index = -1) const {
        return form->controls().box(control, index);
    }
    // Booklet page box i, or null before the booklet made it.
    tt::platform::PictureBox* page(int i) const { return form->page(i); }

    tt::platform::ManualClock time;
    std::unique_ptr<tt::forms::BookForm> form;
};

// One message, one end, and nothing else: no page, no tone, no question, no
// other window.
TEST_P(BrokenPages, EndTheProgramWithOneMessageAndNothingElse) {
    const BrokenPage& b = GetParam();
    // The reader was in another section, scrolled a little way down.
    const C other = b.tab == C::Picture4 ? C::Picture2 : C::Picture4;
    QTest::mouseClick(box(other), Qt::LeftButton);
    QTest::mousePress(box(C::MovDown), Qt::LeftButton);
    time.advance(3 * form->Timer1().interval());
    QTest::mouseRelease(box(C::MovDown), Qt::LeftButton);
    const QList<QWidget*> windowsBefore = QApplication::topLevelWidgets();

    QTest::mouseClick(box(b.tab), Qt::RightButton);

    EXPECT_EQ(fake.criticals, QStringList{endingText(b.kind, b.page, "page lost")});
    EXPECT_EQ(fake.endings, 1);
    EXPECT_TRUE(fake.webPages.isEmpty());
    EXPECT_TRUE(fake.tones.empty());
    EXPECT_TRUE(fake.questions.isEmpty());
    EXPECT_FALSE(form->Timer1().running());
    EXPECT_EQ(QApplication::topLevelWidgets(), windowsBefore);
    EXPECT_EQ(form->noticeWindow(), nullptr);
    EXPECT_EQ(form->resultsWindow(), nullptr);

    // What the user does while the message goes away ends nothing twice.
    QTest::mouseClick(box(C::CrossBtn), Qt::LeftButton);
    form->close();
    EXPECT_EQ(fake.endings, 1);
    EXPECT_TRUE(fake.webPages.isEmpty());
    EXPECT_EQ(fake.criticals.size(), 1);
}

// Every section with both kinds of failure; the booklet tests already cover
// pages 1 and 3 of the first section, page 8 not found and page 10 invalid.
INSTANTIATE_TEST_SUITE_P(Sections, BrokenPages,
                         testing::Values(BrokenPage{C::Picture1, 7, PictureError::NotFound},
                                         BrokenPage{C::Picture1, 7, PictureError::Invalid},
                                         BrokenPage{C::Picture1, 2, PictureError::NotFound},
                                         BrokenPage{C::Picture2, 8, PictureError::Invalid},
                                         BrokenPage{C::Picture3, 9, PictureError::NotFound},
                                         BrokenPage{C::Picture3, 9, PictureError::Invalid},
                                         BrokenPage{C::Picture4, 10, PictureError::NotFound}),
                         caseName);

// A page that breaks after the first section was read already: the page
// boxes beyond the broken one are not reached and keep what they showed.
TEST_F(BookFormTest, APageLostAfterTheFirstReadingStillEndsOnce) {
    click(box(C::Picture1));
    std::vector<QPixmap> shown;
    for (int i = 3; i < 7; ++i)
        shown.push_back(page(i)->picture());
    {
        const tt::platform::EnvironmentScope lost({.pictures = [](std::string_view id) {
            if (id == "Pics/4")
                return tt::platform::LoadedPicture{{}, PictureError::NotFound, "gone"};
            return tt::platform::loadFromResources(id);
        }});
        click(box(C::Picture1));
    }
    EXPECT_EQ(fake.criticals, QStringList{endingText(PictureError::NotFound, 4, "gone")});
    EXPECT_EQ(fake.endings, 1);
    EXPECT_TRUE(fake.webPages.isEmpty());
    for (int i = 3; i < 7; ++i)
        EXPECT_TRUE(page(i)->shows(shown[static_cast<std::size_t>(i - 3)])) << i;
}

// ------------------------------------------- a browser and a tone that fail

// Stands for a world where the browser does not open and the loudspeaker
// stays silent: every call is counted and comes back having done nothing.
struct DeafWorld : FakeServices {
    int pageAttempts = 0;
    int toneAttempts = 0;
    void openWebPage(const QString&) override { ++pageAttempts; }
    void beep(int, int) override { ++toneAttempts; }
};

class DeadEnds : public testing::Test {
protected:
    void SetUp() override {
        scope.emplace(tt::platform::Environment{.services = &world});
        form = std::make_unique<tt::forms::BookForm>();
        startup = std::make_unique<tt::forms::Startup>([this] { return form.get(); });
        QObject::connect(form.get(), &tt::forms::BookForm::aboutClicked, startup.get(),
                         &tt::forms::Startup::showAbout);
        form->show();
    }
    void TearDown() override {
        startup.reset();
        form.reset();
        scope.reset();
    }
    PictureBox* box(C control, int index = -1) const {
        return form->controls().box(control, index);
    }
    // Booklet page box i, or null before the booklet made it.
    tt::platform::PictureBox* page(int i) const { return form->page(i); }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void clickAddress() const {
        PictureBox* address = startup->aboutBox()->Label1();
        QTest::mouseClick(address, Qt::LeftButton, {}, address->rect().center());
    }

    DeafWorld world;
    std::optional<tt::platform::EnvironmentScope> scope;
    std::unique_ptr<tt::forms::BookForm> form;
    std::unique_ptr<tt::forms::Startup> startup;
};

TEST_F(DeadEnds, AnAddressThatOpensNothingLeavesTheAboutBoxOpen) {
    click(box(C::About));
    tt::forms::Aboutfrm* about = startup->aboutBox();
    ASSERT_TRUE(about->isVisible());
    clickAddress();
    clickAddress();
    EXPECT_EQ(world.pageAttempts, 2);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->Timer1()->running());
    EXPECT_EQ(world.endings, 0);
    // The box still answers: its background hides it.
    click(about->Picture1());
    EXPECT_FALSE(about->isVisible());
}

TEST_F(DeadEnds, TheCloseButtonEndsEvenWhenTheBrowserOpensNothing) {
    click(box(C::CrossBtn));
    EXPECT_EQ(world.pageAttempts, 1);
    EXPECT_EQ(world.endings, 1);
}

TEST_F(DeadEnds, ACloseRequestEndsEvenWhenTheBrowserOpensNothing) {
    form->close();
    EXPECT_EQ(world.pageAttempts, 1);
    EXPECT_EQ(world.endings, 1);
}

TEST_F(DeadEnds, ASilentToneLeavesTheNoticeUpAndTheKeyboardWorking) {
    click(box(C::Picture5));
    click(box(C::Digits, 0)); // alif, whose value nothing matches
    click(box(C::FindBtn));
    EXPECT_EQ(world.toneAttempts, 1);
    tt::forms::NoAl* notice = form->noticeWindow();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->Picture1()->isVisible());

    // The user goes on: takes the letter back and searches with no name.
    click(box(C::nDigits, 0));
    EXPECT_EQ(form->composedName().LetterCount(), 0);
    click(box(C::FindBtn));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->Picture1()->isVisible());
    EXPECT_EQ(world.toneAttempts, 1);
    EXPECT_EQ(world.endings, 0);
}

// The real opener hands the address to the desktop; here the desktop refuses
// it, and the program goes on as if nothing happened.
class RefusingDesktop : public QObject {
    Q_OBJECT
public:
    QStringList asked;
public slots:
    void refuse(const QUrl& url) { asked << url.toString(); }
};

struct RealBrowser : FakeServices {
    void openWebPage(const QString& url) override { tt::platform::realServices().openWebPage(url); }
};

TEST(RealOpener, AnAddressTheDesktopRefusesLeavesTheAboutBoxOpen) {
    RefusingDesktop desktop;
    QDesktopServices::setUrlHandler("http", &desktop, "refuse");
    RealBrowser world;
    {
        const tt::platform::EnvironmentScope scope({.services = &world});
        tt::forms::BookForm form;
        tt::forms::Startup startup([&form] { return &form; });
        QObject::connect(&form, &tt::forms::BookForm::aboutClicked, &startup,
                         &tt::forms::Startup::showAbout);
        form.show();
        QTest::mouseClick(form.controls().box(C::About), Qt::LeftButton);
        tt::platform::PictureBox* address = startup.aboutBox()->Label1();
        QTest::mouseClick(address, Qt::LeftButton, {}, address->rect().center());
        EXPECT_EQ(desktop.asked, QStringList{QString::fromUtf8(tt::assets::MakersWebPage)});
        EXPECT_TRUE(startup.aboutBox()->isVisible());
        EXPECT_EQ(world.endings, 0);
    }
    QDesktopServices::unsetUrlHandler("http");
}

// CI machines have no sound device: the real tone must come back quietly,
// more than once, and leave the program running.
TEST(RealTone, WithoutASoundDeviceReturnsAndLeavesNoWindow) {
    const QList<QWidget*> windowsBefore = QApplication::topLevelWidgets();
    tt::platform::realServices().beep(22050, 5);
    tt::platform::realServices().beep(22050, 5);
    bool eventLoopRuns = false;
    QTimer::singleShot(0, [&eventLoopRuns] { eventLoopRuns = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(eventLoopRuns);
    EXPECT_EQ(QApplication::topLevelWidgets(), windowsBefore);
}

} // namespace

#include "FailurePaths_test.moc"

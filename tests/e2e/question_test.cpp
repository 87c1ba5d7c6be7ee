// The window manager's close request while the program asks whether to delete
// a letter: the request is never lost. The question is answered No, the
// maker's page opens once and the program ends, as on any close request.
#include "desktop.h"

#include <gtest/gtest.h>

namespace {

// On a 1024 x 768 screen without a window manager, in screen pixels.
constexpr QPoint KeyboardTab{240 + 8 + 91, 138 + 360 + 28};
constexpr QPoint AlifKey{240 + 208 + 248 + 24, 138 + 104 + 56 + 25};
constexpr QPoint NewestLetter{240 + 208 + 8 + 8 + 24, 138 + 104 + 25};

TEST(DeleteQuestion, ACloseRequestMeanwhileAnswersNoAndEndsWithTheMakersPage) {
    Desktop desktop;
    ASSERT_TRUE(desktop.ready());
    ASSERT_TRUE(desktop.startProgram());
    const QString main = desktop.waitForWindow("Melkrin Tallimar", 20000);
    ASSERT_FALSE(main.isEmpty());

    desktop.click(KeyboardTab.x(), KeyboardTab.y());
    const QImage alif = picture("Digits/0");
    ASSERT_TRUE(desktop.waitUntil([&](const QImage& s) {
        return showsPicture(s, alif, AlifKey.x() - 24, AlifKey.y() - 25);
    }));
    desktop.click(AlifKey.x(), AlifKey.y());
    ASSERT_TRUE(desktop.waitUntil([&](const QImage& s) {
        return showsPicture(s, alif, NewestLetter.x() - 24, NewestLetter.y() - 25);
    }));
    desktop.click(NewestLetter.x(), NewestLetter.y());
    ASSERT_FALSE(desktop.waitForWindow("Torvane Tallimar").isEmpty()) << "no question asked";

    ASSERT_TRUE(desktop.sendCloseRequest(main));
    EXPECT_EQ(desktop.waitForExit(10000), 0) << "the close request was lost";
    EXPECT_EQ(desktop.openedPages(), QStringList{"http://www.example.org/"});
}

} // namespace

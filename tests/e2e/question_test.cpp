// The window manager's close request while the program asks whether to delete
// a letter: the request is never lost. The question is answered No, the
// maker's page opens once and the program ends, as on any close request.
#include "main_window.h"

#include <gtest/gtest.h>

namespace {

using namespace places;

TEST(DeleteQuestion, ACloseRequestMeanwhileAnswersNoAndEndsWithTheMakersPage) {
    Desktop desktop;
    ASSERT_TRUE(desktop.ready());
    ASSERT_TRUE(desktop.startProgram());
    const QString main = desktop.waitForWindow("Melkrin Tallimar", 20000);
    ASSERT_FALSE(main.isEmpty());

    desktop.click(tabCentre(5).x(), tabCentre(5).y());
    ASSERT_TRUE(desktop.waitUntil(keyboardShown));
    desktop.click(centreOf(Alif).x(), centreOf(Alif).y());
    ASSERT_TRUE(desktop.waitUntil([](const QImage& s) { return stripShows({Alif}, s); }));
    // The newest letter, in the strip's first slot.
    desktop.click(Strip.x() + 8 + 24, Strip.y() + 25);
    ASSERT_FALSE(desktop.waitForWindow("Torvane Tallimar").isEmpty()) << "no question asked";

    ASSERT_TRUE(desktop.sendCloseRequest(main));
    EXPECT_EQ(desktop.waitForExit(10000), 0) << "the close request was lost";
    EXPECT_EQ(desktop.openedPages(), QStringList{"http://www.example.org/"});
}

} // namespace

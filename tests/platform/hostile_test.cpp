// The layer under a desktop that misbehaves: a sound device that never opens,
// a question answered by a stray key.
#include "platform/services.h"
#include "platform/tone.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tt::platform;
using namespace std::chrono_literals;

namespace {

// ALSA's file plugin opens its file with the device, and a FIFO that no one
// reads keeps that open waiting for as long as no reader comes.
TEST(Tone, ADeviceThatNeverOpensDoesNotHoldTheCaller) {
    // As in the program: the device may write into the pipe after the test
    // has stopped reading it.
    ignoreBrokenPipes();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("speaker")));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    int reader = -1;
    {
        Tone tone(QStringLiteral("asound"), "file:'" + fifo + "',raw");
        // Each call returns while the device is still opening.
        std::future<bool> first = tone.play(22050, 5);
        EXPECT_EQ(first.wait_for(300ms), std::future_status::timeout);
        // No second tone is started behind the one still waiting.
        std::future<bool> second = tone.play(22050, 5);
        ASSERT_EQ(second.wait_for(10s), std::future_status::ready);
        EXPECT_FALSE(second.get());

        // Someone listens: the first tone gets through.
        reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        ASSERT_EQ(first.wait_for(10s), std::future_status::ready);
        EXPECT_TRUE(first.get());
        std::future<bool> third = tone.play(22050, 5);
        ASSERT_EQ(third.wait_for(10s), std::future_status::ready);
        EXPECT_TRUE(third.get());
    }
    ::close(reader);
}

struct Answer {
    const char* name;
    Qt::Key key;
    bool yes;
};

void PrintTo(const Answer& a, std::ostream* os) {
    *os << a.name;
}

class DeleteQuestion : public testing::TestWithParam<Answer> {};

// Return and Space, which a user may press by habit or by accident, answer
// No; only a deliberate Y answers Yes, as Qt's Yes button takes it.
TEST_P(DeleteQuestion, StrayKeysAnswerNo) {
    QWidget parent;
    parent.show();
    bool leftOpen = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(focused, GetParam().key);
    });
    // A key that does nothing would leave the question open for ever.
    QTimer::singleShot(5000, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            leftOpen = true;
            box->done(QMessageBox::Cancel);
        }
    });
    const bool yes =
        realServices().askYesNo(&parent, QStringLiteral("Do you want to delete this character."));
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(yes, GetParam().yes);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DeleteQuestion,
    testing::Values(Answer{"Return", Qt::Key_Return, false}, Answer{"Enter", Qt::Key_Enter, false},
                    Answer{"Space", Qt::Key_Space, false}, Answer{"Escape", Qt::Key_Escape, false},
                    Answer{"N", Qt::Key_N, false}, Answer{"Y", Qt::Key_Y, true}),
    [](const testing::TestParamInfo<Answer>& p) { return std::string(p.param.name); });

} // namespace

// A recording stand-in for the browser, the tone, the end of the program and
// the answers of message boxes. Installed by FakeServicesFixture for each test.
#pragma once

#include "platform/services.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>

struct FakeServices : tt::platform::Services {
    QStringList webPages;
    struct Tone {
        int hertz, milliseconds;
    };
    std::vector<Tone> tones;
    int endings = 0;
    QStringList questions;
    QStringList criticals;
    // Answers to the next Yes/No questions, in order; Yes when none is left.
    std::deque<bool> answers;

    void openWebPage(const QString& url) override { webPages << url; }
    void beep(int hertz, int milliseconds) override { tones.push_back({hertz, milliseconds}); }
    void endProgram() override { ++endings; }
    bool askYesNo(QWidget*, const QString& question) override;
    void showCritical(QWidget*, const QString& text) override { criticals << text; }
};

// Puts a fresh FakeServices in force for the test and removes it afterwards.
class FakeServicesFixture : public testing::Test {
protected:
    void SetUp() override { tt::platform::setServices(&fake); }
    void TearDown() override { tt::platform::setServices(nullptr); }
    FakeServices fake;
};

// A recording stand-in for the browser, the tone, the end of the program and
// the answers of message boxes. Installed by FakeServicesFixture for each test.
#pragma once

#include "platform/environment.h"
#include "platform/services.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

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
    std::vector<tt::platform::SaveQuestion> saveQuestions;
    // Paths chosen in the next save dialogs, in order; cancelled when none is left.
    std::deque<QString> savePaths;
    int printDialogs = 0;
    QString printDocument;      // the printer's document name as the dialog got it
    QString printSuggestedFile; // and the file it offered, if it printed to one
    // Where the print dialog sends the page, as its "Print to file" does;
    // empty: the dialog is cancelled.
    QString printToFile;

    void openWebPage(const QString& url) override { webPages << url; }
    void beep(int hertz, int milliseconds) override { tones.push_back({hertz, milliseconds}); }
    void endProgram() override { ++endings; }
    bool askYesNo(QWidget*, const QString& question) override;
    void showCritical(QWidget*, const QString& text) override { criticals << text; }
    QString askSavePath(QWidget*, const tt::platform::SaveQuestion& question) override;
    bool askPrint(QWidget*, QPrinter& printer) override;
};

// Puts a fresh FakeServices in force for the test, and any further parts of
// the world the test asks for; all go at the test's end, the last first.
class FakeServicesFixture : public testing::Test {
protected:
    void SetUp() override { alsoInForce({.services = &fake}); }
    void TearDown() override {
        while (!scopes_.empty())
            scopes_.pop_back();
    }
    void alsoInForce(tt::platform::Environment parts) {
        scopes_.push_back(std::make_unique<tt::platform::EnvironmentScope>(std::move(parts)));
    }
    FakeServices fake;

private:
    std::vector<std::unique_ptr<tt::platform::EnvironmentScope>> scopes_;
};

// Stands in for the browser, the tone, the end of the program and the
// message boxes while a benchmark drives the windows.
#pragma once

#include "platform/services.h"

// Says yes to every question and otherwise does nothing.
struct QuietServices final : tt::platform::Services {
    void openWebPage(const QString&) override {}
    void beep(int, int) override {}
    void endProgram() override {}
    bool askYesNo(QWidget*, const QString&) override { return true; }
    void showCritical(QWidget*, const QString&) override {}
    QString askSavePath(QWidget*, const tt::platform::SaveQuestion&) override { return {}; }
    bool askPrint(QWidget*, QPrinter&) override { return false; }
};

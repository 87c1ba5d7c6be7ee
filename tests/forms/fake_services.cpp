/*
 * Records each dialog request from the code under test and answers it from queued replies: Yes/No
 * questions pop the next answer or default to Yes, and save dialogs pop the next path or cancel
 * with an empty one.
 */
#include "fake_services.h"

#include <QPrinter>

bool FakeServices::askYesNo(QWidget*, const QString& question) {
    questions << question;
    if (answers.empty())
        return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

QString FakeServices::askSavePath(QWidget*, const tt::platform::SaveQuestion& question) {
    saveQuestions.push_back(question);
    if (savePaths.empty())
        return {};
    const QString path = savePaths.front();
    savePaths.pop_front();
    return path;
}

bool FakeServices::askPrint(QWidget*, QPrinter& printer) {
    ++printDialogs;
    // Read before the printer is changed below, so these hold what the dialog was offered.
    printDocument = printer.docName();
    printSuggestedFile = printer.outputFileName();
    // An empty printToFile cancels; otherwise output goes to that path as PDF.
    if (printToFile.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToFile);
    return true;
}

#include "fake_services.h"

bool FakeServices::askYesNo(QWidget*, const QString& question) {
    questions << question;
    if (answers.empty())
        return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

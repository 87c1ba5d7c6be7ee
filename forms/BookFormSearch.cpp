// The main window's search for the composed name, and the windows that show
// what it found: the results, or a notice.
#include "assets/tone.h"
#include "forms/Accessibility.h"
#include "forms/BookForm.h"
#include "forms/NoAl.h"
#include "forms/ResultsForm.h"
#include "platform/lostwindows.h"
#include "platform/services.h"

namespace tt::forms {

// A search that finds nothing closes the results of an earlier one, so no
// value stays on screen that is not the name's.
void BookForm::runSearch() {
    const SearchOutcome outcome = search_.FindNames(strip_.name().NameValue());
    if (outcome != SearchOutcome::Matches && results_)
        results_->close();
    switch (outcome) {
    case SearchOutcome::EmptyName:
        showNotice(false);
        break;
    case SearchOutcome::NoMatch:
        showNotice(true);
        platform::services().beep(assets::NoMatchHertz, assets::NoMatchMilliseconds);
        break;
    case SearchOutcome::Matches:
        showResults();
        break;
    }
}

// A notice destroyed from outside is made anew by the next search.
void BookForm::showNotice(bool noMatch) {
    if (!noAl_) {
        noAl_ = new NoAl;
        platform::whenDestroyedFromOutside(noAl_, [this, gone = noAl_.data()] {
            if (noAl_ == gone)
                noAl_ = nullptr;
            gone->deleteLater();
        });
        takeKeysFrom(noAl_);
    }
    noAl_->Picture1()->setVisible(noMatch);
    noAl_->setSearchedValue(strip_.name().NameValue());
    noAl_->showWindow(this);
}

// An open results window is laid out anew, so its rows always belong to the
// value beside them. One that is closing (asked to close in the same moment,
// or destroyed from outside) is left to go, and a new one shows the results.
void BookForm::showResults() {
    if (results_ && results_->closing())
        results_ = nullptr;
    if (results_) {
        results_->LoadRows(search_.Matches());
    } else {
        results_ = new ResultsForm(search_.Matches());
        takeKeysFrom(results_);
    }
    results_->showWindow();
    results_->setSearched(strip_.text(), strip_.name().NameValue());
}

} // namespace tt::forms

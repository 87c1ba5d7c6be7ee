// The letter keyboard, the name strip and the find button of the main window.
#include "assets/texts.h"
#include "forms/Accessibility.h"
#include "forms/BookForm.h"
#include "forms/NoAl.h"
#include "forms/ResultsForm.h"
#include "platform/lostwindows.h"
#include "platform/services.h"
#include "platform/units.h"

namespace tt::forms {

using platform::PictureBox;

namespace {

constexpr int SlotSpacing = 48; // pixels of the name strip
constexpr int FirstInView = 8;  // Left of the leftmost place in view
constexpr int LastInView = 152; // Left of the rightmost place in view
constexpr int TipOffset = 380;  // twips right of and below the key's corner
constexpr int NoMatchTone = 22050;
constexpr int NoMatchToneLength = 5;

} // namespace

void BookForm::connectKeyboard() {
    for (int k = 0; k < LetterTotal; ++k) {
        connect(key(k), &PictureBox::clicked, this, [this, k] { DigitsClick(k); });
        connect(key(k), &PictureBox::mouseMove, this, [this, k] { DigitsMouseMove(k); });
        describeKey(key(k), k);
        key(k)->setCursor(Qt::PointingHandCursor);
    }
    // A tip stands where the pointer is when it rests on the middle of its
    // key; it must not swallow the click meant for the key.
    for (int k = 1; k < LetterTotal; ++k) {
        if (PictureBox* tip = controls_.box("mTips", k))
            tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (int s = 0; s < ComposedName::NameSlots; ++s) {
        connect(slot(s), &PictureBox::clicked, this, [this, s] { nDigitsClick(s); });
        describeSlot(slot(s), s, NoLetter);
    }
    for (const char* surface : {"picFind", "AapKaNaam", "picName"})
        connect(box(surface), &PictureBox::mouseMove, this, &BookForm::TipVF);
    connect(box("MovRight"), &PictureBox::clicked, this, &BookForm::MovRightClick);
    connect(box("MovLeft"), &PictureBox::clicked, this, &BookForm::MovLeftClick);
    connect(box("FindBtn"), &PictureBox::mouseDown, this, &BookForm::FindBtnMouseDown);
    connect(box("FindBtn"), &PictureBox::mouseUp, this, &BookForm::FindBtnMouseUp);
    showValue();
}

// The slot shows the key's own picture object, so the letter it holds can
// be told by identity.
void BookForm::DigitsClick(int k) {
    if (name_.LetterCount() == ComposedName::NameSlots)
        return;
    slot(name_.LetterCount())->setPicture(key(k)->picture());
    name_.AddChr(k);
    ArrangeChr();
}

// A click on the strip may be a stray one, so the user is asked first.
void BookForm::nDigitsClick(int s) {
    if (!slot(s)->hasPicture())
        return;
    if (!platform::services().askYesNo(this, QString::fromUtf8(assets::DeleteQuestion)))
        return;
    deleteLetter(s);
}

// The later letters move down one by one so the user sees them go. Input
// waits meanwhile: a click or a key must not act on a half-moved name.
void BookForm::deleteLetter(int s) {
    const int count = name_.LetterCount();
    deleting_ = true;
    for (int i = s; i < count; ++i) {
        const int next = name_.FindPic(i + 1);
        if (next != NoLetter)
            slot(i)->setPicture(key(next)->picture());
        // Paints and timers only: input waits, and pasted letters that
        // arrive meanwhile wait for the deletion to end.
        platform::doEvents(false);
    }
    deleting_ = false;
    name_.DeleteChr(s);
    slot(name_.LetterCount())->clearPicture();
    ArrangeChr();
}

// Right to left: the newest letter at the left end of the view, the first
// empty slot just out of view left of it. Every slot whose letter may have
// changed is spoken anew.
void BookForm::ArrangeChr() {
    int p = -2;
    for (int i = name_.LetterCount(); i >= 0; --i) {
        ++p;
        if (PictureBox* s = slot(i)) {
            platform::setLeft(s, FirstInView + SlotSpacing * p);
            describeSlot(s, i, name_.FindPic(i));
            // A letter in the strip is deleted by a click; an empty slot does nothing.
            s->setCursor(i < name_.LetterCount() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    showValue();
}

void BookForm::MovRightClick() {
    if (platform::Left(slot(0)) > LastInView)
        moveSlots(-SlotSpacing);
}

void BookForm::MovLeftClick() {
    if (name_.LetterCount() == 0)
        return;
    if (platform::Left(slot(name_.LetterCount() - 1)) < FirstInView)
        moveSlots(SlotSpacing);
}

// All slots move, so even a name of 28 letters scrolls as a whole.
void BookForm::moveSlots(int by) {
    for (int s = 0; s < ComposedName::NameSlots; ++s)
        platform::setLeft(slot(s), platform::Left(slot(s)) + by);
}

void BookForm::DigitsMouseMove(int k) {
    PictureBox* tip = controls_.box("mTips", k);
    if (!tip) {
        TipVF();
        return;
    }
    if (tip->isVisible())
        return;
    TipVF();
    tip->show();
    const PictureBox* panel = box("picFind");
    platform::Move(tip, platform::Left(key(k)) + TipOffset + platform::Left(panel),
                   platform::Top(key(k)) + TipOffset + platform::Top(panel));
}

void BookForm::TipVF() {
    for (int k = 1; k < LetterTotal; ++k) {
        if (PictureBox* tip = controls_.box("mTips", k))
            tip->hide();
    }
}

// The pressed look covers the button until the release.
void BookForm::FindBtnMouseDown() {
    platform::Move(box("FindBtnP"), 1560, 5400);
}

// The button holds the pointer from the press, so a release anywhere searches.
void BookForm::FindBtnMouseUp() {
    platform::Move(box("FindBtnP"), 1000, 6500);
    runSearch();
}

// A search that finds nothing closes the results of an earlier one, so no
// value stays on screen that is not the name's.
void BookForm::runSearch() {
    const SearchOutcome outcome = search_.FindNames(name_.NameValue());
    if (outcome != SearchOutcome::Matches && results_)
        results_->close();
    switch (outcome) {
    case SearchOutcome::EmptyName:
        showNotice(false);
        break;
    case SearchOutcome::NoMatch:
        showNotice(true);
        platform::services().beep(NoMatchTone, NoMatchToneLength);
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
    noAl_->setSearchedValue(name_.NameValue());
    noAl_->showWindow(this);
}

// An open results window is laid out anew, so its rows always belong to the
// value beside them. One that is closing (asked to close in the same moment,
// or destroyed from outside) is left to go, and a new one shows the results.
void BookForm::showResults() {
    if (results_ && results_->closing())
        results_ = nullptr;
    if (results_) {
        results_->LoadRows();
    } else {
        results_ = new ResultsForm(search_);
        takeKeysFrom(results_);
    }
    results_->showWindow();
    results_->CodeL()->setText(QString::number(name_.NameValue()));
    describeValue(results_->CodeL(), name_.NameValue());
    results_->setSearchedName(nameText());
}

} // namespace tt::forms

#include "forms/NameStrip.h"

#include "assets/texts.h"
#include "forms/Accessibility.h"
#include "forms/Guidance.h"
#include "platform/services.h"
#include "platform/units.h"

#include <QEvent>
#include <QToolTip>

namespace tt::forms {

using assets::Pixels;
using platform::PictureBox;
namespace design = assets::bookform;
using C = assets::BookFormControl;

NameStrip::Ui NameStrip::Ui::from(const platform::Controls& controls) {
    Ui ui{.picFind = controls.require<PictureBox>(C::picFind),
          .picName = controls.require<PictureBox>(C::picName),
          .AapKaNaam = controls.require<PictureBox>(C::AapKaNaam),
          .MovLeft = controls.require<PictureBox>(C::MovLeft),
          .MovRight = controls.require<PictureBox>(C::MovRight),
          .FindBtn = controls.require<PictureBox>(C::FindBtn),
          .FindBtnP = controls.require<PictureBox>(C::FindBtnP)};
    for (int k = 0; k < LetterTotal; ++k) {
        const auto i = static_cast<std::size_t>(k);
        ui.Digits[i] = controls.require<PictureBox>(C::Digits, k);
        // Only a key that also stands for an Urdu letter has a tip to show it.
        if (!Letters()[i].urdu.empty())
            ui.mTips[i] = controls.require<PictureBox>(C::mTips, k);
    }
    ui.nDigits[0] = controls.require<PictureBox>(C::nDigits, 0);
    return ui;
}

NameStrip::NameStrip(QWidget* window, platform::Controls& controls)
    : window_(window), ui_(Ui::from(controls)) {
    makeSlots(controls);
    connectKeys();
    connectSlots();
}

// The strip's 28 slots, each one place further left, out of view until the
// name fills them. Most letters are wider than the step between slots, so
// each slot lies under the one before it: the first empty slot, which keeps
// the size of the letter it last held, never covers the newest letter.
void NameStrip::makeSlots(platform::Controls& controls) {
    for (int i = 1; i < ComposedName::NameSlots; ++i) {
        PictureBox* copy = slot(0)->cloneHidden();
        copy->stackUnder(slot(i - 1));
        copy->setKeepsDrawing(true);
        ui_.nDigits[static_cast<std::size_t>(i)] = copy;
        controls.add(assets::Id(C::nDigits), i, copy);
        platform::Move(copy, platform::Left(slot(i - 1)) - design::SlotSpacing, Pixels{0});
        copy->show();
    }
}

void NameStrip::connectKeys() {
    for (int k = 0; k < LetterTotal; ++k) {
        connect(key(k), &PictureBox::clicked, this, [this, k] { addLetter(k); });
        connect(key(k), &PictureBox::mouseMove, this, [this, k] { DigitsMouseMove(k); });
        describeKey(key(k), k);
        key(k)->setCursor(Qt::PointingHandCursor);
        key(k)->setToolTip(bilingual(keyTip(k)));
    }
    // A tip stands where the pointer is when it rests on the middle of its
    // key; it must not swallow the click meant for the key. Its key's
    // tooltip says all the tip says, and takes its place when it comes.
    for (int k = 0; k < LetterTotal; ++k) {
        if (PictureBox* tip = ui_.mTips[static_cast<std::size_t>(k)]) {
            tip->setAttribute(Qt::WA_TransparentForMouseEvents);
            key(k)->installEventFilter(this);
        }
    }
    for (PictureBox* surface : {ui_.picFind, ui_.AapKaNaam, ui_.picName})
        connect(surface, &PictureBox::mouseMove, this, &NameStrip::hideTips);
    // The pressed look covers the button until the release; the button holds
    // the pointer from the press, so a release anywhere searches.
    connect(ui_.FindBtn, &PictureBox::mouseDown, this, [this] {
        platform::Move(ui_.FindBtnP, design::FindPressedPlace.left, design::FindPressedPlace.top);
    });
    connect(ui_.FindBtn, &PictureBox::mouseUp, this, [this] {
        platform::Move(ui_.FindBtnP, design::FindParkedPlace.left, design::FindParkedPlace.top);
        emit searchRequested();
    });
}

void NameStrip::connectSlots() {
    for (int s = 0; s < ComposedName::NameSlots; ++s) {
        connect(slot(s), &PictureBox::clicked, this, [this, s] { nDigitsClick(s); });
        describeSlot(slot(s), s, NoLetter);
    }
    connect(ui_.MovRight, &PictureBox::clicked, this, &NameStrip::MovRightClick);
    connect(ui_.MovLeft, &PictureBox::clicked, this, &NameStrip::MovLeftClick);
}

QString NameStrip::text() const {
    QString text;
    for (int s = 0; s < name_.LetterCount(); ++s)
        text += QString::fromUtf8(Letters()[static_cast<std::size_t>(name_.FindPic(s))].arabic);
    return text;
}

// The slot shows the key's own picture object, so the letter it holds can
// be told by identity.
void NameStrip::addLetter(int k) {
    if (moving_.held() || name_.LetterCount() == ComposedName::NameSlots)
        return;
    slot(name_.LetterCount())->setPicture(key(k)->picture());
    name_.AddChr(k);
    ArrangeChr();
}

// A click on the strip may be a stray one, so the user is asked first; not
// while a deletion is moving the letters, which would refuse it.
void NameStrip::nDigitsClick(int s) {
    if (!slot(s)->hasPicture() || moving_.held())
        return;
    if (!platform::services().askYesNo(window_, QString::fromUtf8(assets::DeleteQuestion)))
        return;
    deleteLetter(s);
}

// The later letters move down one by one so the user sees them go. Nothing
// may act on a half-moved name meanwhile: input waits, pasted letters wait
// for the deletion to end, and a letter added or deleted from elsewhere (a
// screen reader's press) is refused.
void NameStrip::deleteLetter(int s) {
    if (moving_.held())
        return;
    const int count = name_.LetterCount();
    {
        const platform::ReentryGuard::Scope moving(moving_);
        for (int i = s; i < count; ++i) {
            const int next = name_.FindPic(i + 1);
            if (next != NoLetter)
                slot(i)->setPicture(key(next)->picture());
            // Paints and timers only.
            platform::doEvents(false);
        }
    }
    name_.DeleteChr(s);
    slot(name_.LetterCount())->clearPicture();
    ArrangeChr();
}

// Every slot whose letter may have changed is spoken anew.
void NameStrip::ArrangeChr() {
    const int count = name_.LetterCount();
    for (int i = std::min(count, ComposedName::NameSlots - 1); i >= 0; --i) {
        PictureBox* s = slot(i);
        platform::setLeft(s, SlotLeft(i, count));
        describeSlot(s, i, name_.FindPic(i));
        // A letter in the strip is deleted by a click; an empty slot does nothing.
        s->setCursor(i < count ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    emit nameChanged();
}

void NameStrip::MovRightClick() {
    if (platform::Left(slot(0)) > design::LastInView)
        moveSlots(-design::SlotSpacing);
}

void NameStrip::MovLeftClick() {
    if (name_.LetterCount() == 0)
        return;
    if (platform::Left(slot(name_.LetterCount() - 1)) < design::FirstInView)
        moveSlots(design::SlotSpacing);
}

// All slots move, so even a name of 28 letters scrolls as a whole.
void NameStrip::moveSlots(Pixels by) {
    for (PictureBox* s : ui_.nDigits)
        platform::setLeft(s, platform::Left(s) + by);
}

// Only a key with a tip is watched: its tooltip is about to show.
bool NameStrip::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip)
        hideTips();
    return QObject::eventFilter(watched, event);
}

// Never two tips over one key: while a key's tooltip shows, no tip does.
void NameStrip::DigitsMouseMove(int k) {
    PictureBox* tip = ui_.mTips[static_cast<std::size_t>(k)];
    if (!tip || QToolTip::isVisible()) {
        hideTips();
        return;
    }
    if (tip->isVisible())
        return;
    hideTips();
    tip->show();
    const auto twips = [](Pixels p) { return assets::ToTwips(p); };
    platform::Move(
        tip, twips(platform::Left(key(k))) + design::TipOffset + twips(platform::Left(ui_.picFind)),
        twips(platform::Top(key(k))) + design::TipOffset + twips(platform::Top(ui_.picFind)));
}

void NameStrip::hideTips() {
    for (PictureBox* tip : ui_.mTips) {
        if (tip)
            tip->hide();
    }
}

} // namespace tt::forms

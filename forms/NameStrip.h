// The main window's name strip and what composes the name on it: the letter
// keys of the keyboard panel with their tips, the strip's slots and chevrons,
// and the find button. The strip owns the name; every change to the name goes
// through it, so the slots always show the name's letters.
#pragma once

#include "core/numerology.h"
#include "platform/reentry.h"
#include "platform/windowing.h"

#include <QObject>
#include <QString>
#include <array>

namespace tt::forms {

// Where slot s stands in the strip, before any scrolling, when the name has
// letterCount letters: the newest letter at the left end of the view, each
// earlier one a step further right, and the first empty slot just out of
// view left of the newest.
constexpr assets::Pixels SlotLeft(int s, int letterCount) {
    return assets::bookform::FirstInView + (letterCount - 1 - s) * assets::bookform::SlotSpacing;
}

class NameStrip : public QObject {
    Q_OBJECT
public:
    // Takes its controls from the window's, and adds the strip's further
    // slots to them.
    NameStrip(QWidget* window, platform::Controls& controls);

    const ComposedName& name() const { return name_; }
    // The letters as the keys show them.
    QString text() const;

    // The letter of key k after the others; nothing when the strip is full.
    void addLetter(int k);
    // The letter in slot s goes; the later letters move down in view.
    void deleteLetter(int s);
    // Whether a deletion is moving the letters: nothing may change them then.
    bool deleting() const { return moving_.held(); }
    // Hides the tip of any key.
    void hideTips();

    platform::PictureBox* keyboardPanel() const { return ui_.picFind; }
    platform::PictureBox* stripBox() const { return ui_.picName; }

signals:
    // The name gained or lost a letter.
    void nameChanged();
    // The find button was released: the name is to be searched.
    void searchRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Ui {
        static Ui from(const platform::Controls& controls);
        platform::PictureBox* picFind = nullptr;
        platform::PictureBox* picName = nullptr;
        platform::PictureBox* AapKaNaam = nullptr;
        platform::PictureBox* MovLeft = nullptr;
        platform::PictureBox* MovRight = nullptr;
        platform::PictureBox* FindBtn = nullptr;
        platform::PictureBox* FindBtnP = nullptr;
        std::array<platform::PictureBox*, LetterTotal> Digits{};
        // Keys without a tip have nullptr.
        std::array<platform::PictureBox*, LetterTotal> mTips{};
        // Slot 0 is designed; the others are made as copies of it.
        std::array<platform::PictureBox*, ComposedName::NameSlots> nDigits{};
    };

    void makeSlots(platform::Controls& controls);
    void connectKeys();
    void connectSlots();
    void nDigitsClick(int s);
    void ArrangeChr();
    void MovRightClick();
    void MovLeftClick();
    void moveSlots(assets::Pixels by);
    void DigitsMouseMove(int k);
    platform::PictureBox* slot(int s) const { return ui_.nDigits[static_cast<std::size_t>(s)]; }
    platform::PictureBox* key(int k) const { return ui_.Digits[static_cast<std::size_t>(k)]; }

    QWidget* window_;
    Ui ui_;
    ComposedName name_;
    // Held while a deletion moves the letters down in view.
    platform::ReentryGuard moving_;
};

} // namespace tt::forms

// What a paste does in the main window: the clipboard's text is read without
// holding the window up, and only as far as its letters fit in the strip. A
// clipboard that does not answer, or holds no text, is reported where the
// letters would arrive.
#include "assets/texts.h"
#include "forms/BookForm.h"
#include "forms/TextLetters.h"
#include "platform/clipboardtext.h"
#include "platform/pictures.h"

#include <QTimer>
#include <memory>

namespace tt::forms {

namespace {

constexpr int HintShownMs = 4000;

} // namespace

void BookForm::pasteName() {
    auto letters = std::make_shared<TextLetters>(ComposedName::NameSlots);
    platform::readClipboardText(
        this, [letters](const QString& piece) { return letters->read(piece); },
        [this, letters](platform::ClipboardEnd end) {
            if (end == platform::ClipboardEnd::NoAnswer)
                showPasteHint("PasteHint", assets::PasteHintUrdu);
            else if (end == platform::ClipboardEnd::NoText)
                showPasteHint("PasteNoText", assets::PasteNoTextUrdu);
            else
                takePastedKeys(letters->keys());
        });
}

// The text may arrive while a deletion moves the strip's letters, which no
// input may change; its letters then wait for the deletion's end.
void BookForm::takePastedKeys(const std::vector<int>& keys) {
    if (strip_.deleting()) {
        QTimer::singleShot(0, this, [this, keys] { takePastedKeys(keys); });
        return;
    }
    typeKeys(keys);
}

// Over the strip, where the letters would have come, for a few seconds;
// clicks go through it to the letters. Its words are a picture, lettered in
// Nastaliq as the program's other Urdu is.
void BookForm::showPasteHint(const char* picture, std::string_view words) {
    openKeyboard();
    platform::PictureBox* strip = strip_.stripBox();
    if (!pasteHint_) {
        pasteHint_ = new platform::PictureBox(strip);
        pasteHint_->setFits(true);
        pasteHint_->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A child of the hint, so it goes with it.
        pasteHintShown_ = new QTimer(pasteHint_);
        pasteHintShown_->setSingleShot(true);
        pasteHintShown_->setInterval(HintShownMs);
        connect(pasteHintShown_, &QTimer::timeout, pasteHint_, &QWidget::hide);
    }
    pasteHint_->setPicture(platform::Picture(picture));
    pasteHint_->setAccessibleName(QString::fromUtf8(words));
    pasteHint_->raise();
    pasteHint_->show();
    pasteHintShown_->start();
}

} // namespace tt::forms

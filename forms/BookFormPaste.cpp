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

constexpr const char* HintName = "pasteHint";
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
    auto* hint = strip->findChild<platform::PictureBox*>(QLatin1String(HintName));
    if (!hint) {
        hint = new platform::PictureBox(strip);
        hint->setObjectName(QLatin1String(HintName));
        hint->setFits(true);
        hint->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* shown = new QTimer(hint);
        shown->setSingleShot(true);
        shown->setInterval(HintShownMs);
        connect(shown, &QTimer::timeout, hint, &QWidget::hide);
    }
    hint->setPicture(platform::Picture(picture));
    hint->setAccessibleName(QString::fromUtf8(words));
    hint->raise();
    hint->show();
    hint->findChild<QTimer*>()->start();
}

} // namespace tt::forms

// The main window's keyboard: a name typed on an Arabic or Urdu keyboard, sent
// by an input method or pasted from a message goes into the strip letter by
// letter as the key clicks put it there; Backspace and Return stand for the
// strip's deletion and the find button; the name can be copied out as text.
#include "forms/BookForm.h"

#include "core/typing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace tt::forms {

// No control of the window takes the focus, so the window itself receives the
// keys and the input method's text.
void BookForm::acceptTyping() {
    setAttribute(Qt::WA_InputMethodEnabled);
}

void BookForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste))
        typeText(QGuiApplication::clipboard()->text());
    else if (event->matches(QKeySequence::Copy))
        copyName();
    else if (event->key() == Qt::Key_Backspace)
        deleteNewestLetter();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        runSearch();
    else if (!event->text().isEmpty())
        typeText(event->text());
    else
        return PictureBox::keyPressEvent(event);
    event->accept();
}

// An input method sends whole words at once; what it is still composing is
// not the user's yet.
void BookForm::inputMethodEvent(QInputMethodEvent* event) {
    typeText(event->commitString());
    event->accept();
}

// An input method opens its candidate list by the strip, where the letters
// arrive, not over them.
QVariant BookForm::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle) {
        const PictureBox* strip = box("picName");
        return QRect(strip->mapTo(this, QPoint()), strip->size());
    }
    return PictureBox::inputMethodQuery(query);
}

// Compatibility forms (the presentation forms of a pasted PDF, a lam-alif
// ligature) are taken apart first, so they count as the letters they show.
// The panel opens before the first letter, as a click on its tab opens it,
// so the user sees the letters arrive; a 29th letter is ignored as a click
// on a key ignores it.
void BookForm::typeText(const QString& text) {
    const QList<uint> characters = text.normalized(QString::NormalizationForm_KC).toUcs4();
    const std::vector<int> keys = KeysOfText(std::u32string(characters.begin(), characters.end()));
    if (keys.empty())
        return;
    if (box("picFind")->isHidden())
        showKeyboard();
    for (int k : keys)
        DigitsClick(k);
}

// A Backspace is deliberate, unlike a stray click on the strip: no question.
void BookForm::deleteNewestLetter() {
    if (name_.LetterCount() == 0)
        return;
    if (box("picFind")->isHidden())
        showKeyboard();
    deleteLetter(name_.LetterCount() - 1);
}

// The letters as the keys show them; an empty name leaves the clipboard alone.
QString BookForm::nameText() const {
    QString text;
    for (int s = 0; s < name_.LetterCount(); ++s)
        text += QString::fromUtf8(Letters()[static_cast<std::size_t>(name_.FindPic(s))].arabic);
    return text;
}

void BookForm::copyName() const {
    const QString text = nameText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

} // namespace tt::forms

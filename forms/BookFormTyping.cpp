// The main window's keyboard: a name typed on an Arabic or Urdu keyboard, sent
// by an input method or pasted from a message goes into the strip letter by
// letter as the key clicks put it there; Backspace and Return stand for the
// strip's deletion and the find button; the name can be copied out as text.
// The same keys typed in the results window or a notice act on the name too.
#include "forms/BookForm.h"

#include "core/typing.h"
#include "forms/NoAl.h"
#include "forms/ResultsForm.h"
#include "forms/TextLetters.h"
#include "forms/WindowKeys.h"
#include "platform/keys.h"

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

// The booklet's keys scroll an open section; with the letters shown they do
// nothing, as they never typed a letter.
void BookForm::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if ((plain && booklet_.scrollByKey(event->key())) || actOnKey(*event))
        event->accept();
    else
        PictureBox::keyPressEvent(event);
}

// A notice in front goes with the key that dismisses it, or with the first
// key that acts on the name, so the user sees the strip change.
bool BookForm::actOnKey(const QKeyEvent& event) {
    if (noAl_ && noAl_->isVisible() && keyUse(FrontWindow::Notice, event) == KeyUse::Dismiss) {
        noAl_->hide();
        return true;
    }
    const std::function<void()> action = nameAction(event);
    if (!action)
        return false;
    if (noAl_)
        noAl_->hide();
    action();
    return true;
}

// What the key does to the name, or nothing. Copy and paste go by the
// physical key, and a chord (Ctrl, Alt) never types its layout's letters.
std::function<void()> BookForm::nameAction(const QKeyEvent& event) {
    switch (platform::clipboardCommand(event)) {
    case platform::KeyCommand::Paste:
        return [this] { pasteName(); };
    case platform::KeyCommand::Copy:
        return [this] { copyName(); };
    case platform::KeyCommand::None:
        break;
    }
    if (platform::isCommandChord(event))
        return {};
    if (event.key() == Qt::Key_Backspace)
        return [this] { deleteNewestLetter(); };
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return [this] { runSearch(); };
    if (event.text().isEmpty() || !event.text().front().isPrint())
        return {};
    return [this, text = event.text()] { typeTyped(text); };
}

// The results window and a notice keep their own keys (forms/WindowKeys.h).
// Only key presses are looked at: the windows watched also report their own
// destruction here, when they are no longer results windows or notices.
bool BookForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return PictureBox::eventFilter(watched, event);
    const bool results = watched == results_.data();
    if (!results && watched != noAl_.data())
        return PictureBox::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (keyUse(results ? FrontWindow::Results : FrontWindow::Notice, key) != KeyUse::PassOn)
        return false;
    return actOnKey(key);
}

void BookForm::takeKeysFrom(QWidget* window) {
    window->installEventFilter(this);
}

// An input method sends whole words at once; what it is still composing is
// not the user's yet. Text committed under Ctrl or Alt came from a chord.
void BookForm::inputMethodEvent(QInputMethodEvent* event) {
    if (!platform::commandHeld())
        typeTyped(event->commitString());
    event->accept();
}

// Typed, not pasted: Latin letters mean a Latin keyboard, which the user is
// told once.
void BookForm::typeTyped(const QString& text) {
    typeText(text);
    for (const QChar c : text) {
        if (c.isLetter() && c.script() == QChar::Script_Latin) {
            sayArabicLetters();
            return;
        }
    }
}

// An input method opens its candidate list by the strip, where the letters
// arrive, not over them.
QVariant BookForm::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImCursorRectangle) {
        const platform::PictureBox* strip = strip_.stripBox();
        return QRect(strip->mapTo(this, QPoint()), strip->size());
    }
    return PictureBox::inputMethodQuery(query);
}

// Read only as far as a name's letters go: a 29th letter is ignored as a
// click on a key ignores it.
void BookForm::typeText(const QString& text) {
    TextLetters letters(ComposedName::NameSlots);
    letters.read(text);
    typeKeys(letters.keys());
}

// The panel opens before the first letter, as a click on its tab opens it,
// so the user sees the letters arrive.
void BookForm::typeKeys(const std::vector<int>& keys) {
    if (keys.empty())
        return;
    openKeyboard();
    for (int k : keys)
        strip_.addLetter(k);
}

// A Backspace is deliberate, unlike a stray click on the strip: no question.
void BookForm::deleteNewestLetter() {
    const int count = strip_.name().LetterCount();
    if (count == 0)
        return;
    openKeyboard();
    strip_.deleteLetter(count - 1);
}

void BookForm::openKeyboard() {
    if (!booklet_.keyboardShown())
        booklet_.showKeyboard();
}

// An empty name leaves the clipboard alone.
void BookForm::copyName() const {
    const QString text = strip_.text();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

} // namespace tt::forms

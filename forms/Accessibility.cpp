/*
 * Sets the texts a screen reader speaks for a window's widgets. describeControls copies the fixed
 * texts listed for one window onto that window or its controls. The other functions build texts
 * from the letter table, the Names list and their meanings, filling the placeholders with
 * QString::arg. Keys and slots share letterOf, so an index outside 0..27, NoLetter included, finds
 * no letter.
 */
#include "forms/Accessibility.h"

#include "assets/accessibility.h"
#include "assets/name_meanings.h"
#include "core/numerology.h"

namespace tt::forms {

namespace {

// The length is passed explicitly because a string_view need not end in a null character.
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

const Letter* letterOf(int k) {
    if (k < 0 || k >= LetterTotal)
        return nullptr;
    return &Letters()[static_cast<std::size_t>(k)];
}

} // namespace

void describeControls(QWidget* window, const platform::Controls& controls, assets::WindowId id) {
    for (const assets::AccessibleText& entry : assets::AccessibleTexts()) {
        if (entry.window != id)
            continue;
        // An entry without a control names the window itself.
        QWidget* target =
            entry.control ? controls.require<QWidget>(*entry.control, entry.index) : window;
        target->setAccessibleName(text(entry.name));
        target->setAccessibleDescription(text(entry.description));
    }
}

void describeKey(QWidget* key, int k) {
    const Letter* letter = letterOf(k);
    if (!letter)
        return;
    // For ya, number 10: FindNo gives r = 1 and q = 1, so the name is "ya, 10".
    key->setAccessibleName(text(letter->name) + QStringLiteral(", ") +
                           QString::number(FindNo(letter->number)));
    QString description = text(assets::KeyDescription).arg(text(letter->arabic));
    // Only keys whose tip shows an Urdu letter get the second sentence.
    if (!letter->urdu.empty())
        description += text(assets::KeyAlsoStandsFor)
                           .arg(text(letter->urduName) + QLatin1Char(' ') + text(letter->urdu));
    key->setAccessibleDescription(description);
}

void describeSlot(QWidget* slot, int s, int k) {
    const Letter* letter = letterOf(k);
    // The slot index s counts from 0, but the spoken place counts from 1.
    const QString place = QString::number(s + 1);
    slot->setAccessibleName(letter ? text(letter->name) : text(assets::EmptySlotName));
    slot->setAccessibleDescription(
        text(letter ? assets::SlotDescription : assets::EmptySlotDescription).arg(place));
}

// A number without a Name leaves no words of an earlier search behind.
void describeNameRow(QWidget* picture, int n) {
    if (n < 1 || n > NameTotal) {
        picture->setAccessibleName({});
        picture->setAccessibleDescription({});
        return;
    }
    const DivineName& name = Names()[static_cast<std::size_t>(n - 1)];
    picture->setAccessibleName(
        text(assets::NameRowName).arg(text(name.transliteration)).arg(n).arg(text(name.arabic)));
    const assets::NameMeaning meaning = assets::MeaningOf(n);
    picture->setAccessibleDescription(
        text(assets::NameRowDescription)
            .arg(text(meaning.transliteration), text(meaning.english), text(meaning.urdu))
            .arg(NameValueTable[static_cast<std::size_t>(n)]));
}

void describeValue(QWidget* label, int value) {
    label->setAccessibleName(text(assets::ValueName).arg(value));
}

} // namespace tt::forms

// Shows a newcomer what acts on a click: a pointing hand over every such
// control and a tooltip, in Urdu and English, where it has one.
#pragma once

#include "platform/windowing.h"

#include <QString>
#include <string_view>

namespace tt::forms {

// The window's controls that act on a click, from assets/guidance.h.
// A control the texts name but the window lacks ends the program at once.
void markClickable(QWidget* window, const platform::Controls& controls, assets::WindowId id);

// The tooltip of a results picture showing Name number n (1..146): what the
// Name means in Urdu, then its transliteration and its meaning in English.
// A number without a Name leaves no tooltip of an earlier search behind.
void explainName(QWidget* picture, int n);

// Letter key k's tooltip, in Urdu then English: the letter's name, its value
// and every other letter that types it (core/typing).
QString keyTip(int k);

// An empty label in the look of the results window's value line, for the
// name's value wherever else it is shown.
platform::DigitLabel* makeValueLabel(QWidget* parent);

// Rich text of a text written as its Urdu line, a line break, then its
// English: the Urdu right to left in a Naskh face where the desktop has one,
// over the English left to right. As plain text both would take the first
// line's direction, and the desktop's default face joins some Urdu letters
// badly. Sizes in points; an empty colour keeps the widget's own.
QString bilingual(const QString& urduThenEnglish, int urduPoints = 11, int englishPoints = 9,
                  const QString& colour = {});

} // namespace tt::forms

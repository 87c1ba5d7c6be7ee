// Gives the windows' controls the names and descriptions a screen reader
// speaks: the fixed ones from assets/accessibility.h, and those of keys,
// name slots and result rows from the letters and Names they show.
#pragma once

#include "platform/windowing.h"

#include <QString>
#include <string_view>

namespace tt::forms {

// Names every control of the window that has fixed texts, and the window
// itself where it has some. A control the texts name but the window lacks
// ends the program at once.
void describeControls(QWidget* window, const platform::Controls& controls, assets::WindowId id);

// Letter key k: "alif, 1", "Adds the letter ا to your name".
void describeKey(QWidget* key, int k);
// Slot s of the name strip holding the letter of key k, or no letter (NoLetter).
void describeSlot(QWidget* slot, int s, int k);
// A results picture showing Name number n (1..146): its name says which Name,
// its description what the Name means and its value.
void describeNameRow(QWidget* picture, int n);
// The label showing the name's value.
void describeValue(QWidget* label, int value);

} // namespace tt::forms

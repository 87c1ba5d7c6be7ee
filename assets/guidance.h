// The words that show a newcomer the way: the first-use hint, the controls'
// tooltips, the name's value while it is composed and the hint about Latin
// letters. Each is in Urdu, then English. Texts are UTF-8; a "%1" stands for
// the name or value filled in.
#pragma once

#include "assets/controls.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace tt::assets {

struct ControlTip {
    WindowId window;
    std::optional<ControlId> control; // none: the window itself
    std::string_view tip;             // "" where the control only acts on a click
};

// Every control that acts on a click, with its tooltip where it has one.
std::span<const ControlTip> ClickableControls();

// On the empty right panel until a tab opens.
inline constexpr std::string_view FirstUseHintUrdu =
    "اپنا نام لکھنے کے لیے سب سے نیچے والا ٹیب کھولیں اور اپنے نام کے حروف چنیں۔ "
    "نام عربی یا اردو کی بورڈ سے بھی ٹائپ کیا جا سکتا ہے۔";
inline constexpr std::string_view FirstUseHintEnglish =
    "To write your name, open the last tab, at the bottom, and choose the letters of "
    "your name. You can also type it on an Arabic or Urdu keyboard.";

// Each letter key's tooltip: the letter's name (%1) and the letter (%2), its
// value (%3), then, where the key takes other letters too, those (%4).
inline constexpr std::string_view KeyTip = "%1 %2 — اعداد %3\n%1 %2 — value %3";
inline constexpr std::string_view KeyTipAlso = "%1 %2 — اعداد %3، اسی میں شامل: %4\n"
                                               "%1 %2 — value %3; also takes %4";
// The letters' names as an Urdu reader calls them, in Abjad order (key index).
inline constexpr std::array<std::string_view, 28> LetterNamesUrdu = {
    "الف", "بے",  "جیم", "دال", "ہے",  "واؤ", "زے",   "حے",  "طوئے", "یے",
    "کاف", "لام", "میم", "نون", "سین", "عین", "فے",   "صاد", "قاف",  "رے",
    "شین", "تے",  "ثے",  "خے",  "ذال", "ضاد", "ظوئے", "غین"};

// The strip's tooltip and description: the whole name, then its value.
inline constexpr std::string_view StripTip = "آپ کا نام: %1 — اعداد %2\nYour name: %1 — value %2";
inline constexpr std::string_view EmptyStripTip =
    "آپ کا نام: ابھی کوئی حرف نہیں\nYour name: no letters yet";

// The value line of the keyboard panel: a caption over the number.
inline constexpr std::string_view LiveValueCaption = "اعداد";

// The no-match notice, under its warning sign: the value it searched. The
// word is painted into the notice's picture, centred in its line, the value
// drawn under it; the two lines are centred together in the place (pixels
// of the notice) in DejaVu Sans bold at 13 pixels, the row numbers' face.
inline constexpr std::string_view SearchedValue = "اعداد\n%1";
inline constexpr int SearchedValueLeft = 304;
inline constexpr int SearchedValueTop = 54;
inline constexpr int SearchedValueWidth = 58;
inline constexpr int SearchedValueHeight = 60;
inline constexpr std::string_view SearchedValueDescription =
    "No Name of Allah has the value %1. Click to close it";

// Once, near the strip, after Latin letters were typed.
inline constexpr std::string_view LatinLettersHint =
    "نام عربی حروف سے لکھا جاتا ہے: عربی یا اردو کی بورڈ استعمال کریں، یا حروف پر کلک کریں۔\n"
    "Names are typed with Arabic letters: switch to an Arabic or Urdu keyboard, or click "
    "the letters.";

} // namespace tt::assets

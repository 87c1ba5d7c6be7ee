// What a screen reader says about the controls a user can act on: each
// control's accessible name and description, in English with the Urdu the
// control shows where it shows Urdu. Texts are UTF-8.
#pragma once

#include "assets/controls.h"

#include <optional>
#include <span>
#include <string_view>

namespace tt::assets {

struct AccessibleText {
    WindowId window;
    std::optional<ControlId> control; // none: the window itself
    int index;                        // element of a control array, or -1
    std::string_view name;
    std::string_view description;
};

// The controls whose texts never change.
std::span<const AccessibleText> AccessibleTexts();

// Texts of the controls whose words follow what they show; a "%1" stands for
// the letter, number or value filled in.
inline constexpr std::string_view KeyDescription = "Adds the letter %1 to your name";
inline constexpr std::string_view KeyAlsoStandsFor = "; also %1";
inline constexpr std::string_view EmptySlotName = "empty";
inline constexpr std::string_view SlotDescription = "Letter %1 of your name; click to delete it";
inline constexpr std::string_view EmptySlotDescription = "Place %1 of your name; no letter yet";
// A Name read out with its number: several Names read alike (Hakim 118 and
// 137, Hamid 55, 133 and 140, Majid 47 and 64, Qadir 68 and 123). Its plain
// transliteration ("Rahman") is the one a speech engine says well.
inline constexpr std::string_view NameRowName = "%1, Name %2 — %3";
// How the Name is said and what it means, in English and in Urdu, then its
// value: the words of the picture's tooltip, for a reader who cannot hover.
inline constexpr std::string_view NameRowDescription = "%1: %2 — %3 — value %4";
inline constexpr std::string_view ValueName = "Value of your name: %1 — آپ کے نام کے اعداد";

} // namespace tt::assets

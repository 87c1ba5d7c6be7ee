// The main window's five tabs, by number (Picture1 to Picture5): four open
// a section of the booklet, the fifth the letter keyboard. One row says all
// the program knows of a section: its tab's two looks, the pages it shows,
// whether its page scrolls, and the title its tab carries.
#pragma once

#include "assets/controls.h"
#include "assets/identity.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace tt::assets {

struct Section {
    BookFormControl tab;           // its tab in the main window
    int normal, selected;          // its tab's pictures in "OptList"
    int firstPage;                 // its first booklet page (AllPics), counted from 1
    int pages;                     // how many pages stand one below the other; 0: the keyboard
    bool scrolls;                  // whether the section opens with the down arrow shown
    std::string_view urduTitle;    // lettered on the tab
    std::string_view englishTitle; // said by a screen reader with the Urdu
};

inline constexpr std::array<Section, 5> Sections = {{
    {BookFormControl::Picture1, 1, 2, 1, 7, true, "تحقیقِ اسمِ اعظم",
     "Research on the Greatest Name"},
    {BookFormControl::Picture2, 3, 4, 8, 1, true, "مجموعۂ اسمِ اعظم",
     "Collection of the Greatest Name"},
    {BookFormControl::Picture3, 5, 6, 9, 1, false, "اسمِ اعظم کیا ہے؟",
     "What is the Greatest Name?"},
    {BookFormControl::Picture4, 7, 8, 10, 1, true, "اسمِ اعظم کا جدید نظریہ",
     "The modern theory of the Greatest Name"},
    {BookFormControl::Picture5, 9, 10, 0, 0, false, ProgramTitleUrdu,
     "Torvane Tallimar — your name's letters"},
}};

// Tab t (1..5), as the design numbers the tabs Picture1 to Picture5.
constexpr const Section& SectionOfTab(int t) {
    return Sections[static_cast<std::size_t>(t - 1)];
}

// The tab that opens the keyboard instead of a section.
inline constexpr int KeyboardTab = 5;

} // namespace tt::assets

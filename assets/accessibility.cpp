#include "assets/accessibility.h"

#include "assets/sections.h"

#include <array>
#include <string>
#include <vector>

namespace tt::assets {

namespace {

constexpr std::string_view ClickCloses = "Click to close it";
constexpr std::string_view OpensSection = "Opens this section of the booklet";
constexpr std::string_view OpensKeyboard = "Opens the letter keyboard to write your name";

constexpr AccessibleText Texts[] = {
    // The main window.
    {"BookForm", "CrossBtn", -1, "Close", "Ends the program and opens the maker's web page"},
    {"BookForm", "MinBtn", -1, "Minimise", "Minimises the window"},
    {"BookForm", "About", -1, "About", "Shows who made this program"},
    {"BookForm", "MovUp", -1, "Scroll up", "Scrolls the booklet up while held down"},
    {"BookForm", "MovDown", -1, "Scroll down", "Scrolls the booklet down while held down"},
    {"BookForm", "MovLeft", -1, "Show later letters", "Moves the letters of your name right"},
    {"BookForm", "MovRight", -1, "Show earlier letters", "Moves the letters of your name left"},
    {"BookForm", "FindBtn", -1, "Find", "Find the Names of Allah for your name"},
    // The notices.
    {"NoAl", "Picture1", -1,
     "Your Greatest Name was not found. Change the spelling of your name and try again. — آپ کا "
     "اسمِ اعظم نہیں ملا۔ نام کا املا بدل کر دوبارہ کوشش کریں۔",
     ClickCloses},
    {"NoAl", "Picture2", -1,
     "Please choose the letters of your name. — براہِ کرم اپنے نام کے حروف منتخب کریں۔",
     ClickCloses},
    // The About windows.
    {"Aboutfrm", "Picture1", -1, "About Torvane Tallimar — تروانے تلیمار", ClickCloses},
    {"Aboutfrm", "Label1", -1, "www.example.org", "Opens the maker's web page"},
    {"frmAbout", "", -1, "About the programmer", ClickCloses},
};

// A tab is read as its title in English, then in Urdu, as the tab shows it.
std::vector<AccessibleText> withSectionTabs() {
    static const std::array<std::string, Sections.size()> names = [] {
        std::array<std::string, Sections.size()> titles;
        for (std::size_t i = 0; i < Sections.size(); ++i)
            titles[i] =
                std::string(Sections[i].englishTitle) + " — " + std::string(Sections[i].urduTitle);
        return titles;
    }();
    std::vector<AccessibleText> all(std::begin(Texts), std::end(Texts));
    for (int t = 1; t <= static_cast<int>(Sections.size()); ++t)
        all.push_back({"BookForm", SectionOfTab(t).tab, -1, names[static_cast<std::size_t>(t - 1)],
                       t == KeyboardTab ? OpensKeyboard : OpensSection});
    return all;
}

} // namespace

std::span<const AccessibleText> AccessibleTexts() {
    static const std::vector<AccessibleText> all = withSectionTabs();
    return all;
}

} // namespace tt::assets

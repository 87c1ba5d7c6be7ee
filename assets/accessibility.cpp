/*
 * Builds the fixed screen-reader texts: a constant table of named controls, plus one entry per
 * section tab made from the sections' titles. The two are joined once into a static vector, and
 * AccessibleTexts hands out a span over it. The tab titles live in a static array, so the
 * string_views in the tab entries stay valid for the program's life.
 */
#include "assets/accessibility.h"

#include "assets/identity.h"
#include "assets/sections.h"

#include <array>
#include <string>
#include <vector>

namespace tt::assets {

namespace {

// Shared descriptions, so several entries can point at one string.
constexpr std::string_view ClickCloses = "Click to close it";
constexpr std::string_view OpensSection = "Opens this section of the booklet";
constexpr std::string_view OpensKeyboard = "Opens the letter keyboard to write your name";

// An index of -1 marks a control that is not an element of a control array. The frmAbout entry
// leaves its control empty, so it describes the window itself.
constexpr AccessibleText Texts[] = {
    // The main window.
    {WindowId::BookForm, Id(BookFormControl::CrossBtn), -1, "Close",
     "Ends the program and opens the maker's web page"},
    {WindowId::BookForm, Id(BookFormControl::MinBtn), -1, "Minimise", "Minimises the window"},
    {WindowId::BookForm, Id(BookFormControl::About), -1, "About", "Shows who made this program"},
    {WindowId::BookForm, Id(BookFormControl::MovUp), -1, "Scroll up",
     "Scrolls the booklet up while held down"},
    {WindowId::BookForm, Id(BookFormControl::MovDown), -1, "Scroll down",
     "Scrolls the booklet down while held down"},
    {WindowId::BookForm, Id(BookFormControl::MovLeft), -1, "Show later letters",
     "Moves the letters of your name right"},
    {WindowId::BookForm, Id(BookFormControl::MovRight), -1, "Show earlier letters",
     "Moves the letters of your name left"},
    {WindowId::BookForm, Id(BookFormControl::FindBtn), -1, "Find",
     "Find the Names of Allah for your name"},
    // The notices.
    {WindowId::NoAl, Id(NoAlControl::Picture1), -1,
     "Your Greatest Name was not found. Change the spelling of your name and try again. — آپ کا "
     "اسمِ اعظم نہیں ملا۔ نام کا املا بدل کر دوبارہ کوشش کریں۔",
     ClickCloses},
    {WindowId::NoAl, Id(NoAlControl::Picture2), -1,
     "Please choose the letters of your name. — براہِ کرم اپنے نام کے حروف منتخب کریں۔",
     ClickCloses},
    // The About windows.
    {WindowId::Aboutfrm, Id(EmblemControl::Picture1), -1, "About Torvane Tallimar — تروانے تلیمار",
     ClickCloses},
    {WindowId::Aboutfrm, Id(EmblemControl::Label1), -1, MakersWebAddress,
     "Opens the maker's web page"},
    {WindowId::frmAbout, {}, -1, "About the programmer", ClickCloses},
};

// A tab is read as its title in English, then in Urdu, as the tab shows it.
std::vector<AccessibleText> withSectionTabs() {
    // Static because each tab entry keeps only a string_view of its title, so the strings must
    // outlive this call. The lambda fills the array on first use.
    static const std::array<std::string, Sections.size()> names = [] {
        std::array<std::string, Sections.size()> titles;
        for (std::size_t i = 0; i < Sections.size(); ++i)
            titles[i] =
                std::string(Sections[i].englishTitle) + " — " + std::string(Sections[i].urduTitle);
        return titles;
    }();
    std::vector<AccessibleText> all(std::begin(Texts), std::end(Texts));
    // Tabs count from 1, so tab t takes names[t - 1]: tab 1 reads Sections[0]'s titles. Only the
    // KeyboardTab gets the keyboard description; every other tab gets the section one.
    for (int t = 1; t <= static_cast<int>(Sections.size()); ++t)
        all.push_back({WindowId::BookForm, Id(SectionOfTab(t).tab), -1,
                       names[static_cast<std::size_t>(t - 1)],
                       t == KeyboardTab ? OpensKeyboard : OpensSection});
    return all;
}

} // namespace

std::span<const AccessibleText> AccessibleTexts() {
    // Built on the first call; later calls return a span over this same vector.
    static const std::vector<AccessibleText> all = withSectionTabs();
    return all;
}

} // namespace tt::assets

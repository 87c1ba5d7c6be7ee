/*
 * Lists every control that acts on a click, with its tooltip. A fixed table covers the main
 * window's buttons, the notices and the About windows. One entry per booklet tab is appended to
 * it, joining that section's Urdu and English titles. The list is built on the first call to
 * ClickableControls and kept in a static, so the returned span stays valid for the run.
 */
#include "assets/guidance.h"

#include "assets/sections.h"

#include <string>
#include <vector>

namespace tt::assets {

namespace {

// An empty tip marks a control that only acts on a click. The frmAbout entry has no control, so it
// stands for the window itself.
constexpr ControlTip Controls[] = {
    // The main window.
    {WindowId::BookForm, Id(BookFormControl::About), "تعارف\nAbout this program"},
    {WindowId::BookForm, Id(BookFormControl::MinBtn), "چھوٹا کریں\nMinimise"},
    {WindowId::BookForm, Id(BookFormControl::CrossBtn), "بند کریں\nClose the program"},
    {WindowId::BookForm, Id(BookFormControl::Picture5),
     "اپنے نام کے حروف چنیں اور اس کے اعداد دیکھیں\nChoose the letters of your name and see "
     "its value"},
    {WindowId::BookForm, Id(BookFormControl::MovUp),
     "اوپر لے جائیں (دبائے رکھیں)\nScroll up (hold the button down)"},
    {WindowId::BookForm, Id(BookFormControl::MovDown),
     "نیچے لے جائیں (دبائے رکھیں)\nScroll down (hold the button down)"},
    {WindowId::BookForm, Id(BookFormControl::MovLeft),
     "بعد کے حروف دکھائیں\nShow the later letters of your name"},
    {WindowId::BookForm, Id(BookFormControl::MovRight),
     "پہلے کے حروف دکھائیں\nShow the earlier letters of your name"},
    {WindowId::BookForm, Id(BookFormControl::FindBtn),
     "اپنے نام کے اعداد کے مطابق اسمائے حسنیٰ تلاش کریں\nFind the Names of Allah that match "
     "your name's value"},
    // The notices close on a click.
    {WindowId::NoAl, Id(NoAlControl::Picture1), ""},
    {WindowId::NoAl, Id(NoAlControl::Picture2), ""},
    // The About windows.
    {WindowId::Aboutfrm, Id(EmblemControl::Picture1), ""},
    {WindowId::Aboutfrm, Id(EmblemControl::Label1), ""},
    {WindowId::frmAbout, {}, ""},
};

// A section's tab tells its title, in Urdu and then in English.
std::vector<ControlTip> withSectionTabs() {
    // This runs once. For tabs 1 to 4 (KeyboardTab - 1 slots), slot t-1 holds SectionOfTab(t)'s
    // Urdu title, a newline, then its English title. The strings must live in a static because
    // each ControlTip holds only a string_view into them.
    static const std::array<std::string, KeyboardTab - 1> titles = [] {
        std::array<std::string, KeyboardTab - 1> lines;
        for (int t = 1; t < KeyboardTab; ++t) {
            const Section& s = SectionOfTab(t);
            lines[static_cast<std::size_t>(t - 1)] =
                std::string(s.urduTitle) + '\n' + std::string(s.englishTitle);
        }
        return lines;
    }();
    // The fixed table comes first and the four tab entries follow. Tab 5, Picture5, already has
    // its entry in Controls.
    std::vector<ControlTip> all(std::begin(Controls), std::end(Controls));
    for (int t = 1; t < KeyboardTab; ++t)
        all.push_back(
            {WindowId::BookForm, Id(SectionOfTab(t).tab), titles[static_cast<std::size_t>(t - 1)]});
    return all;
}

} // namespace

std::span<const ControlTip> ClickableControls() {
    // The span views this static vector, which is filled on the first call; every later call
    // returns the same elements.
    static const std::vector<ControlTip> all = withSectionTabs();
    return all;
}

} // namespace tt::assets

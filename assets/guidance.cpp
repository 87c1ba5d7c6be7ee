#include "assets/guidance.h"

#include "assets/sections.h"

#include <string>
#include <vector>

namespace tt::assets {

namespace {

constexpr ControlTip Controls[] = {
    // The main window.
    {"BookForm", "About", "تعارف\nAbout this program"},
    {"BookForm", "MinBtn", "چھوٹا کریں\nMinimise"},
    {"BookForm", "CrossBtn", "بند کریں\nClose the program"},
    {"BookForm", "Picture5",
     "اپنے نام کے حروف چنیں اور اس کے اعداد دیکھیں\nChoose the letters of your name and see "
     "its value"},
    {"BookForm", "MovUp", "اوپر لے جائیں (دبائے رکھیں)\nScroll up (hold the button down)"},
    {"BookForm", "MovDown", "نیچے لے جائیں (دبائے رکھیں)\nScroll down (hold the button down)"},
    {"BookForm", "MovLeft", "بعد کے حروف دکھائیں\nShow the later letters of your name"},
    {"BookForm", "MovRight", "پہلے کے حروف دکھائیں\nShow the earlier letters of your name"},
    {"BookForm", "FindBtn",
     "اپنے نام کے اعداد کے مطابق اسمائے حسنیٰ تلاش کریں\nFind the Names of Allah that match "
     "your name's value"},
    // The notices close on a click.
    {"NoAl", "Picture1", ""},
    {"NoAl", "Picture2", ""},
    // The About windows.
    {"Aboutfrm", "Picture1", ""},
    {"Aboutfrm", "Label1", ""},
    {"frmAbout", "", ""},
};

// A section's tab tells its title, in Urdu and then in English.
std::vector<ControlTip> withSectionTabs() {
    static const std::array<std::string, KeyboardTab - 1> titles = [] {
        std::array<std::string, KeyboardTab - 1> lines;
        for (int t = 1; t < KeyboardTab; ++t) {
            const Section& s = SectionOfTab(t);
            lines[static_cast<std::size_t>(t - 1)] =
                std::string(s.urduTitle) + '\n' + std::string(s.englishTitle);
        }
        return lines;
    }();
    std::vector<ControlTip> all(std::begin(Controls), std::end(Controls));
    for (int t = 1; t < KeyboardTab; ++t)
        all.push_back({"BookForm", SectionOfTab(t).tab, titles[static_cast<std::size_t>(t - 1)]});
    return all;
}

} // namespace

std::span<const ControlTip> ClickableControls() {
    static const std::vector<ControlTip> all = withSectionTabs();
    return all;
}

} // namespace tt::assets

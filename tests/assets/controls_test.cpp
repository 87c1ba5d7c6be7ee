// The typed control ids against the designs: every text names a control its
// window lays out, every enumerator is a control of its window, and the
// booklet's table agrees with the tabs the design draws.
#include "assets/accessibility.h"
#include "assets/catalogue.h"
#include "assets/controls.h"
#include "assets/designs.h"
#include "assets/digit_faces.h"
#include "assets/guidance.h"
#include "assets/sections.h"
#include "core/numerology.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using namespace tt::assets;

const WindowDesign& designOf(WindowId window) {
    switch (window) {
    case WindowId::BookForm:
        return BookFormDesign();
    case WindowId::ResultsForm:
        return ResultsFormDesign();
    case WindowId::NoAl:
        return NoAlDesign();
    case WindowId::Logo:
        return LogoDesign();
    case WindowId::Aboutfrm:
        return AboutfrmDesign();
    case WindowId::frmAbout:
        return frmAboutDesign();
    case WindowId::AllPics:
        return AllPicsDesign();
    }
    throw std::logic_error("no such window");
}

const ControlDesign* find(WindowId window, ControlId id, int index) {
    for (const ControlDesign& d : designOf(window).controls) {
        if (d.id == id && d.index == index)
            return &d;
    }
    return nullptr;
}

std::string describe(WindowId window, std::optional<ControlId> control) {
    return std::string(designOf(window).name) + "." +
           (control ? std::string(NameOf(*control)) : std::string("(itself)"));
}

TEST(ControlIds, EveryTipNamesAControlItsWindowLaysOut) {
    for (const ControlTip& tip : ClickableControls()) {
        if (tip.control) {
            EXPECT_NE(find(tip.window, *tip.control, -1), nullptr)
                << describe(tip.window, tip.control);
        }
    }
}

TEST(ControlIds, EveryAccessibleTextNamesAControlItsWindowLaysOut) {
    for (const AccessibleText& text : AccessibleTexts()) {
        if (text.control) {
            EXPECT_NE(find(text.window, *text.control, text.index), nullptr)
                << describe(text.window, text.control) << "(" << text.index << ")";
        }
    }
}

// No label needs a font: each is drawn from the glyphs painted for its size
// and weight, or its text is a picture of the catalogue. A label that found
// neither would stop its window.
TEST(Labels, AreDrawnFromPaintedGlyphsOrAPictureOfTheirText) {
    int labels = 0;
    for (const WindowId window :
         {WindowId::BookForm, WindowId::ResultsForm, WindowId::NoAl, WindowId::Logo,
          WindowId::Aboutfrm, WindowId::frmAbout, WindowId::AllPics}) {
        for (const ControlDesign& d : designOf(window).controls) {
            if (d.kind != ControlKind::Label)
                continue;
            ++labels;
            if (d.picture.empty())
                EXPECT_NE(
                    DigitFaceFor(d.fontPoints > 0 ? d.fontPoints : DefaultLabelPoints, d.bold),
                    nullptr)
                    << describe(window, d.id);
            else
                EXPECT_NE(FindPicture(d.picture), nullptr) << describe(window, d.id);
        }
    }
    // CodeL, IndxL(1) and the address of the splash and of the About box.
    EXPECT_EQ(labels, 4);
}

// Each design uses its own window's ids only, and lays out every one of
// them: an enumerator no design has would be a control that never exists.
struct WindowSet {
    WindowId window;
    ControlSet set;
    int enumerators;
};

class DesignIds : public testing::TestWithParam<WindowSet> {};

TEST_P(DesignIds, AreTheWindowsOwnAndAllLaidOut) {
    const WindowSet& w = GetParam();
    std::set<int> laidOut;
    for (const ControlDesign& d : designOf(w.window).controls) {
        EXPECT_EQ(d.id.set, w.set) << NameOf(d.id);
        if (d.container) {
            EXPECT_EQ(d.container->set, w.set) << NameOf(d.id);
        }
        laidOut.insert(d.id.value);
    }
    for (int value = 0; value < w.enumerators; ++value)
        EXPECT_TRUE(laidOut.count(value)) << NameOf(ControlId{w.set, value});
}

INSTANTIATE_TEST_SUITE_P(Windows, DesignIds,
                         testing::Values(WindowSet{WindowId::BookForm, ControlSet::BookForm,
                                                   static_cast<int>(BookFormControl::Pic) + 1},
                                         WindowSet{WindowId::ResultsForm, ControlSet::ResultsForm,
                                                   static_cast<int>(ResultsFormControl::IndxL) + 1},
                                         WindowSet{WindowId::NoAl, ControlSet::NoAl,
                                                   static_cast<int>(NoAlControl::Picture2) + 1},
                                         WindowSet{WindowId::Logo, ControlSet::Emblem,
                                                   static_cast<int>(EmblemControl::Label1) + 1},
                                         WindowSet{WindowId::Aboutfrm, ControlSet::Emblem,
                                                   static_cast<int>(EmblemControl::Label1) + 1}));

TEST(ControlIds, PrintAsTheDesignNamesThem) {
    const struct {
        ControlId id;
        std::string_view name;
    } cases[] = {{Id(BookFormControl::mTips), "mTips"},    {Id(BookFormControl::Digits), "Digits"},
                 {Id(BookFormControl::Pic), "Pic"},        {Id(ResultsFormControl::BPic), "BPic"},
                 {Id(ResultsFormControl::IndxL), "IndxL"}, {Id(NoAlControl::Picture2), "Picture2"},
                 {Id(EmblemControl::Label1), "Label1"}};
    for (const auto& c : cases)
        EXPECT_EQ(NameOf(c.id), c.name);
    std::ostringstream out;
    out << BookFormControl::FindBtn << ' ' << ResultsFormControl::CodeL;
    EXPECT_EQ(out.str(), "FindBtn CodeL");
}

// Each tab is drawn at start in the normal look its section gives it, and
// both its looks are pictures the painter paints.
TEST(Sections, AgreeWithTheTabsTheDesignDraws) {
    std::set<int> tabs;
    for (const Section& section : Sections) {
        const ControlDesign* tab = find(WindowId::BookForm, Id(section.tab), -1);
        ASSERT_NE(tab, nullptr) << section.tab;
        EXPECT_EQ(tab->picture, PictureId("OptList", section.normal)) << section.tab;
        EXPECT_NE(FindPicture(PictureId("OptList", section.selected)), nullptr) << section.tab;
        EXPECT_NE(section.normal, section.selected) << section.tab;
        EXPECT_FALSE(section.urduTitle.empty()) << section.tab;
        EXPECT_FALSE(section.englishTitle.empty()) << section.tab;
        tabs.insert(static_cast<int>(section.tab));
    }
    EXPECT_EQ(tabs.size(), Sections.size());
    EXPECT_EQ(SectionOfTab(KeyboardTab).pages, 0);
}

// The sections' pages follow one another through the booklet, each page once.
TEST(Sections, ShareNoPage) {
    int next = 1;
    for (int t = 1; t < KeyboardTab; ++t) {
        EXPECT_EQ(SectionOfTab(t).firstPage, next) << t;
        next = SectionOfTab(t).firstPage + SectionOfTab(t).pages;
    }
}

// A key has a tip exactly where it also stands for an Urdu letter, and the
// painter paints that tip.
TEST(KeyTips, AreTheKeysThatStandForAnUrduLetter) {
    std::set<int> designed;
    for (const ControlDesign& d : BookFormDesign().controls) {
        if (d.id == Id(BookFormControl::mTips))
            designed.insert(d.index);
    }
    std::set<int> urdu;
    for (const tt::Letter& letter : tt::Letters()) {
        if (!letter.urdu.empty())
            urdu.insert(letter.keyIndex);
    }
    EXPECT_EQ(designed, urdu);
    for (int k : urdu)
        EXPECT_NE(FindPicture(PictureId("mTips", k)), nullptr) << k;
}

} // namespace

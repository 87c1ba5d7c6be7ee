// Every window and every control the program names, as typed ids: the
// designs, the tooltips, the screen reader's texts and the forms all say
// BookFormControl::Digits rather than the string "Digits", so a control
// misspelt or missing is a compile error, or ends the program at once with
// its name, rather than a control skipped without a word. The enumerators
// keep the names the windows were designed with; NameOf prints them.
#pragma once

#include <iosfwd>
#include <string_view>
#include <type_traits>

namespace tt::assets {

enum class WindowId { BookForm, ResultsForm, NoAl, Logo, Aboutfrm, frmAbout, AllPics };

// Which enum a control id belongs to: one for each window, but the splash (Logo) and
// the About box (Aboutfrm) share one, as their designs lay out the same three.
enum class ControlSet { BookForm, ResultsForm, NoAl, Emblem };

// The main window, topmost first among siblings as the design lists them.
#define TT_BOOKFORM_CONTROLS(X)                                                                    \
    X(mTips)                                                                                       \
    X(MinBtn)                                                                                      \
    X(picFind)                                                                                     \
    X(About)                                                                                       \
    X(Picture5)                                                                                    \
    X(Picture4)                                                                                    \
    X(Picture3)                                                                                    \
    X(Picture2)                                                                                    \
    X(CrossBtn)                                                                                    \
    X(MovUp)                                                                                       \
    X(MovDown)                                                                                     \
    X(Picture1)                                                                                    \
    X(Pictures)                                                                                    \
    X(FindBtnP)                                                                                    \
    X(FindBtn)                                                                                     \
    X(Digits)                                                                                      \
    X(picName)                                                                                     \
    X(AapKaNaam)                                                                                   \
    X(MovLeft)                                                                                     \
    X(MovRight)                                                                                    \
    X(nDigits)                                                                                     \
    X(Pic)
#define TT_RESULTSFORM_CONTROLS(X) X(BPic) X(Hpic) X(NamePic1) X(NamePic) X(CodeL) X(IndxL)
#define TT_NOAL_CONTROLS(X) X(Picture1) X(Picture2)
#define TT_EMBLEM_CONTROLS(X) X(Picture1) X(AllahImg) X(Label1)

#define TT_ENUMERATOR(name) name,
enum class BookFormControl { TT_BOOKFORM_CONTROLS(TT_ENUMERATOR) };
enum class ResultsFormControl { TT_RESULTSFORM_CONTROLS(TT_ENUMERATOR) };
enum class NoAlControl { TT_NOAL_CONTROLS(TT_ENUMERATOR) };
enum class EmblemControl { TT_EMBLEM_CONTROLS(TT_ENUMERATOR) };
#undef TT_ENUMERATOR

// A control of any window: its set and its enumerator.
struct ControlId {
    ControlSet set;
    int value;
    // Written out: the header <compare> is beyond what moc, which reads
    // the platform's headers, can parse.
    friend constexpr bool operator==(const ControlId&, const ControlId&) = default;
    friend constexpr bool operator<(const ControlId& a, const ControlId& b) {
        return a.set != b.set ? a.set < b.set : a.value < b.value;
    }
};

constexpr ControlId Id(BookFormControl c) {
    return {ControlSet::BookForm, static_cast<int>(c)};
}
constexpr ControlId Id(ResultsFormControl c) {
    return {ControlSet::ResultsForm, static_cast<int>(c)};
}
constexpr ControlId Id(NoAlControl c) {
    return {ControlSet::NoAl, static_cast<int>(c)};
}
constexpr ControlId Id(EmblemControl c) {
    return {ControlSet::Emblem, static_cast<int>(c)};
}

// One of the enums above.
template <class E> inline constexpr bool IsControlEnum = false;
template <> inline constexpr bool IsControlEnum<BookFormControl> = true;
template <> inline constexpr bool IsControlEnum<ResultsFormControl> = true;
template <> inline constexpr bool IsControlEnum<NoAlControl> = true;
template <> inline constexpr bool IsControlEnum<EmblemControl> = true;

// The control's name as the design gives it: "Digits".
std::string_view NameOf(ControlId id);
template <class E, std::enable_if_t<IsControlEnum<E>, int> = 0> std::string_view NameOf(E c) {
    return NameOf(Id(c));
}

// Printed by the design's name, as messages and test reports show it.
std::ostream& operator<<(std::ostream& out, BookFormControl c);
std::ostream& operator<<(std::ostream& out, ResultsFormControl c);
std::ostream& operator<<(std::ostream& out, NoAlControl c);
std::ostream& operator<<(std::ostream& out, EmblemControl c);

} // namespace tt::assets

/*
 * Turns a ControlId back into the name its enumerator was designed with. The name arrays are built
 * from the same X-macro lists that declare the enums, so each array stays in enumerator order. The
 * stream operators print a control by that name.
 */
#include "assets/controls.h"

#include <array>
#include <ostream>
#include <span>

namespace tt::assets {

namespace {

// Each name becomes a string literal followed by a comma, so array slot i holds the name of the
// enumerator whose value is i.
#define TT_NAME(name) #name,
constexpr std::string_view BookFormNames[] = {TT_BOOKFORM_CONTROLS(TT_NAME)};
constexpr std::string_view ResultsFormNames[] = {TT_RESULTSFORM_CONTROLS(TT_NAME)};
constexpr std::string_view NoAlNames[] = {TT_NOAL_CONTROLS(TT_NAME)};
constexpr std::string_view EmblemNames[] = {TT_EMBLEM_CONTROLS(TT_NAME)};
#undef TT_NAME

std::span<const std::string_view> namesOf(ControlSet set) {
    switch (set) {
    case ControlSet::BookForm:
        return BookFormNames;
    case ControlSet::ResultsForm:
        return ResultsFormNames;
    case ControlSet::NoAl:
        return NoAlNames;
    case ControlSet::Emblem:
        return EmblemNames;
    }
    // Reached only for a set outside the enum; the empty span makes NameOf answer "?".
    return {};
}

} // namespace

std::string_view NameOf(ControlId id) {
    const std::span<const std::string_view> names = namesOf(id.set);
    // A negative value wraps to a huge size_t and fails the bound check, giving "?".
    // BookFormControl::Digits has value 15 and reads BookFormNames[15], "Digits".
    const auto i = static_cast<std::size_t>(id.value);
    return i < names.size() ? names[i] : std::string_view("?");
}

std::ostream& operator<<(std::ostream& out, BookFormControl c) {
    return out << NameOf(c);
}
std::ostream& operator<<(std::ostream& out, ResultsFormControl c) {
    return out << NameOf(c);
}
std::ostream& operator<<(std::ostream& out, NoAlControl c) {
    return out << NameOf(c);
}
std::ostream& operator<<(std::ostream& out, EmblemControl c) {
    return out << NameOf(c);
}

} // namespace tt::assets

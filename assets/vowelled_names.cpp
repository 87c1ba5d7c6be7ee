/*
 * Returns Name n's vowelled UTF-8 spelling from a table filled by an included list, indexed n - 1;
 * numbers outside 1..NameTotal give an empty view.
 */
#include "assets/vowelled_names.h"

#include "core/numerology.h"

#include <array>

namespace tt::assets {

namespace {

constexpr std::array<std::string_view, NameTotal> Vowelled{{
#include "assets/names_vowelled.inc"
}};

} // namespace

std::string_view VowelledName(int n) {
    return n >= 1 && n <= NameTotal ? Vowelled[static_cast<std::size_t>(n - 1)]
                                    : std::string_view{};
}

} // namespace tt::assets

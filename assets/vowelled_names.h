// Each Name of Allah as its picture writes it, vowelled, for the text the
// results window copies: the same spelling the painter draws.
#pragma once

#include <string_view>

namespace tt::assets {

// Name number n (1..146), UTF-8; empty for any other number.
std::string_view VowelledName(int n);

} // namespace tt::assets

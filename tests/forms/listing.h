// A search's result written by hand: the entries as MatchList keeps them,
// each padded with blanks, for rows the search itself would never give.
#pragma once

#include "core/numerology.h"

#include <algorithm>
#include <string_view>
#include <vector>

inline tt::NameSearch Listing(const std::vector<std::string_view>& entries) {
    tt::NameSearch search;
    int i = 0;
    for (std::string_view text : entries) {
        tt::MatchEntry& e = search.MatchList[++i];
        e.fill(' ');
        std::copy_n(text.begin(), std::min<std::size_t>(text.size(), e.size()), e.begin());
    }
    search.MatchCount = static_cast<std::int16_t>(i);
    return search;
}

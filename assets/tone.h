// The one sound the program makes: the short high tone of a search that
// finds no Name. The sound device's sample rate is chosen to carry it.
#pragma once

namespace tt::assets {

inline constexpr int NoMatchHertz = 22050;
inline constexpr int NoMatchMilliseconds = 5;

} // namespace tt::assets

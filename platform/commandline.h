// The program's command line: it takes no arguments besides --help and
// --version, which answer on standard output without opening a window.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace tt::platform {

// The arguments after the program's name. Returns -1 when the program is to
// start; otherwise it has answered (or refused an argument on err) and the
// process ends with the returned status: 0 for --help and --version, 1 when
// their answer could not be written, 2 for anything else. A refused argument
// is repeated shortened, with what is not UTF-8 escaped.
int answerCommandLine(std::span<const char* const> arguments, std::ostream& out, std::ostream& err);

} // namespace tt::platform

#include "platform/commandline.h"

#ifndef TT_VERSION
#error "TT_VERSION is the program's version"
#endif

namespace tt::platform {

namespace {

constexpr std::string_view Help =
    "Usage: torvane-tallimar [--help | --version]\n"
    "Find the Names of Allah whose Abjad value equals the value of your name.\n"
    "\n"
    "Compose the name on the letter keyboard of the main window, or type it on an\n"
    "Arabic or Urdu keyboard, and press Return. Right-click the Names to copy,\n"
    "save or print them. The program takes no other arguments and keeps no\n"
    "settings; see torvane-tallimar(1).\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

} // namespace

int answerCommandLine(std::span<const char* const> arguments, std::ostream& out,
                      std::ostream& err) {
    for (const char* argument : arguments) {
        const std::string_view given = argument ? argument : "";
        if (given != "--help" && given != "--version") {
            err << "torvane-tallimar: unknown argument '" << given << "' (try --help)\n";
            return 2;
        }
    }
    if (arguments.empty())
        return -1;
    if (arguments.size() > 1) {
        err << "torvane-tallimar: give --help or --version alone\n";
        return 2;
    }
    if (std::string_view(arguments.front()) == "--help")
        out << Help;
    else
        out << "torvane-tallimar " TT_VERSION "\n";
    return 0;
}

} // namespace tt::platform

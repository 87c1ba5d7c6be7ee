#include "platform/commandline.h"

#ifndef TT_VERSION
#error "TT_VERSION is the program's version"
#endif

#include <cerrno>
#include <string>
#include <system_error>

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

// Characters of a refused argument repeated back: enough to recognise it,
// without filling the terminal with a pasted text.
constexpr std::size_t ShownCharacters = 60;

// The length of the well-formed UTF-8 character that starts text; 0 where
// its bytes are not one (a stray byte, an overlong form, a surrogate).
std::size_t utf8Character(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length)
        return 0;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3F);
    }
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// An argument as the refusal repeats it: its first characters, then "...";
// bytes that are not UTF-8, control characters and the backslash written
// as escapes, so the terminal shows what was given and nothing else.
std::string shownArgument(std::string_view given) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string shown;
    std::size_t at = 0;
    for (std::size_t count = 0; at < given.size() && count < ShownCharacters; ++count) {
        const std::size_t length = utf8Character(given.substr(at));
        const auto byte = static_cast<unsigned char>(given[at]);
        if (length == 0 || byte < 0x20 || byte == 0x7F || byte == '\\') {
            shown += byte == '\\' ? std::string("\\\\")
                                  : std::string{'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]};
            ++at;
        } else {
            shown.append(given.substr(at, length));
            at += length;
        }
    }
    if (at < given.size())
        shown += "...";
    return shown;
}

// The answer reaches its reader or the status says it did not.
int written(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out)
        return 0;
    err << "torvane-tallimar: the answer could not be written: "
        << std::generic_category().message(errno) << "\n";
    return 1;
}

} // namespace

int answerCommandLine(std::span<const char* const> arguments, std::ostream& out,
                      std::ostream& err) {
    for (const char* argument : arguments) {
        const std::string_view given = argument ? argument : "";
        if (given != "--help" && given != "--version") {
            err << "torvane-tallimar: unknown argument '" << shownArgument(given)
                << "' (try --help)\n";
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
    return written(out, err);
}

} // namespace tt::platform

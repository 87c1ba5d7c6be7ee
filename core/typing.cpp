#include "core/typing.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tt {

namespace {

// Key indices, in Abjad order.
// clang-format off
enum Key : std::uint8_t {
    Alif, Ba, Jim, Dal, Ha, Waw, Zay, Hha, Tta, Ya, Kaf, Lam, Mim, Nun,
    Sin, Ayn, Fa, Sad, Qaf, Ra, Shin, Ta, Tha, Kha, Dhal, Dad, Zza, Ghayn
};
// clang-format on

// Each letter is counted as it is written:
// - the Arabic and the Urdu form of a letter are one key (ك ک, ي ی ى ے, ه ہ ھ);
// - the seven Urdu letters that the keys' tips name go to those keys:
//   پ ب, چ ج, ڈ د, ژ ز, گ ک, ڑ ر, ٹ ت;
// - the seats of hamza count as the letter that carries it: آ أ إ ٱ alif,
//   ؤ waw; the tooth of ئ is no letter and adds nothing, as the Names table
//   counts دائم 45 and قائم 141; noon ghunna ں is nun; the round ta ة ۃ is
//   written as ha;
// - the lone hamza ء counts as alif, 1, as Abjad reckoning commonly takes it.
// One line per key.
// clang-format off
constexpr TypedLetter Table[] = {
    {U'\u0627', Alif}, {U'\u0622', Alif}, {U'\u0623', Alif}, {U'\u0625', Alif}, {U'\u0671', Alif}, {U'\u0621', Alif},
    {U'\u0628', Ba},   {U'\u067E', Ba},
    {U'\u062C', Jim},  {U'\u0686', Jim},
    {U'\u062F', Dal},  {U'\u0688', Dal},
    {U'\u0647', Ha},   {U'\u06C1', Ha},   {U'\u06BE', Ha},   {U'\u0629', Ha},   {U'\u06C3', Ha},
    {U'\u0648', Waw},  {U'\u0624', Waw},
    {U'\u0632', Zay},  {U'\u0698', Zay},
    {U'\u062D', Hha},
    {U'\u0637', Tta},
    {U'\u064A', Ya},   {U'\u06CC', Ya},   {U'\u0649', Ya},   {U'\u06D2', Ya},
    {U'\u0643', Kaf},  {U'\u06A9', Kaf},  {U'\u06AF', Kaf},
    {U'\u0644', Lam},
    {U'\u0645', Mim},
    {U'\u0646', Nun},  {U'\u06BA', Nun},
    {U'\u0633', Sin},
    {U'\u0639', Ayn},
    {U'\u0641', Fa},
    {U'\u0635', Sad},
    {U'\u0642', Qaf},
    {U'\u0631', Ra},   {U'\u0691', Ra},
    {U'\u0634', Shin},
    {U'\u062A', Ta},   {U'\u0679', Ta},
    {U'\u062B', Tha},
    {U'\u062E', Kha},
    {U'\u0630', Dhal},
    {U'\u0636', Dad},
    {U'\u0638', Zza},
    {U'\u063A', Ghayn},
};
// clang-format on

// Every letter lies in the Arabic block, so a character's key is one look-up
// in a table of the block, made from the table above when the program is built.
constexpr char32_t BlockStart = 0x0600;
constexpr char32_t BlockEnd = 0x0700;
constexpr auto KeysOfBlock = [] {
    std::array<std::int16_t, BlockEnd - BlockStart> keys{};
    keys.fill(NoLetter);
    for (const TypedLetter& t : Table)
        keys[t.character - BlockStart] = static_cast<std::int16_t>(t.keyIndex);
    return keys;
}();
static_assert(std::all_of(std::begin(Table), std::end(Table), [](const TypedLetter& t) {
    return t.character >= BlockStart && t.character < BlockEnd;
}));

} // namespace

std::span<const TypedLetter> TypedLetters() {
    return Table;
}

std::int16_t KeyOfCharacter(char32_t c) {
    return c >= BlockStart && c < BlockEnd ? KeysOfBlock[c - BlockStart] : NoLetter;
}

std::vector<int> KeysOfText(std::u32string_view text) {
    std::vector<int> keys;
    for (char32_t c : text) {
        if (const std::int16_t k = KeyOfCharacter(c); k != NoLetter)
            keys.push_back(k);
    }
    return keys;
}

} // namespace tt

#include "forms/TextLetters.h"

#include "core/typing.h"

#include <QChar>
#include <QList>
#include <QString>
#include <unordered_map>

namespace tt::forms {

namespace {

// The honorifics ﷺ and ﷻ follow a name of the Prophet or of Allah; they are
// not part of the user's name, though their compatibility forms spell out
// whole phrases.
bool isHonorific(char32_t c) {
    return c == 0xFDFA || c == 0xFDFB;
}

// The letters that a compatibility form shows: the presentation forms of a
// pasted PDF, a lam-alif ligature, ﷲ. Found once per character and kept:
// there are only a few hundred such forms with Arabic letters in them.
const std::vector<int>& lettersOfForm(char32_t c) {
    static std::unordered_map<char32_t, std::vector<int>> known;
    const auto [it, added] = known.try_emplace(c);
    if (added) {
        const QString shown = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KC);
        for (const char32_t part : shown.toUcs4())
            if (const std::int16_t k = KeyOfCharacter(part); k != NoLetter)
                it->second.push_back(k);
    }
    return it->second;
}

} // namespace

TextLetters::TextLetters(int room) : room_(room) {}

bool TextLetters::read(QStringView piece) {
    for (const QChar ch : piece) {
        if (full())
            return false;
        const char16_t unit = ch.unicode();
        if (highSurrogate_ && QChar::isLowSurrogate(unit))
            readCharacter(QChar::surrogateToUcs4(highSurrogate_, unit));
        else if (!QChar::isHighSurrogate(unit))
            readCharacter(unit);
        highSurrogate_ = QChar::isHighSurrogate(unit) ? unit : 0;
    }
    return !full();
}

// Most characters are a letter or nothing at once; only a compatibility
// form is taken apart, and only that one character.
void TextLetters::readCharacter(char32_t c) {
    if (const std::int16_t k = KeyOfCharacter(c); k != NoLetter) {
        keys_.push_back(k);
        return;
    }
    if (c < 0x00A0 || isHonorific(c))
        return;
    const QChar::Decomposition form = QChar::decompositionTag(c);
    if (form == QChar::NoDecomposition || form == QChar::Canonical)
        return;
    for (int k : lettersOfForm(c)) {
        if (full())
            return;
        keys_.push_back(k);
    }
}

} // namespace tt::forms

// The letters of a text that a name comes in: typed, sent by an input method
// or pasted. A text may come in pieces and may be of any length, so it is
// read only as far as its letters fit in the name.
#pragma once

#include <QStringView>
#include <vector>

namespace tt::forms {

class TextLetters {
public:
    // Takes at most `room` letters.
    explicit TextLetters(int room);

    // Reads the next piece of the text; false once no further letter fits.
    bool read(QStringView piece);
    bool full() const { return static_cast<int>(keys_.size()) >= room_; }
    // The keys of the letters read, in reading order.
    const std::vector<int>& keys() const { return keys_; }

private:
    void readCharacter(char32_t c);

    int room_;
    std::vector<int> keys_;
    char16_t highSurrogate_ = 0; // the first half of a character split between pieces
};

} // namespace tt::forms

#include "print_outlines.h"

#include "assets/letter_forms.h"
#include "assets/name_meanings.h"
#include "assets/outline_codec.h"
#include "common.h"
#include "core/numerology.h"
#include "name_lettering.h"
#include "shaping.h"

#include <map>
#include <string>
#include <vector>

namespace tt::painter {

namespace {

using assets::LetterForm;
using assets::SetLetter;

void writePath(const QPainterPath& path, std::string& out) {
    std::vector<assets::OutlinePoint> points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        points.push_back({static_cast<std::uint8_t>(e.type), e.x, e.y});
    }
    assets::EncodeOutline(points, out);
}

void writeSetLetter(const SetLetter& letter, std::string& out) {
    const SetText set = setInNameFace(QString::fromStdString(assets::FormText(letter)));
    writePath(set.letters, out);
    writePath(set.marks, out);
    assets::EncodeMeasure(set.pen, out);
    assets::EncodeMeasure(set.advance, out);
}

// The word of the text a glyph belongs to: the spaces before its characters.
std::size_t wordOf(const QString& text, qsizetype cluster) {
    return static_cast<std::size_t>(text.left(cluster).count(QLatin1Char(' ')));
}

// Each Name's meaning in Urdu, in the face of the program's Urdu captions,
// shaped as one line and kept word by word, so a narrow column can wrap it
// and each line keeps the spacing the shaper gave it. Nastaliq's outlines
// are rich, so each glyph is kept once and each word as its glyphs' places:
// a fifth of the bytes of every line's outline.
void writeUrduMeanings(std::string& out) {
    const Shaper shaper(font(Face::Nastaliq, assets::UrduMeaningSize), "ur");
    std::map<std::string, std::size_t> kept; // a glyph's outline from its first point
    std::vector<std::string> glyphs;
    std::string lines;
    for (int n = 1; n <= NameTotal; ++n) {
        const std::string_view urdu = assets::MeaningOf(n).urdu;
        const QString text = QString::fromUtf8(urdu.data(), static_cast<qsizetype>(urdu.size()));
        const ShapedText shaped = shaper.shape(text);
        std::vector<std::vector<std::pair<std::size_t, QPointF>>> words(wordOf(text, text.size()) +
                                                                        1);
        for (const ShapedGlyph& g : shaped.glyphs) {
            if (g.ink.isEmpty())
                continue;
            const QPointF origin = g.ink.elementAt(0);
            std::string bytes;
            writePath(g.ink.translated(-origin), bytes);
            const auto [at, added] = kept.try_emplace(bytes, glyphs.size());
            if (added)
                glyphs.push_back(bytes);
            words[wordOf(text, g.cluster)].emplace_back(at->second, origin);
        }
        assets::EncodeMeasure(static_cast<double>(words.size()), lines);
        for (const auto& placed : words) {
            assets::EncodeMeasure(static_cast<double>(placed.size()), lines);
            for (const auto& [glyph, origin] : placed) {
                assets::EncodeMeasure(static_cast<double>(glyph), lines);
                assets::EncodeMeasure(origin.x(), lines);
                assets::EncodeMeasure(origin.y(), lines);
            }
        }
    }
    assets::EncodeMeasure(static_cast<double>(glyphs.size()), out);
    for (const std::string& glyph : glyphs)
        out += glyph;
    out += lines;
}

} // namespace

QByteArray printOutlines(const std::function<QSize(int)>& sizeOf) {
    std::string out;
    assets::EncodeMeasure(assets::PrintOutlinesFormat, out);
    for (int n = 1; n <= NameTotal; ++n) {
        const QSize size = sizeOf(n);
        const NameLettering lettering = letterName(nameFaces()[0], n, size);
        if (lettering.letters.isEmpty())
            return {};
        assets::EncodeMeasure(size.width(), out);
        assets::EncodeMeasure(size.height(), out);
        writePath(lettering.letters, out);
        writePath(lettering.marks, out);
        assets::EncodeMeasure(lettering.pen, out);
    }
    constexpr int Lam = 11;
    for (int k = 0; k < LetterTotal; ++k)
        for (int f = 0; f < assets::LetterFormCount; ++f)
            writeSetLetter({k, static_cast<LetterForm>(f), false}, out);
    writeSetLetter({Lam, LetterForm::Isolated, true}, out);
    writeSetLetter({Lam, LetterForm::Final, true}, out);
    writeUrduMeanings(out);
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

} // namespace tt::painter

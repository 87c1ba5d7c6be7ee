#include "platform/printoutlines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tt::platform::UrduWords;
using tt::platform::WrappedLine;
using tt::platform::wrapWords;

// Words as boxes, given by their ink's left and right edges in the shaped
// line: read right to left, the first is rightmost. A word without ink
// (spaces the shaper kept) is written with left == right.
UrduWords boxes(std::initializer_list<std::pair<qreal, qreal>> edges) {
    UrduWords line;
    for (const auto& [left, right] : edges) {
        QPainterPath word;
        if (right > left)
            word.addRect(QRectF(left, -10, right - left, 14));
        line.words.push_back(word);
        line.bounds |= word.boundingRect();
    }
    return line;
}

struct WrapCase {
    const char* name;
    UrduWords line;
    qreal width;
    std::vector<std::pair<std::size_t, std::size_t>> lines; // [first, end)
};

class WrappingWords : public testing::TestWithParam<WrapCase> {};

TEST_P(WrappingWords, FillsEachLineAsFarAsTheRoomAllows) {
    const WrapCase& c = GetParam();
    const std::vector<WrappedLine> lines = wrapWords(c.line, c.width);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i);
        EXPECT_EQ(lines[i].first, c.lines[i].first);
        EXPECT_EQ(lines[i].end, c.lines[i].second);
        // The edges are those of the line's own words.
        qreal right = -1e9, left = 1e9;
        for (std::size_t w = lines[i].first; w < lines[i].end; ++w) {
            const QRectF ink = c.line.words[w].boundingRect();
            if (ink.isEmpty())
                continue;
            right = std::max(right, ink.right());
            left = std::min(left, ink.left());
        }
        EXPECT_DOUBLE_EQ(lines[i].right, right);
        EXPECT_DOUBLE_EQ(lines[i].left, left);
    }
}

// Three words of 30 with gaps of 5: 100 wide in all.
const WrapCase WrapCases[] = {
    {"AllOnOneLine", boxes({{70, 100}, {35, 65}, {0, 30}}), 100, {{0, 3}}},
    {"TwoThenOne", boxes({{70, 100}, {35, 65}, {0, 30}}), 99, {{0, 2}, {2, 3}}},
    {"OneALine", boxes({{70, 100}, {35, 65}, {0, 30}}), 64, {{0, 1}, {1, 2}, {2, 3}}},
    {"AWordWiderThanTheRoomStandsAlone", boxes({{70, 100}, {0, 65}}), 40, {{0, 1}, {1, 2}}},
    // Nastaliq's words overlap: a descending tail reaches under the next.
    {"OverlappingWordsAreMeasuredByTheirInk", boxes({{50, 100}, {10, 60}}), 90, {{0, 2}}},
    {"WordsWithoutInkStartNoLine", boxes({{70, 100}, {65, 65}, {35, 65}}), 100, {{0, 3}}},
    {"NoWords", boxes({}), 100, {}},
};

INSTANTIATE_TEST_SUITE_P(Lines, WrappingWords, testing::ValuesIn(WrapCases),
                         [](const testing::TestParamInfo<WrapCase>& c) {
                             return std::string(c.param.name);
                         });

} // namespace

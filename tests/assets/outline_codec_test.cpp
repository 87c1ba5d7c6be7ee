// The outlines handed from the painter to the program: what is written is
// read back on the grid, and bytes that hold no whole path are refused.
#include "assets/outline_codec.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using tt::assets::OutlinePoint;

TEST(OutlineCodec, APathComesBackOnItsGrid) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> place(-400, 400);
    std::vector<OutlinePoint> points;
    for (int i = 0; i < 500; ++i)
        points.push_back({static_cast<std::uint8_t>(i % 4), place(rng), place(rng)});
    std::string bytes;
    tt::assets::EncodeOutline(points, bytes);
    tt::assets::EncodeOutline({}, bytes);

    std::string_view rest = bytes;
    std::vector<OutlinePoint> read;
    ASSERT_TRUE(tt::assets::DecodeOutline(rest, read));
    ASSERT_EQ(read.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(read[i].kind, points[i].kind);
        EXPECT_EQ(read[i].x, tt::assets::OutlineGrid(points[i].x)) << i;
        EXPECT_EQ(read[i].y, tt::assets::OutlineGrid(points[i].y)) << i;
        EXPECT_NEAR(read[i].x, points[i].x, 1.0 / 64);
    }
    // The empty path after it, and nothing more.
    ASSERT_TRUE(tt::assets::DecodeOutline(rest, read));
    EXPECT_TRUE(read.empty());
    EXPECT_TRUE(rest.empty());
}

TEST(OutlineCodec, AMeasureComesBackOnItsGrid) {
    for (double v : {0.0, 1.0, -3.25, 0.6, 1234.567}) {
        std::string bytes;
        tt::assets::EncodeMeasure(v, bytes);
        std::string_view rest = bytes;
        double read = 99;
        ASSERT_TRUE(tt::assets::DecodeMeasure(rest, read));
        EXPECT_EQ(read, tt::assets::OutlineGrid(v));
        EXPECT_TRUE(rest.empty());
    }
}

// Cut short anywhere, or with a kind Qt has no element for, the bytes are
// refused and left as they were.
TEST(OutlineCodec, RefusesBytesThatHoldNoWholePath) {
    const std::vector<OutlinePoint> points{{0, 1, 2}, {1, 30, -4}, {2, 5, 6}, {3, 7, 8}, {3, 9, 9}};
    std::string bytes;
    tt::assets::EncodeOutline(points, bytes);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::string_view part(bytes.data(), cut);
        std::vector<OutlinePoint> read;
        EXPECT_FALSE(tt::assets::DecodeOutline(part, read)) << "cut at " << cut;
        EXPECT_EQ(part.size(), cut);
    }
    std::string wrongKind = bytes;
    wrongKind[1] = 9; // the first point's kind
    std::string_view rest = wrongKind;
    std::vector<OutlinePoint> read;
    EXPECT_FALSE(tt::assets::DecodeOutline(rest, read));
    // A count far beyond what the bytes could hold.
    std::string huge;
    tt::assets::EncodeMeasure(1e9, huge);
    rest = huge;
    EXPECT_FALSE(tt::assets::DecodeOutline(rest, read));
}

} // namespace

// The pictures as the program carries them: read back from the compiled
// resources and checked against the catalogue and against what the windows
// rely on.
#include "assets/catalogue.h"
#include "core/numerology.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using tt::assets::Catalogue;
using tt::assets::FindPicture;
using tt::assets::PictureId;
using tt::assets::ResourcePath;

// Turns an id into its resource path and loads it. For example "AniL/14" becomes
// ":/pics/AniL/14.png", as checked further down. A missing resource gives a null image, which the
// callers assert against or compare.
QImage load(std::string_view id) {
    return QImage(QString::fromStdString(ResourcePath(id)));
}

// Appends PictureId(list, n) for every n from first to last, both ends included. For example
// ("Digits", 0, 27) adds 28 ids; first greater than last adds nothing.
void addList(std::vector<std::string>& ids, std::string_view list, int first, int last) {
    for (int n = first; n <= last; ++n) {
        ids.push_back(PictureId(list, n));
    }
}

// Every picture some window takes by id.
std::vector<std::string> idsTheWindowsUse() {
    // The single pictures are written out by name, and the numbered ones are appended below. This
    // includes both NoAl notices, which are listed by hand rather than through addList.
    std::vector<std::string> ids = {
        "BookForm",    "Icon",      "MovLeft",      "MovRight",         "MovUp",       "MovDown",
        "AapKaNaam",   "FindBtn",   "FindBtnP",     "picFind",          "Pictures",    "Logo",
        "Aboutfrm",    "AllahImg",  "frmAbout",     "frmAboutIcon",     "NoAl/1",      "NoAl/2",
        "ResultsForm", "PasteHint", "FirstUseHint", "LiveValueCaption", "PasteNoText", "WebAddress",
        "ValueDigits", "RowDigits"};
    // Three raised/pressed pairs of window buttons (1 and 2, 3 and 4, 5 and 6), as the button test
    // pairs them.
    addList(ids, "CrossL", 1, 6);
    // Five tabs, each with a normal and a highlighted look, so tab t is pictures 2t-1 and 2t.
    addList(ids, "OptList", 1, 10);
    // One picture per key, numbered from 0, so 28 keys.
    addList(ids, "Digits", 0, 27);
    // A tip for each key that also stands for an Urdu letter.
    for (const tt::Letter& letter : tt::Letters()) {
        // Letters with an empty urdu field get no tip. That is why the tips' numbers have gaps,
        // for example no mTips/4.
        if (!letter.urdu.empty())
            ids.push_back(PictureId("mTips", letter.keyIndex));
    }
    // The 27 emblem frames, 146 name pictures and 10 booklet pages; their counts are checked again
    // by the tests below.
    addList(ids, "AniL", 1, 27);
    addList(ids, "AllPic", 1, 146);
    addList(ids, "Pics", 1, 10);
    return ids;
}

// Copies the entry's id into a std::string so it can key the map below.
std::string idOf(const tt::assets::CatalogueEntry& listed) {
    return std::string(listed.id);
}

// Checks both ways: every wanted id is listed exactly once, and nothing is listed that no window
// wants.
TEST(Catalogue, HoldsEveryPictureTheWindowsUseOnceAndNothingElse) {
    const std::vector<std::string> wanted = idsTheWindowsUse();
    std::map<std::string, int> seen;
    for (const auto& listed : Catalogue()) {
        // Counting, rather than collecting into a set, lets a duplicate entry show as a count of
        // 2.
        ++seen[idOf(listed)];
    }
    for (const std::string& id : wanted) {
        // For an id not in the catalogue, operator[] inserts and reads 0, so it fails here. The
        // inserted key is also in wantedSet, so the later loop does not report it a second time.
        EXPECT_EQ(seen[id], 1) << id;
    }
    // A set is built from the wanted list so the loop below can look up each catalogue id.
    const std::set<std::string> wantedSet(wanted.begin(), wanted.end());
    for (const auto& [id, count] : seen) {
        EXPECT_TRUE(wantedSet.count(id)) << "unexpected picture " << id;
    }
}

// FindPicture returns a pointer to the entry, or nullptr when the id is not listed.
TEST(Catalogue, FindsByIdAndNamesResourcePaths) {
    const auto* listed = FindPicture("mTips/19");
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->id, "mTips/19");
    // Keys without a second Urdu letter have no tip.
    EXPECT_EQ(FindPicture("mTips/4"), nullptr);
    // 147 is one past the last name picture.
    EXPECT_EQ(FindPicture("AllPic/147"), nullptr);
    EXPECT_EQ(FindPicture(""), nullptr);
    EXPECT_EQ(PictureId("AniL", 14), "AniL/14");
    EXPECT_EQ(ResourcePath("AniL/14"), ":/pics/AniL/14.png");
}

struct DesignSize {
    const char* id;
    int width;
    int height;
};

// The Name pictures are sized by their lettering instead (name tests).
TEST(Catalogue, SizesAreThoseOfTheWindowDesigns) {
    // Sizes taken from the window designs. Keys differ by a few pixels (48 or 51 wide, 51 or 52
    // high), so several are sampled.
    const DesignSize sizes[] = {
        {"BookForm", 529, 517},
        {"Icon", 48, 48},
        {"CrossL/4", 15, 15},
        {"OptList/9", 182, 56},
        {"Digits/0", 48, 51},
        {"Digits/6", 51, 51},
        {"Digits/7", 48, 52},
        {"Digits/14", 48, 52},
        {"Digits/21", 48, 52},
        {"Digits/27", 51, 52},
        {"mTips/21", 75, 36},
        {"MovLeft", 7, 43},
        {"MovUp", 75, 12},
        {"MovDown", 87, 10},
        {"AapKaNaam", 85, 38},
        {"FindBtnP", 128, 39},
        {"picFind", 316, 409},
        {"Pictures", 305, 393},
        {"Logo", 336, 266},
        {"AllahImg", 51, 50},
        {"AniL/27", 51, 50},
        {"frmAbout", 458, 250},
        {"frmAboutIcon", 32, 32},
        {"NoAl/2", 364, 119},
        {"ResultsForm", 407, 589},
        {"Pics/7", 305, 251},
        {"Pics/8", 305, 1467},
        {"Pics/10", 305, 984},
        {"PasteHint", 209, 51},
        {"PasteNoText", 209, 51},
        // As large as the address label Label1 of the splash and the About box.
        {"WebAddress", 97, 25},
    };
    // The ASSERT ends the whole test at the first id that is not found, since its sizes cannot be
    // read.
    for (const DesignSize& want : sizes) {
        const auto* listed = FindPicture(want.id);
        ASSERT_NE(listed, nullptr) << want.id;
        EXPECT_EQ(listed->width, want.width) << want.id;
        EXPECT_EQ(listed->height, want.height) << want.id;
    }
}

// Inclusive bounds: widths 41 to 109 and heights 35 to 61 for each of the 146 name pictures.
TEST(Catalogue, NamePicturesStayWithinTheirRange) {
    for (int n = 1; n <= 146; ++n) {
        const auto* listed = FindPicture(PictureId("AllPic", n));
        ASSERT_NE(listed, nullptr) << n;
        EXPECT_GE(listed->width, 41) << n;
        EXPECT_LE(listed->width, 109) << n;
        EXPECT_GE(listed->height, 35) << n;
        EXPECT_LE(listed->height, 61) << n;
    }
}

// Checks that what is compiled in matches the catalogue, so a window sized from the catalogue
// shows the picture unscaled.
TEST(Pictures, EachIsCarriedAtExactlyItsCatalogueSize) {
    for (const auto& listed : Catalogue()) {
        const QImage image = load(listed.id);
        ASSERT_FALSE(image.isNull()) << listed.id;
        EXPECT_EQ(image.size(), QSize(listed.width, listed.height)) << listed.id;
    }
}

// Only Icon and WebAddress may carry alpha; every other entry must load without an alpha channel.
TEST(Pictures, AreOpaqueExceptTheIconsCornersAndTheAddressGround) {
    for (const auto& listed : Catalogue()) {
        if (listed.id != "Icon" && listed.id != "WebAddress") {
            EXPECT_FALSE(load(listed.id).hasAlphaChannel()) << listed.id;
        }
    }
    const QImage icon = load("Icon");
    ASSERT_TRUE(icon.hasAlphaChannel());
    // 47 is the last pixel of the 48 by 48 icon, so these are its four corners, which must be
    // fully transparent.
    for (const QPoint corner : {QPoint(0, 0), QPoint(47, 0), QPoint(0, 47), QPoint(47, 47)}) {
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    }
    // The centre, and a point near the top middle, must be fully opaque; only the corners are cut
    // away.
    EXPECT_EQ(qAlpha(icon.pixel(24, 24)), 255);
    EXPECT_EQ(qAlpha(icon.pixel(24, 4)), 255);
}

// The newcomer's words are whole inside their pictures: the edges are the
// panel's light blue, so no letter is cut, and there is ink within. At
// twice the pixels too.
TEST(Pictures, TheNewcomersWordsAreWholeInTheirPictures) {
    // Each of the two pictures is checked at its ordinary path and at its twice-density path.
    for (const char* id : {"FirstUseHint", "LiveValueCaption"}) {
        for (const std::string& path :
             {ResourcePath(id),
              ResourcePath(id).substr(0, ResourcePath(id).size() - 4) + "@2x.png"}) {
            const QImage image =
                QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(image.isNull()) << path;
            // The same light blue as LightBlue further down.
            const QRgb ground = qRgb(0xB0, 0xDF, 0xFF);
            int inked = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // A pixel is on the edge when it is in the first or last row or column.
                    const bool edge =
                        x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
                    const QRgb c = image.pixel(x, y);
                    if (edge) {
                        // The ASSERT ends the test at the first border pixel that is not ground,
                        // which is where a letter is cut off.
                        ASSERT_EQ(c, ground) << path << " cut at " << x << "," << y;
                    }
                    // The bool adds 1 for each dark, lettering-blue pixel, on the edge or inside.
                    inked += qRed(c) < 0x40 && qGreen(c) < 0x60; // the lettering blue
                }
            }
            // Requires more inked pixels than the image has columns, so a stray speck is not
            // enough.
            EXPECT_GT(inked, image.width()) << path << " says nothing";
        }
    }
}

// Both images are converted to ARGB32 first, because QImage equality also compares formats; only
// the pixels decide.
bool samePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

TEST(Pictures, ThoseTheWindowsShowAsOneAreIdentical) {
    // The About box's emblem starts as it stands still in the splash.
    EXPECT_TRUE(samePixels(load("AniL/1"), load("AllahImg")));
}

// The emblem's disc is the only green in its frames: peach ground, orange frame.
bool isDiscGreen(QRgb c) {
    // A pixel counts as disc green when its green exceeds both red and blue by more than 20.
    return qGreen(c) > qRed(c) + 20 && qGreen(c) > qBlue(c) + 20;
}

// Counts the columns that hold at least one disc pixel; the break makes sure each column is
// counted only once.
int discColumns(const QImage& frame) {
    int columns = 0;
    for (int x = 0; x < frame.width(); ++x) {
        for (int y = 0; y < frame.height(); ++y) {
            if (isDiscGreen(frame.pixel(x, y))) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

// widths[i] holds frame i+1, so index 13 is frame 14, the middle of the 27 frames.
TEST(EmblemFrames, NarrowToNothingEdgeOnAndWidenAgain) {
    std::vector<int> widths;
    for (int n = 1; n <= 27; ++n) {
        widths.push_back(discColumns(load(PictureId("AniL", n))));
    }
    EXPECT_EQ(widths[13], 0) << "frame 14 must show only the ground";
    // More than 40 columns of disc in frame 1, so a blank frame cannot pass the comparisons below.
    EXPECT_GT(widths[0], 40);
    EXPECT_EQ(widths[26], widths[0]);
    // For i from 1 to 13, the width never grows toward the middle, and frame 27-i mirrors frame
    // i+1. For example, i = 1 requires frame 26 to equal frame 2.
    for (std::size_t i = 1; i <= 13; ++i) {
        EXPECT_LE(widths[i], widths[i - 1]) << "frame " << i + 1;
        EXPECT_EQ(widths[26 - i], widths[i]) << "frame " << 27 - i;
    }
}

// The frames mirror each other in width, but the back face must still look different from the
// front.
TEST(EmblemFrames, BackFaceIsNotTheFrontFace) {
    EXPECT_FALSE(samePixels(load("AniL/27"), load("AniL/1")));
    EXPECT_FALSE(samePixels(load("AniL/26"), load("AniL/2")));
}

// Sum of the three channels, from 0 to 765.
int brightness(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c);
}

TEST(WindowButtons, PressedLookIsLitFromTheOtherSide) {
    // raised takes the values 1, 3 and 5; each pressed look is the next picture.
    for (int raised = 1; raised <= 5; raised += 2) {
        const QImage up = load(PictureId("CrossL", raised));
        const QImage down = load(PictureId("CrossL", raised + 1));
        EXPECT_FALSE(samePixels(up, down)) << raised;
        // Just inside the frame: light at top left when raised, at bottom right when pressed.
        EXPECT_GT(brightness(up.pixel(1, 1)), brightness(up.pixel(13, 13))) << raised;
        EXPECT_LT(brightness(down.pixel(1, 1)), brightness(down.pixel(13, 13))) << raised;
    }
}

TEST(FindButton, PressedLookDiffersFromRaised) {
    const QImage up = load("FindBtn");
    const QImage down = load("FindBtnP");
    EXPECT_FALSE(samePixels(up, down));
    // (126,37) lies one pixel inside the bottom-right corner of the 128 by 39 pressed button.
    EXPECT_GT(brightness(up.pixel(1, 1)), brightness(up.pixel(126, 37)));
    EXPECT_LT(brightness(down.pixel(1, 1)), brightness(down.pixel(126, 37)));
}

const QRgb LightBlue = qRgb(0xB0, 0xDF, 0xFF);
const QRgb FrameBlue = qRgb(0x80, 0xC0, 0xFF);

// Every pixel must be exactly light blue; a single other pixel fails the test.
TEST(Panels, KeyboardPanelAndViewportArePlainLightBlue) {
    for (const char* id : {"picFind", "Pictures"}) {
        const QImage panel = load(id).convertToFormat(QImage::Format_RGB32);
        int other = 0;
        for (int y = 0; y < panel.height(); ++y) {
            for (int x = 0; x < panel.width(); ++x) {
                other += panel.pixel(x, y) != LightBlue ? 1 : 0;
            }
        }
        EXPECT_EQ(other, 0) << id;
    }
}

// Columns 198 and 201 check that the two-pixel divider is no wider than columns 199 and 200.
TEST(Background, BodyIsLightBlueWithTheDividerAtColumns199And200) {
    const QImage form = load("BookForm").convertToFormat(QImage::Format_RGB32);
    for (const int y : {120, 300, 480}) {
        EXPECT_EQ(form.pixel(100, y), LightBlue) << y;
        EXPECT_EQ(form.pixel(400, y), LightBlue) << y;
        EXPECT_EQ(form.pixel(198, y), LightBlue) << y;
        EXPECT_EQ(form.pixel(199, y), FrameBlue) << y;
        EXPECT_EQ(form.pixel(200, y), FrameBlue) << y;
        EXPECT_EQ(form.pixel(201, y), LightBlue) << y;
    }
}

TEST(Keys, EdgesJoinTheLightBlueStripAndTheLetterIsBlue) {
    for (int k = 0; k <= 27; ++k) {
        const QImage key = load(PictureId("Digits", k)).convertToFormat(QImage::Format_RGB32);
        const QString where = QStringLiteral("key %1").arg(k);
        // The middle of the left edge and the top of the right edge must both match the strip the
        // keys sit on.
        EXPECT_EQ(key.pixel(0, key.height() / 2), LightBlue) << where.toStdString();
        EXPECT_EQ(key.pixel(key.width() - 1, 0), LightBlue) << where.toStdString();
        // Lettering: dark blue pixels in the upper part (the letter) and in
        // the lower part (its value).
        int upper = 0;
        int lower = 0;
        for (int y = 0; y < key.height(); ++y) {
            for (int x = 0; x < key.width(); ++x) {
                const QRgb c = key.pixel(x, y);
                // Dark blue means blue above 150, red below 60 and green below 90.
                if (qBlue(c) > 150 && qRed(c) < 60 && qGreen(c) < 90) {
                    // The bottom 20 rows count as the value. For a key 51 pixels high, rows 0 to
                    // 30 are the letter.
                    ++(y < key.height() - 20 ? upper : lower);
                }
            }
        }
        EXPECT_GT(upper, 20) << where.toStdString();
        EXPECT_GT(lower, 10) << where.toStdString();
    }
}

// Compares every unordered pair of keys once: 28 × 27 / 2 = 378 comparisons.
TEST(Keys, EachLetterHasItsOwnPicture) {
    for (int a = 0; a <= 27; ++a) {
        for (int b = a + 1; b <= 27; ++b) {
            EXPECT_FALSE(samePixels(load(PictureId("Digits", a)), load(PictureId("Digits", b))))
                << a << " and " << b;
        }
    }
}

TEST(Tabs, HighlightedLookDiffersFromNormal) {
    for (int tab = 1; tab <= 5; ++tab) {
        // Tab 5, for example, compares OptList/9 with OptList/10.
        EXPECT_FALSE(samePixels(load(PictureId("OptList", 2 * tab - 1)),
                                load(PictureId("OptList", 2 * tab))))
            << tab;
    }
}

TEST(Notices, NoMatchAndEmptyNameSayDifferentThings) {
    EXPECT_FALSE(samePixels(load("NoAl/1"), load("NoAl/2")));
}

} // namespace

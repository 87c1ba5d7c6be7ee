// The windows on a screen of twice the pixel density (ctest runs this with
// QT_SCALE_FACTOR=2): the pictures painted at twice the size are shown device
// pixel for device pixel, and every control keeps the place and size it has
// at the ordinary density, counted in device-independent pixels.
#include "BookForm_fixture.h"
#include "assets/catalogue.h"
#include "core/numerology.h"
#include "forms/ResultsForm.h"

#include <QGuiApplication>
#include <QPointer>
#include <cmath>
#include <string>
#include <vector>

using tt::platform::PictureBox;

namespace {

QImage sharpResource(std::string_view id) {
    return QImage(QString::fromStdString(tt::assets::ResourcePath2x(id)))
        .convertToFormat(QImage::Format_RGB32);
}

QSize catalogueSize(std::string_view id) {
    const tt::assets::CatalogueEntry* listed = tt::assets::FindPicture(id);
    return listed ? QSize(listed->width, listed->height) : QSize();
}

class HiDpi : public BookFormTest {
protected:
    void SetUp() override {
        ASSERT_EQ(qApp->devicePixelRatio(), 2) << "run with QT_SCALE_FACTOR=2";
        BookFormTest::SetUp();
    }
    void TearDown() override {
        delete results;
        BookFormTest::TearDown();
    }
    QPointer<tt::forms::ResultsForm> results;
};

TEST_F(HiDpi, PicturesComeWithTwiceTheirPixelsAndRatioTwo) {
    for (const char* id :
         {"BookForm", "Digits/5", "OptList/9", "AllPic/85", "Pics/8", "ResultsForm", "Icon"}) {
        const QPixmap picture = tt::platform::Picture(id);
        ASSERT_FALSE(picture.isNull()) << id;
        EXPECT_EQ(picture.devicePixelRatio(), 2) << id;
        EXPECT_EQ(picture.size(), catalogueSize(id) * 2) << id;
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(catalogueSize(id))) << id;
        EXPECT_TRUE(tt::platform::SamePicture(picture, tt::platform::Picture(id))) << id;
    }
    EXPECT_EQ(pixels(tt::platform::Picture("Digits/5")), sharpResource("Digits/5"));
}

struct Placed {
    C name;
    int index;
    QRect rect; // in the box's container, device-independent pixels
};

TEST_F(HiDpi, ControlsKeepTheirDesignedGeometry) {
    EXPECT_EQ(form->size(), QSize(529, 517));
    openKeyboard();
    const Placed placed[] = {
        {C::CrossBtn, -1, {504, 8, 15, 15}},    {C::Picture5, -1, {8, 360, 182, 56}},
        {C::picFind, -1, {208, 104, 316, 409}}, {C::Digits, 0, {248, 56, 48, 51}},
        {C::Digits, 5, {8, 56, 51, 51}},        {C::Digits, 7, {200, 112, 48, 52}},
        {C::Digits, 27, {56, 296, 51, 52}},
    };
    for (const Placed& p : placed) {
        const PictureBox* b = box(p.name, p.index);
        ASSERT_NE(b, nullptr) << p.name << " " << p.index;
        EXPECT_EQ(b->geometry(), p.rect) << p.name << " " << p.index;
    }
    // The name strip is laid out from the keys' sizes: wrong sizes would
    // move every slot.
    type({0, 11, 11});
    std::vector<int> lefts;
    for (int s = 0; s <= 3; ++s)
        lefts.push_back(slot(s)->x());
    EXPECT_EQ(lefts, (std::vector<int>{104, 56, 8, -40}));
    EXPECT_EQ(slot(0)->size(), QSize(48, 51));
}

TEST_F(HiDpi, AKeyIsSeenAsItsSharpPicture) {
    openKeyboard();
    for (int k : {0, 5, 21}) {
        const std::string id = tt::assets::PictureId("Digits", k);
        const QPixmap grabbed = key(k)->grab();
        EXPECT_EQ(grabbed.devicePixelRatio(), 2) << id;
        EXPECT_EQ(pixels(grabbed), sharpResource(id)) << id;
    }
}

// A row of the results window is the AND of the page and the Name, taken on
// the sharp pictures' device pixels: the Name keeps its fine strokes.
TEST_F(HiDpi, AResultsRowIsTheSharpPageAndTheSharpNameCombined) {
    tt::NameSearch search;
    search.FindNames(24); // one row: Names 66 and 110
    results = new tt::forms::ResultsForm(search.Matches());
    results->showWindow();
    const QImage screen = pixels(results->grab());
    ASSERT_EQ(screen.size(), results->size() * 2);
    const QImage page = sharpResource("ResultsForm");
    for (const auto& [row, name] :
         {std::pair{results->NamePic(1), 66}, std::pair{results->NamePic1(1), 110}}) {
        ASSERT_NE(row, nullptr);
        const QImage sharpName = sharpResource(tt::assets::PictureId("AllPic", name));
        ASSERT_EQ(row->size() * 2, sharpName.size()) << name;
        EXPECT_EQ(row->drawing().devicePixelRatio(), 2) << name;
        const QPoint origin = row->geometry().topLeft() * 2;
        int inked = 0;
        for (int y = 0; y < sharpName.height(); ++y) {
            for (int x = 0; x < sharpName.width(); ++x) {
                const QPoint at = origin + QPoint(x, y);
                const QRgb expected = sharpName.pixel(x, y) & page.pixel(at);
                ASSERT_EQ(screen.pixel(at), expected) << name << " at " << x << "," << y;
                inked += qGray(expected) < 40 ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 0) << name;
    }
}

// A desktop scaled by a fraction shrinks the sharp pictures onto device
// pixels and puts the rows' edges inside device pixels. Every row of the
// results for 66 (single Names and pairs) must be seen as its page and Name
// right to its edges: no device pixel of a row shows the row's back colour.
TEST_F(HiDpi, ResultsRowsShowNoBackColourAtFractionalRatios) {
    tt::NameSearch search;
    search.FindNames(66);
    results = new tt::forms::ResultsForm(search.Matches());
    results->showWindow();
    ASSERT_NE(results->NamePic1(4), nullptr) << "66 has a pair in its fourth row";
    for (qreal ratio : {1.25, 1.5, 1.75}) {
        QImage screen((QSizeF(results->size()) * ratio).toSize(), QImage::Format_RGB32);
        screen.setDevicePixelRatio(ratio);
        results->render(&screen);
        for (int i = 1; i <= search.MatchCount; ++i)
            for (PictureBox* row : {results->NamePic(i), results->NamePic1(i)}) {
                if (!row || row->isHidden())
                    continue;
                const QRectF place(row->mapTo(results.data(), QPoint(0, 0)), row->size());
                const QRectF device(place.topLeft() * ratio, place.size() * ratio);
                const QRect covered(
                    QPoint(std::round(device.left()), std::round(device.top())),
                    QPoint(std::round(device.right()) - 1, std::round(device.bottom()) - 1));
                for (int y = covered.top(); y <= covered.bottom(); ++y)
                    for (int x = covered.left(); x <= covered.right(); ++x)
                        ASSERT_NE(screen.pixel(x, y) | 0xFF000000u, row->backColour().rgb())
                            << "ratio " << ratio << " row " << i << " at " << x << "," << y
                            << " of " << covered.left() << ".." << covered.right();
            }
    }
}

} // namespace

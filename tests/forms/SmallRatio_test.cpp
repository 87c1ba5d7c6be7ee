// The windows drawn smaller than designed, as on a screen too small for them
// (ctest runs this with QT_SCALE_FACTOR=0.75): every control is seen whole,
// at its place times the ratio, as its picture shrunk to that size.
#include "BookForm_fixture.h"
#include "core/numerology.h"
#include "forms/ResultsForm.h"
#include "platform/deviceratio.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using tt::platform::PictureBox;

namespace {

constexpr qreal Ratio = 0.75;

// The mean difference of the colour channels of two images of one size.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// How a control is seen in its window's picture of device pixels, against
// its own picture shrunk to the same device pixels; a pixel's border is left
// out, where the shrunk edges blend with the neighbours.
double differenceFromItsPicture(const QImage& window, QWidget* windowWidget, const PictureBox* b) {
    const QRectF place(b->mapTo(windowWidget, QPoint(0, 0)), b->size());
    const QRect device = QRectF(place.topLeft() * Ratio, place.size() * Ratio)
                             .toAlignedRect()
                             .adjusted(1, 1, -1, -1);
    const QImage shrunk = b->picture()
                              .toImage()
                              .scaled((QSizeF(b->size()) * Ratio).toSize(), Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32)
                              .copy(QRect(QPoint(1, 1), device.size()));
    return meanDifference(window.copy(device), shrunk);
}

bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 60)
                return true;
    return false;
}

class SmallRatio : public BookFormTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), Ratio)
            << "run with QT_SCALE_FACTOR=0.75";
        // The program's style, which draws Qt's own controls (the labels) at
        // the ratio too.
        QApplication::setStyle(tt::platform::styleForEveryRatio());
        BookFormTest::SetUp();
    }
    void TearDown() override {
        delete results;
        BookFormTest::TearDown();
    }
    QPointer<tt::forms::ResultsForm> results;
};

TEST_F(SmallRatio, EveryControlOfTheMainWindowIsSeenWholeAtItsPlace) {
    openKeyboard();
    const QImage window = seen(form.get());
    ASSERT_EQ(window.size(), (QSizeF(529, 517) * Ratio).toSize());
    std::vector<std::pair<std::string, const PictureBox*>> controls;
    for (C name : {C::Picture1, C::Picture2, C::Picture3, C::Picture4, C::Picture5, C::About,
                   C::MinBtn, C::CrossBtn, C::FindBtn, C::AapKaNaam})
        controls.emplace_back(tt::assets::NameOf(name), box(name));
    for (int k : {0, 5, 11, 27})
        controls.emplace_back("key " + std::to_string(k), key(k));
    for (const auto& [name, b] : controls) {
        ASSERT_NE(b, nullptr) << name;
        EXPECT_LT(differenceFromItsPicture(window, form.get(), b), 12) << name;
    }
}

TEST_F(SmallRatio, EveryRowOfTheResultsIsSeenWholeAtItsPlace) {
    tt::NameSearch search;
    search.FindNames(66);
    results = new tt::forms::ResultsForm(search.Matches());
    results->showWindow();
    const QImage window = seen(results.data());
    ASSERT_EQ(window.size(), (QSizeF(407, 590) * Ratio).toSize());
    for (int i = 1; i <= search.MatchCount; ++i) {
        const PictureBox* row = results->NamePic(i);
        ASSERT_NE(row, nullptr);
        // The row's drawing is the page and the Name combined; shrunk, it is
        // what the window shows there.
        const QRectF place(row->mapTo(results.data(), QPoint(0, 0)), row->size());
        const QRect device = QRectF(place.topLeft() * Ratio, place.size() * Ratio)
                                 .toAlignedRect()
                                 .adjusted(1, 1, -1, -1);
        const QImage shrunk = row->drawing()
                                  .scaled((QSizeF(row->size()) * Ratio).toSize(),
                                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_RGB32)
                                  .copy(QRect(QPoint(1, 1), device.size()));
        // Thin black strokes shrunk on other pixel edges differ more.
        EXPECT_LT(meanDifference(window.copy(device), shrunk), 40) << "row " << i;
        // The row's number label, drawn from its glyphs, in its place.
        const tt::platform::DigitLabel* label = results->IndxL(i);
        ASSERT_NE(label, nullptr);
        const QRect labelPlace = QRectF(QPointF(label->mapTo(results.data(), QPoint(0, 0))) * Ratio,
                                        QSizeF(label->size()) * Ratio)
                                     .toAlignedRect();
        EXPECT_TRUE(hasInk(window.copy(labelPlace))) << "label " << i;
    }
}

} // namespace

// The number labels drawn from glyph pictures look as Qt's text labels in
// the same face looked: each case is drawn both ways on the same ground and
// compared pixel by pixel. The tests may load fonts; the program does not.
#include "assets/digit_faces.h"
#include "platform/digitlabel.h"
#include "platform/windowing.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using tt::platform::DigitLabel;

const QColor LightBlue(0xB0, 0xDF, 0xFF);

// The glyph strips are painted at build time on Linux, by FreeType, as the
// Linux program's Qt draws text, and they are the same files in the Windows
// program. Windows' own text engine hints the face otherwise (advances on
// whole pixels), so there is nothing there to compare them with.
constexpr const char* OtherTextEngine =
    "Windows draws the face with its own engine; the strips are FreeType's";
bool drawsTextAsThePainter() {
#ifdef Q_OS_WIN
    return false;
#else
    return true;
#endif
}

// What a label of the face replaced: Qt's text in DejaVu Sans at the size.
QFont fontOf(const tt::assets::DigitFace& face) {
    return tt::platform::labelFont(face.pixelSize * 72.0 / 96.0, face.bold);
}

struct LookCase {
    const char* name;
    const tt::assets::DigitFace* face;
    Qt::Alignment alignment;
    QRect place;
    int topMargin;
    QString text;
    QColor colour;
};

void PrintTo(const LookCase& c, std::ostream* os) {
    *os << c.name;
}

// A light-blue ground with one label on it, as the user sees it.
QImage onGround(const std::function<void(QWidget*)>& addLabel) {
    QWidget ground;
    ground.resize(100, 60);
    QPalette palette = ground.palette();
    palette.setColor(QPalette::Window, LightBlue);
    ground.setPalette(palette);
    ground.setAutoFillBackground(true);
    addLabel(&ground);
    return ground.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage drawnByQt(const LookCase& c) {
    return onGround([&c](QWidget* ground) {
        auto* label = new QLabel(c.text, ground);
        label->setFont(fontOf(*c.face));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, c.colour);
        label->setPalette(palette);
        label->setAlignment(c.alignment);
        label->setContentsMargins(0, c.topMargin, 0, 0);
        label->setGeometry(c.place);
    });
}

QImage drawnFromGlyphs(const tt::assets::DigitFace& face, const QString& text,
                       Qt::Alignment alignment, const QRect& place, int topMargin,
                       const QColor& colour) {
    return onGround([&](QWidget* ground) {
        auto* label = new DigitLabel(face, ground);
        label->setText(text);
        label->setColour(colour);
        label->setAlignment(alignment);
        label->setContentsMargins(0, topMargin, 0, 0);
        label->setGeometry(place);
    });
}

QImage drawnFromGlyphs(const LookCase& c) {
    return drawnFromGlyphs(*c.face, c.text, c.alignment, c.place, c.topMargin, c.colour);
}

// The largest difference of any channel of any pixel.
int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

int inkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != LightBlue.rgb() ? 1 : 0;
    return inked;
}

class DigitLook : public testing::TestWithParam<LookCase> {};

// Blending a glyph's coverage rounds once more than Qt does: a step of one
// in a channel at most. Anything misplaced by a quarter pixel or more, a
// wrong glyph or a glyph out of order differs by far more.
TEST_P(DigitLook, MatchesWhatQtDrewInTheFace) {
    if (!drawsTextAsThePainter())
        GTEST_SKIP() << OtherTextEngine;
    const LookCase& c = GetParam();
    const QImage expected = drawnByQt(c);
    const QImage seen = drawnFromGlyphs(c);
    ASSERT_GT(inkedPixels(expected), 20) << "Qt drew nothing to compare with";
    EXPECT_LE(largestDifference(seen, expected), 2);
}

constexpr auto Top = Qt::AlignTop;
const QColor ValueBlue(0x1b, 0x3a, 0x8c);
const QColor CodeBlue(0x80, 0x80, 0xFF);
const QColor Orange(0xD0, 0x58, 0x00);
const auto* Value = &tt::assets::ValueDigits;
const auto* Row = &tt::assets::RowDigits;

// The results' value right-aligned, the value under the keys centred under
// its caption, the row numbers at the left, the notice's value centred.
INSTANTIATE_TEST_SUITE_P(
    Labels, DigitLook,
    testing::Values(
        LookCase{"ValueRight1", Value, Qt::AlignRight | Top, QRect(4, 3, 65, 25), 0, "1", CodeBlue},
        LookCase{"ValueRight10", Value, Qt::AlignRight | Top, QRect(4, 3, 65, 25), 0, "10",
                 CodeBlue},
        LookCase{"ValueRight2767", Value, Qt::AlignRight | Top, QRect(4, 3, 65, 25), 0, "2767",
                 CodeBlue},
        LookCase{"ValueRight28000", Value, Qt::AlignRight | Top, QRect(4, 3, 65, 25), 0, "28000",
                 CodeBlue},
        LookCase{"LiveCentred1", Value, Qt::AlignHCenter | Top, QRect(3, 2, 76, 52), 22, "1",
                 ValueBlue},
        LookCase{"LiveCentred10", Value, Qt::AlignHCenter | Top, QRect(3, 2, 76, 52), 22, "10",
                 ValueBlue},
        LookCase{"LiveCentred2767", Value, Qt::AlignHCenter | Top, QRect(3, 2, 76, 52), 22, "2767",
                 ValueBlue},
        LookCase{"LiveCentred28000", Value, Qt::AlignHCenter | Top, QRect(3, 2, 76, 52), 22,
                 "28000", ValueBlue},
        LookCase{"RowNumber1", Row, Qt::AlignLeft | Top, QRect(7, 5, 25, 17), 0, "(1", Qt::black},
        LookCase{"RowNumber7", Row, Qt::AlignLeft | Top, QRect(7, 5, 25, 17), 0, "(7", Qt::black},
        LookCase{"Notice1", Row, Qt::AlignHCenter | Top, QRect(3, 30, 58, 30), 0, "1", Orange},
        LookCase{"Notice3002", Row, Qt::AlignHCenter | Top, QRect(3, 30, 58, 30), 0, "3002",
                 Orange},
        LookCase{"Notice28000", Row, Qt::AlignHCenter | Top, QRect(3, 30, 58, 30), 0, "28000",
                 Orange}),
    [](const testing::TestParamInfo<LookCase>& param) { return std::string(param.param.name); });

// The strips are painted from the font at build time; the advances the
// labels lay them out by are written down. A font that changed its metrics
// would misplace every glyph.
TEST(DigitFaces, AdvanceAndLineAsTheFontDoes) {
    if (!drawsTextAsThePainter())
        GTEST_SKIP() << OtherTextEngine;
    for (const tt::assets::DigitFace* each : tt::assets::DigitFaces) {
        const tt::assets::DigitFace& face = *each;
        SCOPED_TRACE(std::string(face.picture));
        const QFontMetricsF metrics(fontOf(face));
        for (const char c : tt::assets::DigitCharacters) {
            const int cell = tt::assets::DigitCell(static_cast<char32_t>(c));
            EXPECT_EQ(
                tt::assets::Advance(face, cell),
                std::lround(metrics.horizontalAdvance(QLatin1Char(c)) * tt::assets::AdvanceUnits))
                << c;
        }
        EXPECT_EQ(face.lineHeight, std::ceil(metrics.height()));
    }
}

// Whatever else a text holds is left out; the digits stand as they would alone.
TEST(DigitLabels, LeaveOutWhatTheFaceLacks) {
    const QRect place(4, 3, 65, 25);
    const QImage digits = drawnFromGlyphs(*Value, "1581", Qt::AlignRight, place, 0, CodeBlue);
    EXPECT_EQ(drawnFromGlyphs(*Value, "1 5-8a1\u0661", Qt::AlignRight, place, 0, CodeBlue), digits);
    EXPECT_GT(inkedPixels(digits), 20);
}

// The width a value takes is its ink's, so a label sized by it holds it.
TEST(DigitLabels, MeasureTheirTextAsTheFontDoes) {
    if (!drawsTextAsThePainter())
        GTEST_SKIP() << OtherTextEngine;
    for (const tt::assets::DigitFace* face : {Value, Row}) {
        const QFontMetricsF metrics(fontOf(*face));
        for (const QString& text : QStringList{"1", "10", "2767", "28000", "(7"}) {
            DigitLabel label(*face);
            label.setText(text);
            EXPECT_EQ(label.textWidth(text), std::ceil(metrics.horizontalAdvance(text)))
                << text.toStdString();
            EXPECT_EQ(label.sizeHint(), QSize(label.textWidth(text), face->lineHeight));
        }
    }
}

TEST(DigitLabels, CloneHiddenUnderTheOriginalWithItsLook) {
    QWidget parent;
    auto* original = new DigitLabel(*Row, &parent);
    original->setText("(1");
    original->setColour(Orange);
    original->setAlignment(Qt::AlignHCenter);
    original->setGeometry(376, 96, 25, 17);
    DigitLabel* copy = original->cloneHidden();
    EXPECT_EQ(copy->parentWidget(), &parent);
    EXPECT_TRUE(copy->isHidden());
    EXPECT_EQ(&copy->face(), &original->face());
    EXPECT_EQ(copy->text(), original->text());
    EXPECT_EQ(copy->colour(), Orange);
    EXPECT_EQ(copy->alignment(), Qt::AlignHCenter);
    EXPECT_EQ(copy->geometry(), original->geometry());
    EXPECT_EQ(copy->accessibleName(), QStringLiteral("(1"));
    EXPECT_LT(parent.children().indexOf(copy), parent.children().indexOf(original));
}

} // namespace

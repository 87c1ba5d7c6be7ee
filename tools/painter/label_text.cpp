// The text the windows once lettered at run time in DejaVu Sans, painted
// here as Qt drew it then: the maker's web address of the splash and the
// About box, the notice's word over its value, and the glyph strips the
// number labels are drawn from (assets/digit_faces.h). Unlike the captions,
// these are Qt's own hinted glyphs at their whole-pixel size, placed by the
// font's metrics, since they must look exactly as the labels did.
#include "assets/digit_faces.h"
#include "assets/guidance.h"
#include "assets/identity.h"
#include "tools/painter/common.h"
#include "tools/painter/painter.h"

#include <QFontMetricsF>

namespace tt::painter {

namespace {

// The label's red (&H000000FF) and its default size, 8.25 points.
constexpr QRgb AddressRed = RgbOf(0x0000FF);
constexpr int AddressPixels = 11;

// DejaVu Sans as the labels had it: Qt's default hinting, not the captions'
// unhinted outlines.
QFont labelFace(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The strip of a face: in row q each glyph is drawn q quarter pixels right
// of its cell's origin, white on black, so the grey is the glyph's coverage.
QImage paintDigitStrip(const assets::DigitFace& face, QSize size, int scale) {
    QImage image = filledImage(size, QColor(Qt::black), scale);
    QPainter p(&image);
    p.setPen(QColor(Qt::white));
    p.setFont(labelFace(face.pixelSize, face.bold));
    const int cells = static_cast<int>(assets::DigitCharacters.size());
    for (int q = 0; q < assets::QuarterPixels; ++q) {
        for (int cell = 0; cell < cells; ++cell) {
            const QRectF box(assets::CellLeft(face, cell) + assets::CellMargin +
                                 qreal(q) / assets::QuarterPixels,
                             q * face.lineHeight, assets::CellWidth(face, cell), face.lineHeight);
            p.drawText(
                box, Qt::AlignLeft | Qt::AlignTop,
                QString(QLatin1Char(assets::DigitCharacters[static_cast<std::size_t>(cell)])));
        }
    }
    return image;
}

// On a clear ground: the splash and the About box show it over different
// parts of their pictures.
QImage paintWebAddress(QSize size, int scale) {
    QImage image = blankImage(size, QImage::Format_ARGB32_Premultiplied, scale);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(AddressRed));
    p.setFont(labelFace(AddressPixels, false));
    p.drawText(QRectF(QPointF(0, 0), size), Qt::AlignLeft | Qt::AlignTop,
               QString::fromUtf8(assets::MakersWebAddress));
    return image;
}

} // namespace

void drawSearchedValueWord(QPainter& p) {
    const assets::DigitFace& face = assets::RowDigits;
    const QFont font = labelFace(face.pixelSize, face.bold);
    const qreal line = QFontMetricsF(font).height();
    const QString text = QString::fromUtf8(assets::SearchedValue);
    // Two lines of one height centred together: the word's ends at the middle.
    const qreal top = assets::SearchedValueTop + assets::SearchedValueHeight / 2.0 - line;
    p.save();
    p.setPen(QColor(DeepOrange));
    p.setFont(font);
    p.drawText(QRectF(assets::SearchedValueLeft, top, assets::SearchedValueWidth, line),
               Qt::AlignHCenter | Qt::AlignTop, text.section(QLatin1Char('\n'), 0, 0));
    p.restore();
}

QImage paintLabelTextPicture(std::string_view id, QSize size, int scale) {
    for (const assets::DigitFace* face : assets::DigitFaces) {
        if (id == face->picture)
            return paintDigitStrip(*face, size, scale);
    }
    if (id == "WebAddress")
        return paintWebAddress(size, scale);
    return {};
}

} // namespace tt::painter

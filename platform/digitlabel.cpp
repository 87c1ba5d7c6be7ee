#include "platform/digitlabel.h"

#include "platform/deviceratio.h"
#include "platform/pictures.h"

#include <QPainter>

namespace tt::platform {

namespace {

constexpr int Units = assets::AdvanceUnits;

// Floor division, for origins left of the label as well.
int floorDiv(int a, int b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// The cells of a text's characters, those the face lacks left out.
std::vector<int> cellsOf(const QString& text) {
    std::vector<int> cells;
    for (const char32_t c : text.toUcs4()) {
        if (const int cell = assets::DigitCell(c); cell >= 0)
            cells.push_back(cell);
    }
    return cells;
}

int advanceOf(const assets::DigitFace& face, const QString& text) {
    int width = 0;
    for (const int cell : cellsOf(text))
        width += assets::Advance(face, cell);
    return width;
}

} // namespace

DigitLabel::DigitLabel(const assets::DigitFace& face, QWidget* parent)
    : QWidget(parent), face_(&face) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void DigitLabel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    // A screen reader reads the number, as it reads a text label; a window
    // may name it more fully afterwards.
    setAccessibleName(text);
    updateGeometry();
    update();
}

void DigitLabel::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void DigitLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

int DigitLabel::textWidth(const QString& text) const {
    return (advanceOf(*face_, text) + Units - 1) / Units;
}

QSize DigitLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    return {textWidth(text_) + m.left() + m.right(), face_->lineHeight + m.top() + m.bottom()};
}

DigitLabel* DigitLabel::cloneHidden() const {
    auto* copy = new DigitLabel(*face_, parentWidget());
    copy->hide();
    copy->setText(text_);
    copy->setColour(colour_);
    copy->setAlignment(alignment_);
    copy->setContentsMargins(contentsMargins());
    copy->setGeometry(geometry());
    copy->stackUnder(const_cast<DigitLabel*>(this));
    return copy;
}

// Where Qt put the line: at the left, against the right, or centred, by the
// sum of the glyphs' advances.
int DigitLabel::lineStart() const {
    const QRect area = contentsRect();
    const int width = advanceOf(*face_, text_);
    if (alignment_ & Qt::AlignRight)
        return (area.right() + 1) * Units - width;
    if (alignment_ & Qt::AlignHCenter)
        return area.left() * Units + floorDiv(area.width() * Units - width, 2);
    return area.left() * Units;
}

void DigitLabel::paintEvent(QPaintEvent*) {
    const std::vector<int> cells = cellsOf(text_);
    if (cells.empty())
        return;
    if (strip_.isNull())
        strip_ = Picture(face_->picture);
    const QImage strip = strip_.toImage();
    if (strip.isNull())
        return;
    QPainter p(this);
    drawAtDeviceRatio(p);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    int x = lineStart();
    for (const int cell : cells) {
        drawGlyph(p, strip, cell, x, contentsRect().top());
        x += assets::Advance(*face_, cell);
    }
}

// The glyph's cell of the row for its quarter pixel, its coverage taken as
// the alpha of the label's colour.
void DigitLabel::drawGlyph(QPainter& p, const QImage& strip, int cell, int x64, int top) const {
    // Qt takes a glyph a 64th further right before it rounds its place down
    // to the quarter pixel.
    const int whole = floorDiv(x64 + 1, Units);
    const int quarter = (x64 + 1 - whole * Units) / (Units / assets::QuarterPixels);
    const qreal ratio = strip.devicePixelRatio();
    const QRectF source(assets::CellLeft(*face_, cell), quarter * face_->lineHeight,
                        assets::CellWidth(*face_, cell), face_->lineHeight);
    const QImage coverage =
        strip.copy(QRectF(source.topLeft() * ratio, source.size() * ratio).toRect())
            .convertToFormat(QImage::Format_Grayscale8);
    const QImage alpha(coverage.constBits(), coverage.width(), coverage.height(),
                       coverage.bytesPerLine(), QImage::Format_Alpha8);
    QImage glyph(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    glyph.fill(colour_);
    {
        QPainter tint(&glyph);
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        tint.drawImage(0, 0, alpha);
    }
    glyph.setDevicePixelRatio(ratio);
    p.drawImage(QPointF(whole - assets::CellMargin, top), glyph);
}

} // namespace tt::platform

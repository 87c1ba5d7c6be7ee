// A label of digits (and an opening bracket) drawn from the glyph pictures
// of a face (assets/digit_faces.h), tinted in the label's colour: the value
// and number labels of the windows. It lays its line out as Qt laid out the
// same text in the same face, glyph by glyph at the quarter pixel, so it
// looks as a text label did, and showing it loads no font. A character the
// face lacks is left out.
#pragma once

#include "assets/digit_faces.h"

#include <QPixmap>
#include <QWidget>
#include <vector>

namespace tt::platform {

class DigitLabel : public QWidget {
    Q_OBJECT
public:
    explicit DigitLabel(const assets::DigitFace& face, QWidget* parent = nullptr);

    // Also the label's name for screen readers.
    void setText(const QString& text);
    QString text() const { return text_; }
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    // Left, right or centred across the contents; the line stands at the top.
    void setAlignment(Qt::Alignment alignment);
    Qt::Alignment alignment() const { return alignment_; }
    const assets::DigitFace& face() const { return *face_; }

    // The width of a text in this face, in whole pixels, ink and all.
    int textWidth(const QString& text) const;
    QSize sizeHint() const override;

    // A hidden copy with the same container, rectangle, face, colour,
    // alignment and text, stacked under this one: a further element of a
    // control array.
    DigitLabel* cloneHidden() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The x of the line's first glyph origin, in 64ths of a pixel.
    int lineStart() const;
    void drawGlyph(QPainter& p, const QImage& strip, int cell, int x64, int top) const;

    const assets::DigitFace* face_;
    // The face's picture, taken at the first paint.
    QPixmap strip_;
    QString text_;
    QColor colour_ = Qt::black;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

} // namespace tt::platform

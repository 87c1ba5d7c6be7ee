// Helpers shared by every part of the painter: the fonts, the program's
// colours, text fitted into a box, bevelled plates and gradients.
//
// Text is never laid out by font metrics: each caption is shaped (HarfBuzz
// joins the Arabic letters and orders them right to left), measured by the
// ink of its outline, and scaled down until that ink fits the box it is given.
#pragma once

#include "assets/identity.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace tt::painter {

// A colour written &H00BBGGRR, as the program's own are in assets/identity.h.
constexpr QRgb RgbOf(std::uint32_t bgr) {
    return qRgb(assets::RedOf(bgr), assets::GreenOf(bgr), assets::BlueOf(bgr));
}

// The program's recurring colours.
// backgrounds that must join without a seam
inline constexpr QRgb LightBlue = RgbOf(assets::LightBlue);
// the notices' lettering
inline constexpr QRgb DeepOrange = RgbOf(assets::DeepOrange);
inline constexpr QRgb FrameBlue = 0xFF80C0FF; // frame lines on light blue
inline constexpr QRgb TextBlue = 0xFF1030C0;  // lettering on light blue
inline constexpr QRgb DiscGreen = 0xFFC8F5A0; // the emblem's light-green disc
inline constexpr QRgb InkGreen = 0xFF1E7A1E;  // the emblem's lettering
inline constexpr QRgb Peach = 0xFFFFE0B8;     // splash and About ground

// The three typefaces the pictures are lettered in.
enum class Face {
    Naskh,    // Amiri: Arabic letters and Arabic text (the Names have their own face)
    Nastaliq, // Noto Nastaliq Urdu: Urdu captions and titles
    Latin,    // DejaVu Sans: English text and digits
};

// Registers the font files with Qt. On failure returns false and says in
// *error which file and which Debian package is missing.
bool loadFonts(QString* error);

// Every font file the painter reads is noted, so the build paints again when
// one of them changes (a font package's update).
void noteFontFile(const QString& path);
const QStringList& fontFilesRead();

// A font of the face at a pixel size (before fitting).
QFont font(Face face, qreal pixelSize, bool bold = false, bool italic = false);

struct TextStyle {
    Face face = Face::Nastaliq;
    QColor color = QColor(TextBlue);
    bool bold = false;
    bool italic = false;
    qreal maxPixelSize = 0; // 0: as large as the box allows
};

// The shaped outline of one line of text in its own writing direction: its
// ink starts at x = 0, its baseline is y = 0.
QPainterPath textOutline(const QString& text, const QFont& f);

// The outline of text, scaled as large as it can be (up to
// style.maxPixelSize) so that its ink lies inside box, and placed in the box
// by align. Empty for empty text.
QPainterPath fittedOutline(const QRectF& box, const QString& text, const TextStyle& style,
                           Qt::Alignment align = Qt::AlignCenter);

// The pixel size that fittedOutline() would letter text at; the least of
// several lines' sizes, given as maxPixelSize, letters them alike.
qreal fittedPixelSize(const QRectF& box, const QString& text, const TextStyle& style);

// Fills fittedOutline() with style.color; returns the ink rectangle drawn.
QRectF drawFittedText(QPainter& p, const QRectF& box, const QString& text, const TextStyle& style,
                      Qt::Alignment align = Qt::AlignCenter);

// Every picture is painted at scale 1 and again at scale 2 for screens of
// twice the pixel density. An image of the size at a scale has scale times
// its pixels each way, and painting on it is in the size's own coordinates,
// so one painting function makes both with the same layout.
QImage blankImage(QSize size, QImage::Format format, int scale);

// An opaque RGB32 image of the size at the scale, filled with one colour.
QImage filledImage(QSize size, QColor color, int scale);

// Fills rect with a vertical gradient from top to bottom colour.
void fillVertical(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom);

// A 1-pixel line along the inside of rect. Unlike a pen's outline it stays
// on whole pixels at every scale.
void drawFrame(QPainter& p, const QRect& rect, const QColor& color);

// A 1-pixel bevel inside rect: raised is lit at the top left, pressed at the
// bottom right. The face colour gives the light and shadow tones.
void drawBevel(QPainter& p, const QRect& rect, const QColor& face, bool pressed);

// The emblem: a light-green disc with the word Allah in calligraphy, filling
// disc. The lettering may be mirrored (the disc's back face).
void drawAllahDisc(QPainter& p, const QRectF& disc, const QColor& discColor, const QColor& inkColor,
                   bool mirrored = false);

} // namespace tt::painter

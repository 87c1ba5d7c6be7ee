/*
 * Registers the system font files listed in FontFiles with Qt, hands out fonts by face, and turns
 * text into filled outlines fitted into boxes, with a few helpers that draw on whole pixels.
 * loadFonts() must run first: it fills the family table that font() and textOutline() read. Text
 * goes from fittedOutline through referenceOutline, which shapes it at a fixed 256-pixel size with
 * textOutline (HarfBuzz for right-to-left text, QTextLayout otherwise). fittingScale then picks
 * one uniform scale, and a transform places the ink in the box. drawFittedText and drawAllahDisc
 * fill that outline, while the image, gradient, frame and bevel helpers draw directly.
 */
#include "tools/painter/common.h"
#include "tools/painter/shaping.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <array>

namespace tt::painter {

namespace {

// One font file to register: the face whose family slot it fills, and the Debian package named in
// the error when it cannot be loaded.
struct FontFile {
    Face face;
    const char* path;
    const char* package;
};

// Noto Nastaliq's bold file is left out: it declares the same weight as the
// regular one, so Qt could take either for either.
constexpr std::array<FontFile, 5> FontFiles{{
    {Face::Naskh, "/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf",
     "fonts-hosny-amiri"},
    {Face::Naskh, "/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Bold.ttf",
     "fonts-hosny-amiri"},
    {Face::Nastaliq, "/usr/share/fonts/truetype/noto/NotoNastaliqUrdu-Regular.ttf",
     "fonts-noto-core"},
    {Face::Latin, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"},
    {Face::Latin, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
}};

// The family name Qt gave each Face, indexed by the enum's value; the names stay empty until
// loadFonts() fills them, so font() and textOutline() need it to have run.
std::array<QString, 3>& families() {
    static std::array<QString, 3> names;
    return names;
}

// Outlines are taken at this size and scaled, so fitting never depends on
// hinting or on the rounding of small pixel sizes.
constexpr qreal ReferencePixelSize = 256;

// DejaVu has no italic in the package we rely on; a slant of the outline is
// what a synthetic oblique would do anyway.
constexpr qreal ObliqueSlant = 0.2;

} // namespace

namespace {

// Every font path noted, in first-seen order with no repeats, as fontFilesRead() returns it.
QStringList& fontFiles() {
    static QStringList files;
    return files;
}

} // namespace

void noteFontFile(const QString& path) {
    if (!fontFiles().contains(path))
        fontFiles().append(path);
}

const QStringList& fontFilesRead() {
    return fontFiles();
}

// Each path is noted before it is tried, so a file that fails to load is still listed. Loading
// stops at the first failure and writes *error, which must not be null then. A later file of the
// same face overwrites the family an earlier one stored.
bool loadFonts(QString* error) {
    for (const FontFile& file : FontFiles) {
        noteFontFile(QString::fromUtf8(file.path));
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(file.path));
        const QStringList loaded =
            id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (loaded.isEmpty()) {
            *error = QStringLiteral("cannot load the font %1; install the Debian package %2")
                         .arg(QString::fromUtf8(file.path), QString::fromUtf8(file.package));
            return false;
        }
        families()[static_cast<std::size_t>(file.face)] = loaded.first();
    }
    return true;
}

QFont font(Face face, qreal pixelSize, bool bold, bool italic) {
    QFont f(families()[static_cast<std::size_t>(face)]);
    // Rounded to whole pixels and never below 1: a size of 0.4 gives 1.
    f.setPixelSize(std::max(1, qRound(pixelSize)));
    // Bold Nastaliq is drawn by thickening the regular outline.
    f.setBold(bold && face != Face::Nastaliq);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {

// Qt's own layout loses the offsets of marks and of cursive attachment, so
// Arabic and Urdu are shaped by HarfBuzz directly.
QPainterPath rightToLeftOutline(const QString& text, const QFont& f, Face face) {
    const Shaper shaper(f, face == Face::Nastaliq ? "ur" : "ar");
    return shaper.shape(text).ink;
}

QPainterPath leftToRightOutline(const QString& text, const QFont& f) {
    // One line laid out without wrapping and with a width of 1e5, so no caption breaks, and the
    // direction is forced left to right.
    QTextLayout layout(text, f);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e5);
    layout.endLayout();

    // Winding fill, so overlapping glyph outlines add up instead of cancelling each other out.
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            // Each glyph's outline moves to its pen position in the layout, where the baseline
            // lies at the line's ascent.
            outline.addPath(raw.pathForGlyph(glyphs[i]).translated(positions[i]));
        }
    }
    // Shifting up by the ascent puts the baseline at y = 0, as textOutline promises.
    return outline.translated(0, -line.ascent());
}

} // namespace

QPainterPath textOutline(const QString& text, const QFont& f) {
    QFont upright = f;
    upright.setItalic(false);
    // Only the Nastaliq family selects Nastaliq and the Shaper's "ur" tag. Every other family,
    // Latin included, counts as Naskh, which matters only for right-to-left text.
    const Face face = f.family() == families()[static_cast<std::size_t>(Face::Nastaliq)]
                          ? Face::Nastaliq
                          : Face::Naskh;
    QPainterPath outline = text.isRightToLeft() ? rightToLeftOutline(text, upright, face)
                                                : leftToRightOutline(text, upright);
    // Put the pen's start on the baseline at x = 0.
    outline.translate(-outline.boundingRect().left(), 0);
    if (f.italic()) {
        // The shear maps x to x − 0.2·y. Ink above the baseline has negative y, so a point 100
        // units up moves 20 right: the letters lean forward while the baseline stays put.
        outline = QTransform(1, 0, -ObliqueSlant, 1, 0, 0).map(outline);
    }
    return outline;
}

namespace {

// How much a bold Nastaliq stroke grows, relative to the pixel size.
constexpr qreal NastaliqEmbolden = 0.035;

// Always shaped at ReferencePixelSize, so the outline is in reference pixels and any box needs
// only a scale.
QPainterPath referenceOutline(const QString& text, const TextStyle& style) {
    QPainterPath outline =
        textOutline(text, font(style.face, ReferencePixelSize, style.bold, style.italic));
    if (style.bold && style.face == Face::Nastaliq) {
        QPainterPathStroker stroker;
        // 256 × 0.035 ≈ 8.96 reference pixels of stroke. The stroke straddles the outline, so the
        // letters grow by about 4.5 on each side, and the growth scales with the fitted size.
        stroker.setWidth(ReferencePixelSize * NastaliqEmbolden);
        stroker.setJoinStyle(Qt::RoundJoin);
        // Joined with its stroke, then simplified to merge the overlapping pieces into one
        // outline.
        outline = outline.united(stroker.createStroke(outline)).simplified();
    }
    return outline;
}

// The largest uniform scale at which the ink fits both ways: a 100×40 box and 500×100 ink give
// min(0.2, 0.4) = 0.2. A positive maxPixelSize caps it at maxPixelSize/256, so 32 allows at most
// 0.125.
qreal fittingScale(const QRectF& box, const QRectF& ink, const TextStyle& style) {
    qreal scale = std::min(box.width() / ink.width(), box.height() / ink.height());
    if (style.maxPixelSize > 0) {
        scale = std::min(scale, style.maxPixelSize / ReferencePixelSize);
    }
    return scale;
}

} // namespace

qreal fittedPixelSize(const QRectF& box, const QString& text, const TextStyle& style) {
    if (text.isEmpty() || box.isEmpty()) {
        return 0;
    }
    // The scale fittedOutline would use, turned into a pixel size: 256 × 0.2 = 51.2.
    return ReferencePixelSize *
           fittingScale(box, referenceOutline(text, style).boundingRect(), style);
}

QPainterPath fittedOutline(const QRectF& box, const QString& text, const TextStyle& style,
                           Qt::Alignment align) {
    if (text.isEmpty() || box.isEmpty()) {
        return {};
    }
    const QPainterPath shape = referenceOutline(text, style);
    const QRectF ink = shape.boundingRect();
    const qreal scale = fittingScale(box, ink, style);
    const QSizeF size = ink.size() * scale;
    // Centred by default. AlignLeft wins over AlignRight, and AlignHCenter falls through to
    // centring; the vertical case works the same way.
    qreal x = box.left() + (box.width() - size.width()) / 2;
    if (align & Qt::AlignLeft) {
        x = box.left();
    } else if (align & Qt::AlignRight) {
        x = box.right() - size.width();
    }
    qreal y = box.top() + (box.height() - size.height()) / 2;
    if (align & Qt::AlignTop) {
        y = box.top();
    } else if (align & Qt::AlignBottom) {
        y = box.bottom() - size.height();
    }
    // The steps apply to each point in reverse order of these calls: the ink's top-left moves to
    // the origin, is scaled, then lands at (x, y).
    QTransform t;
    t.translate(x, y);
    t.scale(scale, scale);
    t.translate(-ink.left(), -ink.top());
    return t.map(shape);
}

QRectF drawFittedText(QPainter& p, const QRectF& box, const QString& text, const TextStyle& style,
                      Qt::Alignment align) {
    const QPainterPath path = fittedOutline(box, text, style, align);
    // save/restore leaves the caller's render hints as they were. Empty text gives an empty path,
    // so nothing is drawn and an empty rectangle is returned.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, style.color);
    p.restore();
    return path.boundingRect();
}

QImage blankImage(QSize size, QImage::Format format, int scale) {
    // A 100×50 size at scale 2 gives 200×100 pixels. With a device pixel ratio of 2, a painter
    // still draws in 100×50 coordinates. The pixels are left unset.
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

QImage filledImage(QSize size, QColor color, int scale) {
    QImage image = blankImage(size, QImage::Format_RGB32, scale);
    // Fills every pixel, since blankImage leaves them unset.
    image.fill(color);
    return image;
}

void fillVertical(QPainter& p, const QRectF& rect, const QColor& top, const QColor& bottom) {
    // Runs from the top-left to the bottom-left corner, so the colour changes only with y.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(rect, gradient);
}

void drawFrame(QPainter& p, const QRect& rect, const QColor& color) {
    // QRect's bottom() and right() are the last row and column inside rect (top + height − 1). For
    // a 10×5 rect the lines are rows 0 and 4 and columns 0 and 9.
    p.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), color);
    p.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), color);
    p.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), color);
    p.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), color);
}

void drawBevel(QPainter& p, const QRect& rect, const QColor& face, bool pressed) {
    const QColor light = face.lighter(135);
    const QColor shadow = face.darker(150);
    const QColor topLeft = pressed ? shadow : light;
    const QColor bottomRight = pressed ? light : shadow;
    p.save();
    // Antialiasing is off so the 1-pixel fills stay on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
    p.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
    // The bottom and right lines start one pixel in, so the top-left colour owns the bottom-left
    // and top-right corner pixels.
    p.fillRect(QRect(rect.left() + 1, rect.bottom(), rect.width() - 1, 1), bottomRight);
    p.fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 1), bottomRight);
    p.restore();
}

void drawAllahDisc(QPainter& p, const QRectF& disc, const QColor& discColor, const QColor& inkColor,
                   bool mirrored) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight is centred 20% up and left of the middle and fades over three quarters of the
    // width, lighting the disc from the top left.
    QRadialGradient shade(disc.center() - QPointF(disc.width() * 0.2, disc.height() * 0.2),
                          disc.width() * 0.75);
    shade.setColorAt(0, discColor.lighter(112));
    shade.setColorAt(1, discColor.darker(108));
    // The pen is a fortieth of the disc wide, at least 1. The ellipse is inset by half of that so
    // the stroke stays inside disc.
    p.setPen(QPen(inkColor.lighter(150), std::max(1.0, disc.width() / 40)));
    p.setBrush(shade);
    const qreal inset = p.pen().widthF() / 2;
    p.drawEllipse(disc.adjusted(inset, inset, -inset, -inset));
    // Mirrored about the disc's vertical centre line after the ellipse is drawn, so only the
    // lettering is reversed.
    if (mirrored) {
        p.translate(disc.center().x(), 0);
        p.scale(-1, 1);
        p.translate(-disc.center().x(), 0);
    }
    // The word sits a little high, as the shadda and the small alif ride above it.
    const QRectF box(disc.left() + disc.width() * 0.17, disc.top() + disc.height() * 0.15,
                     disc.width() * 0.66, disc.height() * 0.64);
    // Naskh, bold and upright, with no size cap, so the word grows until its ink meets the box.
    drawFittedText(p, box, QStringLiteral("\u0627\u0644\u0644\u0647"),
                   {Face::Naskh, inkColor, true, false, 0});
    p.restore();
}

} // namespace tt::painter

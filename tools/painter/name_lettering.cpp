// The Name pictures: each Name in black, fully vowelled Naskh on pure white.
// The results window ANDs these onto its page, so anything that is not
// lettering must be exactly white or it would show as a box.
#include "name_lettering.h"

#include "assets/vowelled_names.h"
#include "common.h"
#include "core/numerology.h"
#include "mark_clearance.h"
#include "painter.h"

#include <QPainter>
#include <QRawFont>
#include <QTransform>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace tt::painter {

namespace {

constexpr char PakTypeUrdu[] = "/usr/share/fonts/truetype/paktype/PakType Naskh Basic Urdu.ttf";
constexpr char Scheherazade[] = "/usr/share/fonts/truetype/scheherazade/Scheherazade-Bold.ttf";

// The faces weighed for the Names, compared on the review sheet (the
// name-faces build target) for what a reader of an Urdu mushaf must not
// misread: a fatha over ک that could pass for the second stroke of گ, a
// sukun that could pass for a dot, the kasra of a letter with shadda, and
// the weight of the letters at 1x.
//
// PakType Naskh Basic Urdu is chosen: a Naskh made for Urdu readers, it
// writes the marks the Indo-Pak way, the kasra of a letter with shadda below
// the letter (its jazm, which fills in at 1x, is drawn as a ring). Its
// strokes keep the thick and thin of the pen; a pen of 2 % round its letters
// (never its marks) gives them the weight to read at arm's length.
// Scheherazade Bold, the face before it, sets the kasra under the shadda and
// a round sukun that thickening closed; Nafees and Noto Naskh do the same;
// Amiri's marks are hairlines at the pictures' size; Amiri Quran, KacstNaskh
// and the Arabeyes faces have no Urdu ک (an empty box on the sheet). The
// faces only npm offers are weighed on a second sheet (tools/review-npm-faces)
// and none is taken: Scheherazade New and Aref Ruqaa set the kasra under the
// shadda, Aref Ruqaa is no Naskh, and Amiri Quran's subset lacks ک. The build
// takes its faces from Debian alone.
const NameFace Faces[] = {
    {"PakType Naskh Basic Urdu, thickened", PakTypeUrdu, "fonts-paktype", 0.02},
    {"PakType Naskh Basic Urdu", PakTypeUrdu, "fonts-paktype", 0},
    {"Scheherazade Bold, thickened", Scheherazade, "fonts-sil-scheherazade", 0.03},
    {"Scheherazade Bold", Scheherazade, "fonts-sil-scheherazade", 0},
    {"Nafees Naskh (Web)", "/usr/share/fonts/truetype/fonts-nafees/NafeesWeb.ttf", "fonts-nafees",
     0.02},
    {"Noto Naskh Arabic Bold", "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Bold.ttf",
     "fonts-noto-core", 0},
    {"Amiri Bold", "/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Bold.ttf",
     "fonts-hosny-amiri", 0},
    {"Amiri Quran", "/usr/share/fonts/opentype/fonts-hosny-amiri/AmiriQuran.ttf",
     "fonts-hosny-amiri", 0.02},
    {"Kacst Naskh", "/usr/share/fonts/truetype/kacst/KacstNaskh.ttf", "fonts-kacst", 0.02},
    {"Arabeyes Nagham", "/usr/share/fonts/truetype/fonts-arabeyes/ae_Nagham.ttf", "fonts-arabeyes",
     0.02},
};

// Outlines are taken at a large size so their bounds are exact, then scaled.
constexpr qreal OutlinePixelSize = 100.0;

// Invalid when the file cannot be read; the Name is then left unpainted and
// the painter stops, rather than letter it in another face.
QRawFont rawFontOf(const NameFace& face) {
    const QString path = QString::fromUtf8(face.path);
    noteFontFile(path);
    QRawFont raw(path, OutlinePixelSize, QFont::PreferNoHinting);
    if (!raw.isValid()) {
        qCritical("cannot load %s (Debian package %s)", qPrintable(path), face.package);
    }
    return raw;
}

QString spellingOf(int number) {
    return QString::fromUtf8(assets::VowelledName(number));
}

// The Name at the outline size, and the rectangle its ink covers once the
// letters are thickened.
struct Outline {
    ShapedText shaped;
    QRectF ink;
    qreal pen = 0;
};

Outline outlineOf(const NameFace& face, int number) {
    Outline o;
    const QRawFont raw = rawFontOf(face);
    if (!raw.isValid()) {
        return o;
    }
    o.shaped = Shaper(raw, "ar").shape(spellingOf(number));
    o.pen = face.thickening * OutlinePixelSize;
    const qreal half = o.pen / 2;
    o.ink = o.shaped.letters.boundingRect().adjusted(-half, -half, half, half) |
            o.shaped.marks.boundingRect();
    return o;
}

qreal writingScale(int number) {
    return (number == 1 ? AllahWritingSize : NameWritingSize) / OutlinePixelSize;
}

// At the writing size where the picture allows, centred on the ink.
QTransform placement(int number, const QRectF& ink, QSize size) {
    const qreal scale =
        std::min({writingScale(number), (size.width() - 2 * NameMargin) / ink.width(),
                  (size.height() - 2 * NameMargin) / ink.height()});
    QTransform t;
    t.translate(size.width() / 2.0, size.height() / 2.0);
    t.scale(scale, scale);
    t.translate(-ink.center().x(), -ink.center().y());
    return t;
}

// The face's jazm is an open hook that fills in at 1x, where it reads as a
// damma's loop (عَدْلُ as عَدُلُ): the sukun is drawn as a ring instead, in
// the face's place for it, wide enough to stay hollow at 1x.
constexpr qreal SukunDiameter = 0.2; // in ems
constexpr qreal SukunStroke = 0.05;
constexpr char32_t Sukun = 0x0652;

QPainterPath sukunRing(QPointF centre, qreal em) {
    const qreal outer = SukunDiameter * em / 2;
    const qreal inner = outer - SukunStroke * em;
    // The counter runs the other way round, so it stays open whatever the
    // fill rule of the path the ring is added to.
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    QPainterPath counter;
    counter.addEllipse(centre, inner, inner);
    ring.addPath(counter.toReversed());
    return ring;
}

} // namespace

std::span<const NameFace> nameFaces() {
    return Faces;
}

QSize nameSizeByRule(int number) {
    const QRectF ink = outlineOf(Faces[0], number).ink;
    const auto fit = [number](qreal length, int least, int most) {
        return std::clamp(static_cast<int>(std::ceil(length * writingScale(number))) +
                              2 * NameMargin,
                          least, most);
    };
    return {fit(ink.width(), SmallestNamePicture.width(), LargestNamePicture.width()),
            fit(ink.height(), SmallestNamePicture.height(), LargestNamePicture.height())};
}

NameLettering letterName(const NameFace& face, int number, QSize size) {
    const Outline o = outlineOf(face, number);
    NameLettering lettering;
    if (o.ink.isEmpty()) {
        return lettering;
    }
    const QTransform t = placement(number, o.ink, size);
    lettering.letters = t.map(o.shaped.letters);
    lettering.marks = t.map(o.shaped.marks);
    lettering.pen = o.pen * t.m11();
    lettering.em = OutlinePixelSize * t.m11();
    for (const ShapedGlyph& g : o.shaped.glyphs) {
        QPainterPath ink = t.map(g.ink);
        if (g.mark && g.character == Sukun) {
            ink = sukunRing(ink.boundingRect().center(), lettering.em);
        }
        lettering.glyphs.push_back({ink, g.mark, g.character, g.base});
    }
    clearMarks(lettering, size);
    return lettering;
}

SetText setInNameFace(const QString& text) {
    const QRawFont raw = rawFontOf(Faces[0]);
    if (!raw.isValid())
        return {};
    const ShapedText shaped = Shaper(raw, "ar").shape(text);
    const qreal scale = NameWritingSize / OutlinePixelSize;
    const QTransform t = QTransform::fromScale(scale, scale);
    return {t.map(shaped.letters), t.map(shaped.marks), shaped.advance * scale,
            Faces[0].thickening * NameWritingSize};
}

QImage paintNameIn(const NameFace& face, int number, QSize size, int scale) {
    const NameLettering lettering = letterName(face, number, size);
    if (lettering.letters.isEmpty()) {
        return {};
    }
    return paintLettering(lettering, size, scale);
}

QImage paintLettering(const NameLettering& lettering, QSize size, int scale) {
    QImage image = filledImage(size, Qt::white, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(lettering.letters, Qt::black);
    if (lettering.pen > 0) {
        painter.strokePath(lettering.letters, QPen(Qt::black, lettering.pen, Qt::SolidLine,
                                                   Qt::RoundCap, Qt::RoundJoin));
    }
    // Each mark on its own, as its clearance was measured.
    for (const ShapedGlyph& g : lettering.glyphs) {
        if (g.mark) {
            painter.fillPath(g.ink, Qt::black);
        }
    }
    return image;
}

// A Name whose marks a reader could misread is not painted at all: the
// build stops and says which mark it is.
QImage paintNamePicture(int number, QSize size, int scale) {
    if (number < 1 || number > NameTotal || size.isEmpty()) {
        return {};
    }
    const NameLettering lettering = letterName(Faces[0], number, size);
    if (lettering.letters.isEmpty()) {
        return {};
    }
    const std::vector<MarkFault> faults = markFaults(lettering, size, scale);
    for (const MarkFault& f : faults) {
        qCritical("Name %d at %dx: the mark U+%04X %s", number, scale,
                  static_cast<unsigned>(lettering.glyphs[f.glyph].character), qPrintable(f.what));
    }
    return faults.empty() ? paintLettering(lettering, size, scale) : QImage();
}

QImage paintNameFaceReview(const std::function<QSize(int)>& sizeOf,
                           std::span<const NameFace> furtherFaces) {
    // Names with fatha over ک, sukun, a kasra under a shadda, hamza, the
    // dagger alif, and the widest and tallest boxes.
    constexpr int Samples[] = {1, 46, 11, 35, 29, 125, 2, 14, 70, 71, 7, 84, 85, 143};
    constexpr int Gap = 8;
    constexpr int LabelWidth = 260;
    std::vector<NameFace> weighed(std::begin(Faces), std::end(Faces));
    weighed.insert(weighed.end(), furtherFaces.begin(), furtherFaces.end());
    const int faces = static_cast<int>(weighed.size());
    int rowWidth = 0;
    int rowHeight = 0;
    for (int n : Samples) {
        rowWidth += sizeOf(n).width() + Gap;
        rowHeight = std::max(rowHeight, sizeOf(n).height());
    }
    // A block of rows at 1x over a block at 2x.
    QImage sheet(LabelWidth + 2 * rowWidth, Gap + faces * (3 * rowHeight + 2 * Gap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(0x70, 0x70, 0x78));
    QPainter p(&sheet);
    const TextStyle label{Face::Latin, Qt::white, true, false, 14};
    for (int scale = 1; scale <= 2; ++scale) {
        int y = Gap + (scale - 1) * faces * (rowHeight + Gap);
        for (const NameFace& face : weighed) {
            drawFittedText(p, QRectF(Gap, y, LabelWidth - 2 * Gap, 30),
                           QString::fromUtf8(face.label) + QStringLiteral(" %1x").arg(scale), label,
                           Qt::AlignLeft | Qt::AlignTop);
            int x = LabelWidth;
            for (int n : Samples) {
                QImage image = paintNameIn(face, n, sizeOf(n), scale);
                image.setDevicePixelRatio(1);
                p.drawImage(x, y, image);
                x += image.width() + Gap;
            }
            y += scale * rowHeight + Gap;
        }
    }
    return sheet;
}

QImage paintNameMarksReview(const std::function<QSize(int)>& sizeOf) {
    constexpr int Enlarged = 3;
    constexpr int Gap = 10;
    constexpr int Caption = 18;
    constexpr int PerRow = 3;
    const QSize cell(2 * Enlarged * LargestNamePicture.width() + 3 * Gap,
                     Enlarged * LargestNamePicture.height() + Caption + Gap);
    const int rows = (NameTotal + PerRow - 1) / PerRow;
    QImage sheet(PerRow * cell.width() + Gap, rows * cell.height() + Gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x70, 0x70, 0x78));
    QPainter p(&sheet);
    const TextStyle label{Face::Latin, Qt::white, true, false, 12};
    for (int n = 1; n <= NameTotal; ++n) {
        const QSize size = sizeOf(n);
        const QPoint at(Gap + (n - 1) % PerRow * cell.width(),
                        Gap + (n - 1) / PerRow * cell.height());
        drawFittedText(p, QRectF(at, QSizeF(cell.width(), Caption)),
                       QStringLiteral("%1   1x enlarged 3x  |  2x shown at the same size").arg(n),
                       label, Qt::AlignLeft | Qt::AlignTop);
        for (int scale = 1; scale <= 2; ++scale) {
            QImage image = paintNamePicture(n, size, scale);
            image.setDevicePixelRatio(1);
            const QPoint corner =
                at + QPoint((scale - 1) * (Enlarged * LargestNamePicture.width() + Gap), Caption);
            p.drawImage(QRect(corner, size * Enlarged), image);
        }
    }
    return sheet;
}

} // namespace tt::painter

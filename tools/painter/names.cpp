// The Name pictures: each Name in black, fully vowelled Naskh calligraphy on
// pure white. The results window ANDs these onto its page, so anything that is
// not lettering must be exactly white or it would show as a box.
#include "assets/vowelled_names.h"
#include "common.h"
#include "core/numerology.h"
#include "painter.h"
#include "shaping.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace tt::painter {

namespace {

// A face a Name can be lettered in, read from its file so that no other
// installed face or weight can stand in for it.
struct NameFace {
    const char* label;
    const char* path;
    const char* package;
    // Extra weight: a pen of this width, in outline pixels, drawn round the
    // outline. It thickens the strokes where a face has no heavier file.
    qreal thickening;
};

// The faces weighed for the Names, the chosen one first; the review sheet
// shows them all side by side.
const NameFace Faces[] = {
    {"Scheherazade Bold, thickened", "/usr/share/fonts/truetype/scheherazade/Scheherazade-Bold.ttf",
     "fonts-sil-scheherazade", 3},
    {"Scheherazade Bold", "/usr/share/fonts/truetype/scheherazade/Scheherazade-Bold.ttf",
     "fonts-sil-scheherazade", 0},
    {"Scheherazade Regular", "/usr/share/fonts/truetype/scheherazade/Scheherazade-Regular.ttf",
     "fonts-sil-scheherazade", 0},
    {"Noto Naskh Arabic Bold, thickened", "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Bold.ttf",
     "fonts-noto-core", 3},
    {"Noto Naskh Arabic Bold", "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Bold.ttf",
     "fonts-noto-core", 0},
    {"Noto Naskh Arabic Regular", "/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf",
     "fonts-noto-core", 0},
    {"Amiri Bold", "/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Bold.ttf",
     "fonts-hosny-amiri", 0},
    {"Amiri Regular", "/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf",
     "fonts-hosny-amiri", 0},
    {"Amiri Quran", "/usr/share/fonts/opentype/fonts-hosny-amiri/AmiriQuran.ttf",
     "fonts-hosny-amiri", 0},
};
// Scheherazade is written after the copyists' Naskh and sets its large marks
// each on its own letter; thickened, its Bold reads at arm's length.
const NameFace& ChosenFace = Faces[0];

// Outlines are taken at a large size so their bounds are exact, then scaled.
constexpr qreal OutlinePixelSize = 100.0;
// White kept on every side of the ink; antialiasing may reach one pixel into
// it, and the results page must never show the edge of a picture.
constexpr qreal Margin = 3.0;

// Invalid when the file cannot be read; the Name is then left unpainted and
// the painter stops, rather than letter it in another face.
QRawFont rawFontOf(const NameFace& face) {
    const QString path = QString::fromUtf8(face.path);
    QRawFont raw(path, OutlinePixelSize, QFont::PreferNoHinting);
    if (!raw.isValid()) {
        qCritical("cannot load %s (Debian package %s)", qPrintable(path), face.package);
    }
    return raw;
}

QString spellingOf(int number) {
    return QString::fromUtf8(assets::VowelledName(number));
}

// The Name as large as its picture allows with the margin all round, centred
// on its ink: the boxes were made to the Names' shapes, so each Name fills
// most of its box and a results row reads at arm's length.
QTransform placement(const QRectF& ink, QSize size) {
    const qreal scale = std::min((size.width() - 2 * Margin) / ink.width(),
                                 (size.height() - 2 * Margin) / ink.height());
    QTransform t;
    t.translate(size.width() / 2.0, size.height() / 2.0);
    t.scale(scale, scale);
    t.translate(-ink.center().x(), -ink.center().y());
    return t;
}

QImage paintNameIn(const NameFace& face, int number, QSize size, int scale) {
    const QRawFont raw = rawFontOf(face);
    if (!raw.isValid()) {
        return {};
    }
    const QPainterPath outline = Shaper(raw, "ar").shape(spellingOf(number)).ink;
    const qreal halfPen = face.thickening / 2;
    const QRectF ink = outline.boundingRect().adjusted(-halfPen, -halfPen, halfPen, halfPen);

    QImage image = filledImage(size, Qt::white, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(placement(ink, size));
    painter.fillPath(outline, Qt::black);
    if (face.thickening > 0) {
        painter.strokePath(
            outline, QPen(Qt::black, face.thickening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    return image;
}

} // namespace

QImage paintNamePicture(int number, QSize size, int scale) {
    if (number < 1 || number > NameTotal || size.isEmpty()) {
        return {};
    }
    return paintNameIn(ChosenFace, number, size, scale);
}

QImage paintNameFaceReview(const std::function<QSize(int)>& sizeOf) {
    // Names with hamza, shadda over a short letter, the dagger alif, marks
    // crowded on short letters, and the widest and tallest boxes.
    constexpr int Samples[] = {1, 7, 13, 59, 83, 84, 85, 110, 128, 143, 16, 71};
    constexpr int Gap = 8;
    constexpr int LabelWidth = 260;
    const int faces = static_cast<int>(std::size(Faces));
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
        for (const NameFace& face : Faces) {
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

} // namespace tt::painter

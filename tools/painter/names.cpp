// The Name pictures: each Name in black, fully vowelled Naskh calligraphy on
// pure white. The results window ANDs these onto its page, so anything that is
// not lettering must be exactly white or it would show as a box.
#include "common.h"
#include "core/numerology.h"
#include "painter.h"
#include "shaping.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QtDebug>

#include <algorithm>
#include <array>
#include <string_view>

namespace tt::painter {

namespace {

constexpr std::array<std::string_view, NameTotal> VowelledNames{{
#include "assets/names_vowelled.inc"
}};

// Outlines are taken at a large size so their bounds are exact, then scaled.
constexpr qreal OutlinePixelSize = 100.0;
// Every Name is written with the same pen unless its picture is too small for
// it, so the Names of one results row look alike.
constexpr qreal WritingPixelSize = 32.0;
// Room kept clear on every side; antialiasing may reach one pixel into it.
constexpr qreal Margin = 3.0;

// Pictures 43 and 44 are one and the same picture.
int pictureOwner(int number) {
    return number == 44 ? 43 : number;
}

// Noto Naskh sets every haraka close over or under its own letter; Amiri
// keeps the harakat of short letters at one height high above the word.
// Empty when the font cannot be had: Qt would quietly write the Names in
// whatever font it found instead.
const QString& writingFamily() {
    static const QString family = [] {
        const QString name = QStringLiteral("Noto Naskh Arabic");
        const QString file =
            QStringLiteral("/usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf");
        if (QFontDatabase::hasFamily(name) || QFontDatabase::addApplicationFont(file) >= 0) {
            return name;
        }
        qCritical("cannot load %s (Debian package fonts-noto-core)", qPrintable(file));
        return QString();
    }();
    return family;
}

QPainterPath outlineOf(const QString& text) {
    QFont font(writingFamily());
    font.setPixelSize(static_cast<int>(OutlinePixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return Shaper(font, "ar").shape(text).ink;
}

// Fits the outline into the picture at the common writing size, or smaller
// when the picture cannot hold it, centred on its ink.
QTransform placement(const QRectF& ink, QSize size) {
    const qreal room = std::min((size.width() - 2 * Margin) / ink.width(),
                                (size.height() - 2 * Margin) / ink.height());
    const qreal scale = std::min(WritingPixelSize / OutlinePixelSize, room);
    QTransform t;
    t.translate(size.width() / 2.0, size.height() / 2.0);
    t.scale(scale, scale);
    t.translate(-ink.center().x(), -ink.center().y());
    return t;
}

} // namespace

QImage paintNamePicture(int number, QSize size, int scale) {
    if (number < 1 || number > NameTotal || size.isEmpty()) {
        return {};
    }
    if (writingFamily().isEmpty()) {
        return {};
    }
    const std::string_view spelling = VowelledNames[pictureOwner(number) - 1];
    const QPainterPath outline =
        outlineOf(QString::fromUtf8(spelling.data(), static_cast<qsizetype>(spelling.size())));

    QImage image = filledImage(size, Qt::white, scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(placement(outline.boundingRect(), size));
    painter.fillPath(outline, Qt::black);
    return image;
}

} // namespace tt::painter

// The pictures of the secondary windows: the splash and About pictures, the
// emblem and its turning frames, the About-programmer card and its icon,
// the two notices and the results page.
#include "assets/identity.h"
#include "tools/painter/common.h"
#include "tools/painter/painter.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <string>

namespace tt::painter {

namespace {

const QString UrduTitle = QStringLiteral("تروانے تلیمار");
const QString WebAddress = QString::fromUtf8(assets::MakersWebAddress);
const QString Telephone = QStringLiteral("0000-0000000");
const QString PostalAddress = QStringLiteral("House 1, Example Street, Example Town");
const QString MakerName = QStringLiteral("Torvane Tallimar team");

const QColor Orange(0xF0, 0x80, 0x10);
const QColor DarkBlue(0x10, 0x30, 0xA0);

// The emblem's turn is shown in this many frames from face on to back face on.
constexpr int AniFrames = 27;

int numberAfterSlash(std::string_view id) {
    return std::stoi(std::string(id.substr(id.find('/') + 1)));
}

// Several lines lettered at one size: the size at which the longest fits.
void drawLines(QPainter& p, const QList<QRectF>& boxes, const QStringList& lines, TextStyle style,
               Qt::Alignment align) {
    qreal size = style.maxPixelSize > 0 ? style.maxPixelSize : 1e9;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        size = std::min(size, fittedPixelSize(boxes[i], lines[i], style));
    }
    style.maxPixelSize = size;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        drawFittedText(p, boxes[i], lines[i], style, align);
    }
}

// ----------------------------------------------------------- the emblem

// One frame of the emblem turning about its vertical axis: widthFactor is
// the cosine of the turn, back shows the mirrored lettering of its back.
QImage paintEmblem(QSize size, qreal widthFactor, bool back, int scale) {
    QImage image = filledImage(size, QColor(Peach), scale);
    QPainter p(&image);
    drawFrame(p, QRect(QPoint(0, 0), size), QColor(0xE8, 0x78, 0x10));
    drawFrame(p, QRect(QPoint(0, 0), size).adjusted(1, 1, -1, -1), QColor(0xFF, 0xB8, 0x60));

    const qreal diameter = std::min(size.width(), size.height()) - 6;
    const QRectF disc((size.width() - diameter) / 2, (size.height() - diameter) / 2, diameter,
                      diameter);
    // Edge on, the disc is thinner than a pixel: nothing of it shows.
    if (widthFactor * diameter < 1) {
        return image;
    }
    p.translate(disc.center().x(), 0);
    p.scale(widthFactor, 1);
    p.translate(-disc.center().x(), 0);
    // A turned disc catches less light.
    const QColor discColor = QColor(DiscGreen).darker(100 + qRound(20 * (1 - widthFactor)));
    drawAllahDisc(p, disc, discColor, QColor(InkGreen), back);
    return image;
}

QImage paintAllahImg(QSize size, int scale) {
    return paintEmblem(size, 1, false, scale);
}

// Frame 1 is face on, 14 edge on, 27 the back face on.
QImage paintAniFrame(int frame, QSize size, int scale) {
    if (frame == 1) {
        return paintAllahImg(size, scale);
    }
    const qreal angle = std::numbers::pi * (frame - 1) / (AniFrames - 1);
    return paintEmblem(size, std::abs(std::cos(angle)), frame > (AniFrames + 1) / 2, scale);
}

// ------------------------------------------------ splash and About box

void paintSplashGround(QPainter& p, QSize size) {
    QLinearGradient ground(0, 0, size.width(), size.height());
    ground.setColorAt(0, QColor(0xFF, 0xEC, 0xD6));
    ground.setColorAt(0.55, QColor(0xFF, 0xCC, 0x90));
    ground.setColorAt(1, QColor(0xFF, 0xA0, 0x40));
    p.fillRect(QRect(QPoint(0, 0), size), ground);
    // The large pale arc sweeping up from the lower left.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 250, 240, 140), 26));
    p.drawEllipse(QPointF(size.width() * 0.86, size.height() * 1.05), size.width() * 0.78,
                  size.height() * 0.86);
    p.setPen(QPen(QColor(255, 250, 240, 70), 8));
    p.drawEllipse(QPointF(size.width() * 0.86, size.height() * 1.05), size.width() * 0.66,
                  size.height() * 0.72);
}

QImage paintSplash(QSize size, QPoint emblemAt, const QString& credit, int scale) {
    QImage image = filledImage(size, QColor(Peach), scale);
    QPainter p(&image);
    paintSplashGround(p, size);
    // The emblem control covers this spot; the picture carries it too so it
    // is whole on its own.
    p.drawImage(emblemAt, paintAllahImg(QSize(51, 50), scale));

    // Title in the upper half, clear of the emblem and of the web address
    // label that lies over (152..257, 104..129).
    const QRectF titleBox(84, 8, 236, 88);
    drawFittedText(p, titleBox.translated(1.5, 1.5), UrduTitle,
                   {Face::Nastaliq, QColor(255, 255, 255, 200), true, false, 0});
    drawFittedText(p, titleBox, UrduTitle, {Face::Nastaliq, DarkBlue, true, false, 0});

    drawLines(p, {QRectF(16, 136, 304, 17), QRectF(16, 156, 304, 17)},
              {QStringLiteral("This program is free for all Muslims,"),
               QStringLiteral("to use and to give to others freely.")},
              {Face::Latin, QColor(DeepOrange), true, true, 15},
              Qt::AlignHCenter | Qt::AlignVCenter);
    drawFittedText(p, QRectF(16, 186, 304, 11), credit,
                   {Face::Latin, QColor(0x60, 0x38, 0x10), false, false, 10},
                   Qt::AlignHCenter | Qt::AlignVCenter);

    // The address on an orange band along the bottom.
    const QRect band(0, size.height() - 40, size.width(), 40);
    fillVertical(p, band, QColor(0xF8, 0x90, 0x28), QColor(0xD8, 0x64, 0x00));
    p.fillRect(QRect(band.left(), band.top(), band.width(), 1), QColor(0xFF, 0xD0, 0x98));
    drawLines(p,
              {QRectF(10, band.top() + 6, size.width() - 20, 12),
               QRectF(10, band.top() + 22, size.width() - 20, 12)},
              {PostalAddress, QStringLiteral("Mobile: ") + Telephone},
              {Face::Latin, Qt::white, true}, Qt::AlignHCenter | Qt::AlignVCenter);
    return image;
}

// ---------------------------------------------- About-programmer card

void drawPortrait(QPainter& p, const QRectF& frame) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x60, 0xB0), 2));
    QLinearGradient backdrop(frame.topLeft(), frame.bottomLeft());
    backdrop.setColorAt(0, QColor(0xF4, 0xF8, 0xFF));
    backdrop.setColorAt(1, QColor(0xC4, 0xD8, 0xF0));
    p.setBrush(backdrop);
    p.drawRect(frame);
    p.setClipRect(frame.adjusted(1, 1, -1, -1));
    const QColor figure(0x70, 0x84, 0xA8);
    p.setPen(Qt::NoPen);
    p.setBrush(figure);
    const qreal cx = frame.center().x();
    const qreal unit = frame.width() / 10;
    p.drawEllipse(QPointF(cx, frame.top() + unit * 4.6), unit * 2.3, unit * 2.7);
    QPainterPath shoulders;
    shoulders.moveTo(frame.left() + unit * 0.6, frame.bottom() + 2);
    shoulders.cubicTo(frame.left() + unit * 0.6, frame.top() + unit * 8.6, cx - unit * 2.2,
                      frame.top() + unit * 8.0, cx, frame.top() + unit * 8.0);
    shoulders.cubicTo(cx + unit * 2.2, frame.top() + unit * 8.0, frame.right() - unit * 0.6,
                      frame.top() + unit * 8.6, frame.right() - unit * 0.6, frame.bottom() + 2);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.restore();
}

QImage paintProgrammerCard(QSize size, int scale) {
    QImage image = filledImage(size, QColor(LightBlue), scale);
    QPainter p(&image);
    const QRect card(0, 0, size.width(), 198);
    fillVertical(p, card, QColor(0xDC, 0xF0, 0xFF), QColor(LightBlue));
    p.setPen(QPen(QColor(0x30, 0x60, 0xC0), 2));
    p.drawRect(QRectF(card).adjusted(1, 1, -1, -1));
    drawFrame(p, card.adjusted(4, 4, -4, -4), QColor(0x80, 0xC0, 0xFF));

    drawFittedText(p, QRectF(20, 10, 300, 52), QStringLiteral("ٹیم تروانے تلیمار"),
                   {Face::Nastaliq, DarkBlue, true, false, 0});
    const QStringList skills = {
        QStringLiteral("Desktop programs in C++ and Qt"),
        QStringLiteral("Arabic and Urdu lettering on screen"),
        QStringLiteral("Teaching of computing and numerals"),
        QStringLiteral("Research on the Names and their values"),
    };
    QList<QRectF> boxes;
    for (qsizetype i = 0; i < skills.size(); ++i) {
        boxes.append(QRectF(24, 74 + 21 * i, 290, 15));
    }
    drawLines(p, boxes, skills, {Face::Latin, QColor(TextBlue), true, false, 14},
              Qt::AlignLeft | Qt::AlignVCenter);
    drawFittedText(p, QRectF(24, 164, 290, 16), QStringLiteral("Tel: ") + Telephone,
                   {Face::Latin, Orange.darker(110), true, false, 15},
                   Qt::AlignLeft | Qt::AlignVCenter);
    drawPortrait(p, QRectF(340, 18, 100, 162));

    // The band below the card, never seen in the window.
    fillVertical(p, QRectF(0, 198, size.width(), 46), QColor(0x80, 0x38, 0xB0),
                 QColor(0x58, 0x18, 0x88));
    drawFittedText(p, QRectF(0, 204, size.width(), 34), WebAddress,
                   {Face::Latin, QColor(0xE8, 0xD8, 0xFF), true, false, 14});
    return image;
}

QImage paintPersonIcon(QSize size, int scale) {
    QImage image = filledImage(size, QColor(0xE6, 0xEE, 0xFA), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size.width() / 32.0, size.height() / 32.0);
    p.setPen(Qt::NoPen);
    // Jacket.
    p.setBrush(QColor(0x20, 0x48, 0xB0));
    QPainterPath jacket;
    jacket.moveTo(3, 33);
    jacket.cubicTo(3, 22, 8, 19.5, 16, 19.5);
    jacket.cubicTo(24, 19.5, 29, 22, 29, 33);
    jacket.closeSubpath();
    p.drawPath(jacket);
    // Shirt and tie.
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(12.5, 19.8), QPointF(19.5, 19.8), QPointF(16, 28)}));
    p.setBrush(QColor(0xD8, 0x18, 0x18));
    p.drawPolygon(QPolygonF({QPointF(15, 20.5), QPointF(17, 20.5), QPointF(17.6, 27),
                             QPointF(16, 29.5), QPointF(14.4, 27)}));
    // Head and hair.
    p.setBrush(QColor(0xF2, 0xC8, 0x9C));
    p.drawEllipse(QPointF(16, 11.5), 6, 7);
    p.setBrush(QColor(0x3A, 0x28, 0x18));
    p.drawChord(QRectF(10, 4.3, 12, 11), 0, 180 * 16);
    return image;
}

// ------------------------------------------------------------- notices

void drawWarningSign(QPainter& p, const QPointF& centre, qreal radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient red(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    red.setColorAt(0, QColor(0xFF, 0x80, 0x50));
    red.setColorAt(1, QColor(0xC8, 0x28, 0x10));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(red);
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const qreal w = radius * 0.26;
    QPainterPath bar;
    bar.moveTo(centre.x() - w, centre.y() - radius * 0.62);
    bar.lineTo(centre.x() + w, centre.y() - radius * 0.62);
    bar.lineTo(centre.x() + w * 0.55, centre.y() + radius * 0.22);
    bar.lineTo(centre.x() - w * 0.55, centre.y() + radius * 0.22);
    bar.closeSubpath();
    p.drawPath(bar);
    p.drawEllipse(QPointF(centre.x(), centre.y() + radius * 0.5), w * 0.8, w * 0.8);
    p.restore();
}

QImage paintNotice(int number, QSize size, int scale) {
    QImage image = filledImage(size, QColor(LightBlue), scale);
    QPainter p(&image);
    drawFrame(p, QRect(QPoint(0, 0), size), QColor(FrameBlue));
    drawWarningSign(p, QPointF(size.width() - 30, 30), 20);

    const QStringList lines =
        number == 1 ? QStringList{QStringLiteral("آپ کا اسمِ اعظم نہیں ملا۔"),
                                  QStringLiteral("نام کا املا بدل کر دوبارہ کوشش کریں۔")}
                    : QStringList{QStringLiteral("براہِ کرم اپنے نام کے"),
                                  QStringLiteral("حروف منتخب کریں۔")};
    const qreal right = size.width() - 60;
    drawLines(p, {QRectF(14, 8, right - 14, 50), QRectF(14, 62, right - 14, 50)}, lines,
              {Face::Nastaliq, QColor(DeepOrange), true, false, 34},
              Qt::AlignRight | Qt::AlignVCenter);
    // The no-match notice says which value it searched: the word is part of
    // the picture, the number a label over it.
    if (number == 1)
        drawSearchedValueWord(p);
    return image;
}

// --------------------------------------------------------- results page

QImage paintResultsPage(QSize size, int scale) {
    QImage image = filledImage(size, QColor(0xFF, 0xD0, 0x40), scale);
    QPainter p(&image);
    fillVertical(p, QRectF(QPointF(0, 0), size), QColor(0xFF, 0xD8, 0x50),
                 QColor(0xF0, 0xB0, 0x10));
    p.setRenderHint(QPainter::Antialiasing);
    // The pale oval between the band and the credit line, behind the rows
    // of Names.
    const qreal rx = size.width() * 0.44;
    const qreal ry = (size.height() - 100) / 2.0;
    p.save();
    p.translate(size.width() / 2.0, 60 + ry);
    p.scale(1, ry / rx);
    QRadialGradient pale(QPointF(0, 0), rx);
    pale.setColorAt(0, QColor(0xFF, 0xF8, 0xDC));
    pale.setColorAt(0.8, QColor(0xFF, 0xF0, 0xB8));
    pale.setColorAt(1, QColor(0xFF, 0xE4, 0x88));
    // Cosmetic, so the squashed circle keeps an even rim; its width is in
    // device pixels, hence the scale.
    QPen rim(QColor(0xE0, 0xA0, 0x10), 2 * scale);
    rim.setCosmetic(true);
    p.setPen(rim);
    p.setBrush(pale);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();

    // The band at the top: the caption at the right and an equals sign
    // centred on x = 213, so the value label left of it reads as the value.
    const QRectF band(6, 6, size.width() - 12, 44);
    p.setPen(QPen(QColor(0xC8, 0x8C, 0x00), 1.5));
    p.setBrush(QColor(0xFF, 0xF2, 0xB8));
    p.drawRoundedRect(band, 10, 10);
    drawFittedText(p, QRectF(227, 7, band.right() - 233, 42), QStringLiteral("آپ کے نام کے اعداد"),
                   {Face::Nastaliq, QColor(TextBlue), true, false, 0},
                   Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(TextBlue));
    p.drawRect(QRectF(207, 24, 12, 2.2));
    p.drawRect(QRectF(207, 30, 12, 2.2));

    drawFittedText(p, QRectF(150, size.height() - 20, size.width() - 160, 12),
                   MakerName + QStringLiteral(" \u2022 Mobile: ") + Telephone,
                   {Face::Latin, QColor(0x8A, 0x74, 0x58), false, false, 10},
                   Qt::AlignRight | Qt::AlignVCenter);
    return image;
}

} // namespace

QImage paintSecondaryPicture(std::string_view id, QSize size, int scale) {
    if (id == "Logo") {
        return paintSplash(size, QPoint(18, 14),
                           QStringLiteral("Made by the ") + MakerName +
                               QStringLiteral(", software developers and teachers"),
                           scale);
    }
    if (id == "Aboutfrm") {
        return paintSplash(size, QPoint(16, 14),
                           QStringLiteral("Programmed by the ") + MakerName +
                               QStringLiteral(" \u2022 ") + WebAddress,
                           scale);
    }
    if (id == "AllahImg") {
        return paintAllahImg(size, scale);
    }
    if (id.starts_with("AniL/")) {
        return paintAniFrame(numberAfterSlash(id), size, scale);
    }
    if (id == "frmAbout") {
        return paintProgrammerCard(size, scale);
    }
    if (id == "frmAboutIcon") {
        return paintPersonIcon(size, scale);
    }
    if (id.starts_with("NoAl/")) {
        return paintNotice(numberAfterSlash(id), size, scale);
    }
    if (id == "ResultsForm") {
        return paintResultsPage(size, scale);
    }
    return {};
}

} // namespace tt::painter

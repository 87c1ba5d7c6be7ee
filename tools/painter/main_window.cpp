// The main window's pictures: its background, the program icon, the window
// buttons, the section tabs, the letter keys with their tips, the scroll
// arrows, the name caption and the find button.
#include "assets/guidance.h"
#include "assets/identity.h"
#include "assets/sections.h"
#include "assets/texts.h"
#include "core/numerology.h"
#include "tools/painter/common.h"
#include "tools/painter/painter.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tt::painter {

namespace {

// Pixel row where the header ends and the light-blue body begins.
constexpr int BodyTop = 92;

// --------------------------------------------------------------- helpers

QString fromUtf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

int numberAfterSlash(std::string_view id) {
    return std::stoi(std::string(id.substr(id.find('/') + 1)));
}

// Two strokes meeting at the tip.
void drawChevron(QPainter& p, QPointF tip, QPointF arm1, QPointF arm2, const QColor& color,
                 qreal width) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(std::array<QPointF, 3>{arm1, tip, arm2}.data(), 3);
    p.restore();
}

// ----------------------------------------------------------- background

void paintHeader(QPainter& p, int width) {
    fillVertical(p, QRectF(0, 0, width, BodyTop), QColor(0xF4, 0xFA, 0xFF), QColor(LightBlue));
    p.setRenderHint(QPainter::Antialiasing);

    // Lavender strip along the top with the title in orange; it ends before
    // the window buttons so they stand on a calm ground.
    const QRectF strip(52, 4, 410, 25);
    QLinearGradient lavender(strip.topLeft(), strip.bottomLeft());
    lavender.setColorAt(0, QColor(0xEC, 0xE2, 0xFF));
    lavender.setColorAt(1, QColor(0xC8, 0xB4, 0xF0));
    p.setPen(QPen(QColor(0xA0, 0x88, 0xD8), 1));
    p.setBrush(lavender);
    p.drawRoundedRect(strip, 12, 12);
    const QRectF titleBox = strip.adjusted(40, 5, -12, -5);
    drawFittedText(p, titleBox.translated(1, 1), QString::fromUtf8(assets::ProgramTitle),
                   {Face::Latin, QColor(0x80, 0x40, 0x00), true, false, 0});
    drawFittedText(p, titleBox, QString::fromUtf8(assets::ProgramTitle),
                   {Face::Latin, QColor(0xFF, 0x8C, 0x10), true, false, 0});

    // The green banner with the title in large Nastaliq.
    const QRectF banner(96, 33, 424, 54);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xCF, 0xFF, 0x90));
    p.drawRect(banner);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const int y : {34, 37, 83, 86}) {
        p.fillRect(QRect(96, y, 424, 1), QColor(0x7F, 0xFF, 0x00));
    }
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF urduBox = banner.adjusted(40, 3, -40, -3);
    drawFittedText(p, urduBox.translated(1, 1), fromUtf8(assets::ProgramTitleUrdu),
                   {Face::Nastaliq, QColor(0x90, 0xC8, 0x60), true, false, 0});
    drawFittedText(p, urduBox, fromUtf8(assets::ProgramTitleUrdu),
                   {Face::Nastaliq, QColor(0x10, 0x80, 0x20), true, false, 0});

    // The emblem overlaps the strip's left end.
    drawAllahDisc(p, QRectF(6, 5, 80, 80), QColor(DiscGreen), QColor(InkGreen));
}

void paintBody(QPainter& p, QSize size) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, BodyTop, size.width(), size.height() - BodyTop), QColor(LightBlue));
    const QColor frame(FrameBlue);
    const int right = size.width() - 2;
    const int bottom = size.height() - 2;
    p.fillRect(QRect(1, BodyTop, right, 1), frame);
    p.fillRect(QRect(1, bottom, right, 1), frame);
    p.fillRect(QRect(1, BodyTop, 1, bottom - BodyTop + 1), frame);
    p.fillRect(QRect(right, BodyTop, 1, bottom - BodyTop + 1), frame);
    // The divider between the tab column and the panel: columns 199 and 200.
    p.fillRect(QRect(199, BodyTop, 2, bottom - BodyTop), frame);
}

QImage paintBookForm(QSize size, int scale) {
    QImage image = filledImage(size, QColor(LightBlue), scale);
    QPainter p(&image);
    paintHeader(p, size.width());
    paintBody(p, size);
    return image;
}

QImage paintIcon(QSize size, int scale) {
    QImage image = blankImage(size, QImage::Format_ARGB32_Premultiplied, scale);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawAllahDisc(p, QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), QColor(DiscGreen),
                  QColor(0x0B, 0x5D, 0x1E));
    return image;
}

// ------------------------------------------------------- window buttons

QImage paintWindowButton(int number, QSize size, int scale) {
    const bool pressed = number % 2 == 0;
    const QColor face(0xD6, 0xF6, 0xC0);
    const QColor ink(0x1B, 0x6E, 0x1B);
    QImage image = filledImage(size, face, scale);
    QPainter p(&image);
    const QRect all(QPoint(0, 0), size);
    drawFrame(p, all, QColor(0x3C, 0xA0, 0x3C));
    drawBevel(p, all.adjusted(1, 1, -1, -1), face, pressed);

    const int shift = pressed ? 1 : 0;
    p.translate(shift, shift);
    switch ((number + 1) / 2) {
    case 1: { // close
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ink, 1.7, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(4, 4), QPointF(11, 11));
        p.drawLine(QPointF(11, 4), QPointF(4, 11));
        break;
    }
    case 2: // about: a question mark
        drawFittedText(p, QRectF(4, 3, 7, 9), QStringLiteral("?"),
                       {Face::Latin, ink, true, false, 0});
        break;
    default: // minimise: a bar at the bottom
        p.fillRect(QRect(4, 9, 7, 2), ink);
        break;
    }
    return image;
}

// ---------------------------------------------------------- section tabs

QImage paintTab(int number, QSize size, int scale) {
    const bool highlighted = number % 2 == 0;
    QImage image = filledImage(size, QColor(LightBlue), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate = QRectF(QPointF(0, 0), size).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient green(plate.topLeft(), plate.bottomLeft());
    if (highlighted) {
        green.setColorAt(0, QColor(0xD8, 0xFF, 0xA8));
        green.setColorAt(0.5, QColor(0xA6, 0xF5, 0x6A));
        green.setColorAt(1, QColor(0x84, 0xE0, 0x48));
    } else {
        green.setColorAt(0, QColor(0xEE, 0xFA, 0xE2));
        green.setColorAt(0.5, QColor(0xD6, 0xF2, 0xC0));
        green.setColorAt(1, QColor(0xC0, 0xE6, 0xA6));
    }
    p.setPen(QPen(QColor(FrameBlue), 2));
    p.setBrush(green);
    p.drawRoundedRect(plate, 8, 8);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plate.adjusted(2, 2, -2, -2), 6, 6);

    const QColor ink = highlighted ? QColor(0x10, 0x30, 0xC0) : QColor(0x5E, 0x6B, 0x12);
    drawFittedText(p, plate.adjusted(10, 6, -10, -6),
                   fromUtf8(assets::SectionOfTab((number + 1) / 2).urduTitle),
                   {Face::Nastaliq, ink, false, false, 36});
    return image;
}

// ----------------------------------------------------------- letter keys

// Where a key's letter is lettered, above its value; the keys differ by a
// few pixels, so the smallest key's room is the room of all.
QRectF keyLetterBox(QSize size) {
    return QRectF(4, 3, size.width() - 8, size.height() - 22);
}

const TextStyle KeyLetter{Face::Naskh, QColor(TextBlue), true, false, 44};

// One pixel size for all 28 letters, the largest at which every one of them
// fits the smallest key: fitted one by one, a short letter such as ت would
// come out much larger than a deep one such as خ, and the keyboard would not
// read as one set.
qreal keyLetterPixelSize() {
    static const qreal size = [] {
        const QRectF room = keyLetterBox(QSize(48, 51));
        qreal least = KeyLetter.maxPixelSize;
        for (const Letter& letter : Letters()) {
            least = std::min(least, fittedPixelSize(room, fromUtf8(letter.arabic), KeyLetter));
        }
        return least;
    }();
    return size;
}

QImage paintKey(int key, QSize size, int scale) {
    QImage image = filledImage(size, QColor(LightBlue), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(FrameBlue), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3), 4, 4);

    const Letter& letter = Letters()[static_cast<std::size_t>(key)];
    const QColor blue(TextBlue);
    TextStyle style = KeyLetter;
    style.maxPixelSize = keyLetterPixelSize();
    drawFittedText(p, keyLetterBox(size), fromUtf8(letter.arabic), style);
    drawFittedText(p, QRectF(4, size.height() - 17, size.width() - 8, 11),
                   QString::number(FindNo(letter.number)), {Face::Latin, blue, true, false, 0});
    return image;
}

// A tip reads from right to left: the key's letter, a slash, the Urdu letter.
QString tipText(int key) {
    const Letter& letter = Letters()[static_cast<std::size_t>(key)];
    return fromUtf8(letter.arabic) + QStringLiteral(" / ") + fromUtf8(letter.urdu);
}

QRectF tipBox(QSize size) {
    return QRectF(5, 3, size.width() - 10, size.height() - 6);
}

const TextStyle TipLetters{Face::Naskh, QColor(TextBlue), true, false, 30};

// One pixel size for the seven tips, as for the keys: ک / گ is the tallest
// pair and would otherwise be lettered smaller than the others.
qreal tipPixelSize() {
    static const qreal size = [] {
        qreal least = TipLetters.maxPixelSize;
        for (const Letter& letter : Letters()) {
            if (!letter.urdu.empty())
                least = std::min(least, fittedPixelSize(tipBox(QSize(75, 36)),
                                                        tipText(letter.keyIndex), TipLetters));
        }
        return least;
    }();
    return size;
}

QImage paintTip(int key, QSize size, int scale) {
    QImage image = filledImage(size, Qt::white, scale);
    QPainter p(&image);
    fillVertical(p, QRectF(QPointF(0, 0), size), Qt::white, QColor(0xC8, 0xE4, 0xFF));
    drawFrame(p, QRect(QPoint(0, 0), size), QColor(FrameBlue));

    TextStyle style = TipLetters;
    style.maxPixelSize = tipPixelSize();
    drawFittedText(p, tipBox(size), tipText(key), style);
    return image;
}

// ------------------------------------------------------- scroll arrows

QImage paintSideArrow(bool pointsLeft, QSize size, int scale) {
    QImage image = filledImage(size, QColor(LightBlue), scale);
    QPainter p(&image);
    const QColor rule(0x50, 0x90, 0xE8);
    p.fillRect(QRect(0, 0, 1, size.height()), rule);
    p.fillRect(QRect(size.width() - 1, 0, 1, size.height()), rule);
    const qreal mid = size.height() / 2.0;
    const qreal tipX = pointsLeft ? 1.6 : size.width() - 1.6;
    const qreal armX = pointsLeft ? size.width() - 1.8 : 1.8;
    drawChevron(p, QPointF(tipX, mid), QPointF(armX, mid - 3.6), QPointF(armX, mid + 3.6),
                QColor(0x18, 0x40, 0xC0), 1.3);
    return image;
}

// Up or down chevron in the middle, a pair of rules on each side of it.
QImage paintRuledArrow(bool pointsUp, QSize size, int scale) {
    QImage image = filledImage(size, QColor(LightBlue), scale);
    QPainter p(&image);
    const QColor rule(0x50, 0x90, 0xE8);
    const int w = size.width();
    const int h = size.height();
    const int gap = 9;
    const int ruleLength = w / 2 - gap - 3;
    for (const int y : {h / 2 - 2, h / 2 + 1}) {
        p.fillRect(QRect(3, y, ruleLength, 1), rule);
        p.fillRect(QRect(w - 3 - ruleLength, y, ruleLength, 1), rule);
    }
    const qreal cx = w / 2.0;
    const qreal tipY = pointsUp ? 2 : h - 2;
    const qreal armY = pointsUp ? h - 2.5 : 2.5;
    const qreal spread = h * 0.6;
    drawChevron(p, QPointF(cx, tipY), QPointF(cx - spread, armY), QPointF(cx + spread, armY),
                QColor(0x18, 0x40, 0xC0), 1.7);
    return image;
}

// ------------------------------------------- name caption, find button

QImage paintNameCaption(QSize size, int scale) {
    QImage image = filledImage(size, QColor(LightBlue), scale);
    QPainter p(&image);
    drawFittedText(p, QRectF(3, 2, size.width() - 6, size.height() - 4),
                   QStringLiteral("آپ کا نام:"),
                   {Face::Nastaliq, QColor(TextBlue), true, false, 0});
    return image;
}

// Shown over the name strip when a paste found the clipboard's owner silent
// ("The clipboard did not answer.") or found no text on the clipboard. One
// line, as large as the strip allows, in red as a warning.
QImage paintPasteHint(std::string_view words, QSize size, int scale) {
    QImage image = filledImage(size, QColor(LightBlue), scale);
    QPainter p(&image);
    drawFittedText(p, QRectF(4, 2, size.width() - 8, size.height() - 4), QString::fromUtf8(words),
                   {Face::Nastaliq, QColor(0xC8, 0x18, 0x18), true, false, 0});
    return image;
}

// ------------------------------------------- the newcomer's words

// A paragraph's lines, filled word by word as far as width allows; each
// line's outline has its ink from x = 0 and its baseline at y = 0.
std::vector<QPainterPath> filledLines(const QString& text, const QFont& f, qreal width) {
    std::vector<QPainterPath> lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && textOutline(longer, f).boundingRect().width() > width) {
            lines.push_back(textOutline(line, f));
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines.push_back(textOutline(line, f));
    return lines;
}

// As few lines as width allows, made as even as they can be, so that no
// word is left alone on the last line.
std::vector<QPainterPath> wrappedLines(const QString& text, const QFont& f, qreal width) {
    std::vector<QPainterPath> best = filledLines(text, f, width);
    for (qreal narrower = width * 0.95; narrower > width / 2; narrower *= 0.95) {
        std::vector<QPainterPath> tried = filledLines(text, f, narrower);
        if (tried.size() > best.size())
            break;
        best = std::move(tried);
    }
    return best;
}

// A paragraph set from top, right-aligned for Urdu, left for English, with
// its baselines lineStep apart; returns where its lowest ink ends. Without
// a painter it is only measured.
qreal setParagraph(QPainter* p, const QString& text, const QFont& f, qreal lineStep, qreal width,
                   qreal top) {
    const std::vector<QPainterPath> lines = wrappedLines(text, f, width);
    if (lines.empty())
        return top;
    qreal ascent = 0;
    for (const QPainterPath& line : lines)
        ascent = std::max(ascent, -line.boundingRect().top());
    qreal baseline = top + ascent;
    qreal bottom = top;
    for (const QPainterPath& line : lines) {
        const QRectF ink = line.boundingRect();
        const qreal x = text.isRightToLeft() ? width - ink.right() : -ink.left();
        if (p)
            p->fillPath(line.translated(x, baseline), QColor(TextBlue));
        bottom = std::max(bottom, baseline + ink.bottom());
        baseline += lineStep;
    }
    return bottom;
}

// The first-use hint: where to begin, in Urdu (Nastaliq, as the program's
// other Urdu) over the English. The sizes shrink together until the whole
// text fits the picture, so no word is ever cut.
QImage paintFirstUseHint(QSize size, int scale) {
    const QString urdu = fromUtf8(assets::FirstUseHintUrdu);
    const QString english = fromUtf8(assets::FirstUseHintEnglish);
    // A little room all round, for the ink that antialiasing spreads.
    constexpr qreal Side = 3;
    const qreal width = size.width() - 2 * Side;
    qreal urduPx = 22;
    const auto englishPx = [&urduPx] { return urduPx * 0.7; };
    const auto layOut = [&](QPainter* p) {
        const QFont u = font(Face::Nastaliq, urduPx);
        const QFont e = font(Face::Latin, englishPx());
        const qreal urduEnd = setParagraph(p, urdu, u, urduPx * 2.1, width, 0);
        return setParagraph(p, english, e, englishPx() * 1.45, width, urduEnd + urduPx * 0.8);
    };
    while (urduPx > 8 && layOut(nullptr) > size.height() - 2 * Side)
        urduPx -= 0.5;
    QImage image = filledImage(size, QColor(LightBlue), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(Side, Side);
    layOut(&p);
    return image;
}

// The word over the name's value while it is composed: its "value".
QImage paintLiveValueCaption(QSize size, int scale) {
    QImage image = filledImage(size, QColor(LightBlue), scale);
    QPainter p(&image);
    drawFittedText(p, QRectF(2, 1, size.width() - 4, size.height() - 2),
                   fromUtf8(assets::LiveValueCaption),
                   {Face::Nastaliq, QColor(TextBlue), true, false, 0});
    return image;
}

QImage paintFindButton(bool pressed, QSize size, int scale) {
    const QColor face(0xD6, 0xF6, 0xC0);
    QImage image = filledImage(size, face, scale);
    QPainter p(&image);
    const QRect all(QPoint(0, 0), size);
    fillVertical(p, all, pressed ? face.darker(104) : face.lighter(104),
                 pressed ? face.lighter(104) : face.darker(106));
    drawFrame(p, all, QColor(0x3C, 0xA0, 0x3C));
    drawBevel(p, all.adjusted(1, 1, -1, -1), face, pressed);
    drawBevel(p, all.adjusted(2, 2, -2, -2), face.lighter(104), pressed);
    const int shift = pressed ? 1 : 0;
    drawFittedText(p, QRectF(20 + shift, 3 + shift, size.width() - 40, size.height() - 6),
                   QStringLiteral("تلاش"), {Face::Nastaliq, QColor(TextBlue), true, false, 0});
    return image;
}

} // namespace

QImage paintMainWindowPicture(std::string_view id, QSize size, int scale) {
    if (id == "BookForm") {
        return paintBookForm(size, scale);
    }
    if (id == "Icon") {
        return paintIcon(size, scale);
    }
    if (id.starts_with("CrossL/")) {
        return paintWindowButton(numberAfterSlash(id), size, scale);
    }
    if (id.starts_with("OptList/")) {
        return paintTab(numberAfterSlash(id), size, scale);
    }
    if (id.starts_with("Digits/")) {
        return paintKey(numberAfterSlash(id), size, scale);
    }
    if (id.starts_with("mTips/")) {
        return paintTip(numberAfterSlash(id), size, scale);
    }
    if (id == "MovLeft" || id == "MovRight") {
        return paintSideArrow(id == "MovLeft", size, scale);
    }
    if (id == "MovUp" || id == "MovDown") {
        return paintRuledArrow(id == "MovUp", size, scale);
    }
    if (id == "AapKaNaam") {
        return paintNameCaption(size, scale);
    }
    if (id == "PasteHint") {
        return paintPasteHint(assets::PasteHintUrdu, size, scale);
    }
    if (id == "PasteNoText") {
        return paintPasteHint(assets::PasteNoTextUrdu, size, scale);
    }
    if (id == "FirstUseHint") {
        return paintFirstUseHint(size, scale);
    }
    if (id == "LiveValueCaption") {
        return paintLiveValueCaption(size, scale);
    }
    if (id == "FindBtn" || id == "FindBtnP") {
        return paintFindButton(id == "FindBtnP", size, scale);
    }
    if (id == "picFind" || id == "Pictures") {
        return filledImage(size, QColor(LightBlue), scale);
    }
    return {};
}

} // namespace tt::painter

#include "forms/KeptPage.h"

#include "assets/name_meanings.h"
#include "assets/texts.h"
#include "core/typing.h"
#include "platform/windowing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <algorithm>

namespace tt::forms {

namespace {

// The page's layout, in units of the results page's pixels: a Name stands at
// the size of its picture.
constexpr qreal PageWidth = 440;
constexpr qreal HeadingBaseline = 46;
constexpr qreal HeadingNameScale = 1.3; // the name a little larger than a Name
constexpr int HeadingTextSize = 26;
constexpr qreal HeadingGap = 12;
constexpr qreal RuleY = 64;
constexpr qreal FirstRowTop = 80;
constexpr qreal NumberRight = 432;
constexpr int NumberSize = 16;
constexpr qreal NamesRight = 396;
constexpr qreal TextLeft = 16;
constexpr int LatinSize = 10;
constexpr qreal LineSpacing = 1.3;
constexpr qreal UrduLinePadding = 3;
constexpr qreal MeaningsGap = 4;
constexpr qreal RowGap = 14;
constexpr qreal ColumnGap = 16;
constexpr int FooterSize = 9;
constexpr qreal FooterHeight = 30;
const QColor Ink(Qt::black);
const QColor Quiet(0x70, 0x70, 0x70);

QFont fontOfSize(int pixels) {
    QFont font = platform::labelFont(0, false);
    font.setPixelSize(pixels);
    return font;
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Text in the direction it is read, set against the right edge of its box
// whatever the direction of the program's layout: a transliteration, or a
// row's number "(1", left to right as the results page shows it.
QTextOption atTheRight(Qt::LayoutDirection direction) {
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(direction);
    return option;
}

qreal textHeight(const QString& text, qreal width) {
    const QRectF room(0, 0, width, 1e6);
    return QFontMetricsF(fontOfSize(LatinSize))
               .boundingRect(room, Qt::TextWordWrap, text)
               .height() *
           LineSpacing;
}

} // namespace

KeptPage::KeptPage(KeptNames names)
    : names_(std::move(names)), outlines_(platform::PrintOutlines::read()) {
    qreal top = FirstRowTop;
    for (std::size_t i = 0; i < names_.rows.size(); ++i) {
        rows_.push_back(layRow(static_cast<int>(i) + 1, names_.rows[i], top));
        top += rows_.back().namesHeight + MeaningsGap + rows_.back().meaningsHeight + RowGap;
    }
    size_ = QSizeF(PageWidth, top + FooterHeight);
}

qreal KeptPage::pairColumnWidth() {
    return (NamesRight - TextLeft - ColumnGap) / 2;
}

// A single Name's meaning takes the row's width; a pair's share it, each
// under its own Name, the first on the right.
KeptPage::Row KeptPage::layRow(int number, const Match& match, qreal top) const {
    Row row{number, {}, {}, 0, 0, top};
    for (const int n : {match.first, match.second}) {
        const platform::NameInk* ink = outlines_.name(n);
        const platform::UrduWords* urdu = outlines_.urduMeaning(n);
        if (!ink || !urdu)
            continue;
        const bool second = !row.names.empty();
        row.names.push_back(ink);
        row.namesHeight = std::max<qreal>(row.namesHeight, ink->size.height());
        const assets::NameMeaning meaning = assets::MeaningOf(n);
        Meaning m{urdu,
                  {},
                  fromUtf8(meaning.transliteration) + QStringLiteral(": ") +
                      fromUtf8(meaning.english),
                  second || !match.pair ? TextLeft : NamesRight - pairColumnWidth(),
                  second ? TextLeft + pairColumnWidth() : NamesRight,
                  urdu->bounds.height() + 2 * UrduLinePadding,
                  0};
        m.urduLines = platform::wrapWords(*urdu, m.right - m.left);
        m.latinHeight = textHeight(m.latin, m.right - m.left);
        row.meaningsHeight = std::max(row.meaningsHeight, m.urduHeight() + m.latinHeight);
        row.meanings.push_back(std::move(m));
    }
    return row;
}

void KeptPage::paint(QPainter& painter, const QRectF& area) const {
    const qreal scale = std::min(area.width() / size_.width(), area.height() / size_.height());
    painter.save();
    painter.translate(area.left() + (area.width() - size_.width() * scale) / 2, area.top());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintHeading(painter);
    for (const Row& row : rows_)
        paintRow(painter, row);
    paintFooter(painter);
    painter.restore();
}

QImage KeptPage::picture(qreal scale, int margin) const {
    const QSize inner = (size_ * scale).toSize();
    QImage image(inner + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(margin, margin), inner));
    return image;
}

// Read right to left: the name, "=", the value; centred across the page.
void KeptPage::paintHeading(QPainter& painter) const {
    const platform::LetterInk name = outlines_.word(KeysOfText(names_.name.toStdU32String()));
    const QFont font = fontOfSize(HeadingTextSize);
    const QFontMetricsF metrics(font);
    const QString equals = QStringLiteral("=");
    const QString value = QString::number(names_.value);
    const qreal nameWidth = name.advance * HeadingNameScale;
    const qreal total = nameWidth + HeadingGap + metrics.horizontalAdvance(equals) + HeadingGap +
                        metrics.horizontalAdvance(value);
    // A long name is set smaller, so the heading always fits the page.
    const qreal fit = std::min(1.0, (PageWidth - 2 * TextLeft) / total);
    painter.save();
    painter.translate(PageWidth / 2, HeadingBaseline);
    painter.scale(fit, fit);
    qreal right = total / 2;
    painter.save();
    painter.translate(right - nameWidth, 0);
    painter.scale(HeadingNameScale, HeadingNameScale);
    name.draw(painter, Ink);
    painter.restore();
    right -= nameWidth + HeadingGap;
    painter.setFont(font);
    painter.setPen(Ink);
    for (const QString& word : {equals, value}) {
        right -= metrics.horizontalAdvance(word);
        painter.drawText(QPointF(right, 0), word);
        right -= HeadingGap;
    }
    painter.restore();
    painter.setPen(QPen(Quiet, 0.6));
    painter.drawLine(QPointF(TextLeft, RuleY), QPointF(PageWidth - TextLeft, RuleY));
}

// Right to left as on the results page: the number, then the Names, a
// pair's second left of its first; their meanings beneath.
void KeptPage::paintRow(QPainter& painter, const Row& row) const {
    const QFont numberFont = fontOfSize(NumberSize);
    const QFontMetricsF metrics(numberFont);
    painter.setFont(numberFont);
    painter.setPen(Ink);
    const qreal numberTop = row.top + (row.namesHeight - metrics.height()) / 2;
    painter.drawText(QRectF(TextLeft, numberTop, NumberRight - TextLeft, metrics.height()),
                     QStringLiteral("(") + QString::number(row.number),
                     atTheRight(Qt::LeftToRight));
    qreal right = NamesRight;
    for (const platform::NameInk* name : row.names) {
        right -= name->size.width();
        painter.save();
        painter.translate(right, row.top + (row.namesHeight - name->size.height()) / 2);
        name->draw(painter, Ink);
        painter.restore();
    }
    for (const Meaning& meaning : row.meanings)
        paintMeaning(painter, meaning, row.top + row.namesHeight + MeaningsGap);
}

// The Urdu wrapped in its column, each line at the column's right and only a
// word wider than the column set smaller; the English wrapped beneath.
void KeptPage::paintMeaning(QPainter& painter, const Meaning& meaning, qreal top) const {
    const qreal room = meaning.right - meaning.left;
    qreal lineTop = top + UrduLinePadding;
    for (const platform::WrappedLine& line : meaning.urduLines) {
        const qreal fit = std::min(1.0, room / std::max(line.right - line.left, 1.0));
        painter.save();
        painter.translate(meaning.right, lineTop);
        painter.scale(fit, fit);
        painter.translate(-line.right, -meaning.urdu->bounds.top());
        for (std::size_t w = line.first; w < line.end; ++w)
            painter.fillPath(meaning.urdu->words[w], Ink);
        painter.restore();
        lineTop += meaning.urduLineHeight;
    }
    painter.setFont(fontOfSize(LatinSize));
    painter.setPen(Quiet);
    painter.drawText(QRectF(meaning.left, top + meaning.urduHeight(), room, meaning.latinHeight),
                     meaning.latin, atTheRight(Qt::LeftToRight));
}

// The program's name and the name searched, as text a reader's search finds.
void KeptPage::paintFooter(QPainter& painter) const {
    const qreal top = size_.height() - FooterHeight;
    painter.setPen(QPen(Quiet, 0.6));
    painter.drawLine(QPointF(TextLeft, top + 6), QPointF(PageWidth - TextLeft, top + 6));
    painter.setFont(fontOfSize(FooterSize));
    const QString text = fromUtf8(assets::ProgramTitle) + QStringLiteral(" \u00B7 \u2067") +
                         names_.name + QStringLiteral(" = ") + QString::number(names_.value) +
                         QStringLiteral("\u2069");
    painter.drawText(QRectF(TextLeft, top + 10, PageWidth - 2 * TextLeft, FooterHeight - 10), text,
                     QTextOption(Qt::AlignHCenter | Qt::AlignTop));
}

} // namespace tt::forms

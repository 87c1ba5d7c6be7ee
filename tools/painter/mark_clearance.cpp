#include "mark_clearance.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tt::painter {

namespace {

constexpr char32_t Damma = 0x064F;
constexpr char32_t Sukun = 0x0652;

// A ring's reflection upside down misses a few of its pixels at most.
constexpr qreal RingUnevenness = 0.2;

bool isInk(const QImage& layer, int x, int y) {
    return layer.rect().contains(x, y) && layer.constScanLine(y)[x] >= InkCoverage;
}

// The smallest rectangle of pixels holding a layer's ink; empty without ink.
QRect inkArea(const QImage& layer) {
    int left = layer.width();
    int top = layer.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < layer.height(); ++y) {
        const uchar* line = layer.constScanLine(y);
        for (int x = 0; x < layer.width(); ++x) {
            if (line[x] >= InkCoverage) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Ink of the mark on, or next to, ink of the other layer: no white between.
bool touches(const QImage& mark, const QRect& area, const QImage& other) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!isInk(mark, x, y)) {
                continue;
            }
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (isInk(other, x + dx, y + dy)) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

bool onEdge(const QImage& layer, const QRect& area) {
    return area.left() == 0 || area.top() == 0 || area.right() == layer.width() - 1 ||
           area.bottom() == layer.height() - 1;
}

// White that cannot be reached from outside the ink without crossing it: the
// counter of a ring, or of a damma's loop where it is large enough to show.
bool enclosesWhite(const QImage& layer, const QRect& area) {
    const QRect box = area.adjusted(-1, -1, 1, 1);
    std::vector<char> reached(static_cast<std::size_t>(box.width() * box.height()), 0);
    const auto at = [&](int x, int y) -> char& {
        return reached[static_cast<std::size_t>((y - box.top()) * box.width() + x - box.left())];
    };
    std::vector<QPoint> open;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const bool border =
                x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
            if (border && !isInk(layer, x, y)) {
                at(x, y) = 1;
                open.emplace_back(x, y);
            }
        }
    }
    while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            if (box.contains(q) && !at(q.x(), q.y()) && !isInk(layer, q.x(), q.y())) {
                at(q.x(), q.y()) = 1;
                open.push_back(q);
            }
        }
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!at(x, y) && !isInk(layer, x, y)) {
                return true;
            }
        }
    }
    return false;
}

// How far the ink is from its own reflection upside down, as a share of
// its pixels: a ring is near 0, a damma's loop over its tail is not.
qreal unevenness(const QImage& layer, const QRect& area) {
    int ink = 0;
    int unmatched = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const bool here = isInk(layer, x, y);
            ink += here ? 1 : 0;
            unmatched += here && !isInk(layer, x, area.top() + area.bottom() - y) ? 1 : 0;
        }
    }
    return ink ? static_cast<qreal>(unmatched) / ink : 0;
}

int darkest(const QImage& layer, const QRect& area) {
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* line = layer.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            most = std::max(most, static_cast<int>(line[x]));
        }
    }
    return most;
}

// A mark further than this from every other ink, in ems, floats loose of
// its letter: a kasra under nothing reads as belonging to no letter. Above
// the letters a mark may stand higher: a fatha over ک is set well clear of
// its stroke, or it reads as the second stroke of گ.
constexpr qreal ReachBelow = 0.17;
constexpr qreal ReachAbove = 0.25;

// Whether a mark sits under its letter rather than over it.
bool isBelow(const NameLettering& lettering, std::size_t mark) {
    const ShapedGlyph& g = lettering.glyphs[mark];
    const QRectF letter =
        g.base >= 0 ? lettering.glyphs[static_cast<std::size_t>(g.base)].ink.boundingRect()
                    : lettering.letters.boundingRect();
    return g.ink.boundingRect().center().y() > letter.center().y();
}

// Whether the mark has ink within reach pixels of the other ink.
bool near(const QImage& mark, const QRect& area, const QImage& other, int reach) {
    const QRect window = area.adjusted(-reach, -reach, reach, reach).intersected(other.rect());
    for (int y = window.top(); y <= window.bottom(); ++y) {
        for (int x = window.left(); x <= window.right(); ++x) {
            if (!isInk(other, x, y)) {
                continue;
            }
            for (int v = std::max(area.top(), y - reach); v <= std::min(area.bottom(), y + reach);
                 ++v) {
                for (int u = std::max(area.left(), x - reach);
                     u <= std::min(area.right(), x + reach); ++u) {
                    if (isInk(mark, u, v)) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// What a mark is measured against at one scale: the letters' ink, and the
// ink of the letters and every other mark together.
struct Ground {
    QImage letters;
    QImage others;
    int darkest = 0; // the letters' darkest pixel
    int reach = 0;   // in pixels
};

Ground groundOf(const NameLettering& lettering, std::size_t mark, QSize size, int scale) {
    QPainterPath others = lettering.letters;
    for (std::size_t i = 0; i < lettering.glyphs.size(); ++i) {
        if (lettering.glyphs[i].mark && i != mark) {
            others.addPath(lettering.glyphs[i].ink);
        }
    }
    Ground g;
    g.letters = paintLayer(lettering.letters, lettering.pen, size, scale);
    g.others = paintLayer(others, lettering.pen, size, scale);
    g.darkest = darkest(g.letters, g.letters.rect());
    const qreal reach = isBelow(lettering, mark) ? ReachBelow : ReachAbove;
    g.reach = static_cast<int>(std::ceil(reach * lettering.em * scale));
    return g;
}

// What is wrong with one mark at one scale; empty when nothing is.
QString faultOf(const ShapedGlyph& mark, const Ground& ground, QSize size, int scale) {
    const QImage ink = paintLayer(mark.ink, 0, size, scale);
    const QRect area = inkArea(ink);
    if (area.isEmpty()) {
        return QStringLiteral("has no ink");
    }
    if (touches(ink, area, ground.letters)) {
        return QStringLiteral("runs into a letter");
    }
    if (onEdge(ink, area)) {
        return QStringLiteral("is cut by the edge");
    }
    // A sukun is a ring: white enclosed, and even from top to bottom. A
    // damma's loop may enclose white at 2x, but its tail makes it uneven.
    const bool ring = enclosesWhite(ink, area) && unevenness(ink, area) <= RingUnevenness;
    if (mark.character == Sukun && !ring) {
        return QStringLiteral("is a sukun that is no ring");
    }
    if (mark.character == Damma && ring) {
        return QStringLiteral("is a damma that reads as a sukun");
    }
    // A tenth below the letters' darkest is the spread of antialiasing.
    if (darkest(ink, area) < ground.darkest * 9 / 10) {
        return QStringLiteral("is fainter than the letters");
    }
    if (!near(ink, area, ground.others, ground.reach)) {
        return QStringLiteral("floats loose of its letter");
    }
    return {};
}

// Clear at both scales, and of the other marks too where that can be had.
bool clearAtBothScales(const ShapedGlyph& mark, const Ground (&grounds)[2], QSize size,
                       bool ofMarks) {
    for (int scale = 1; scale <= 2; ++scale) {
        const Ground& g = grounds[scale - 1];
        if (!faultOf(mark, g, size, scale).isEmpty()) {
            return false;
        }
        if (ofMarks) {
            const QImage ink = paintLayer(mark.ink, 0, size, scale);
            if (touches(ink, inkArea(ink), g.others)) {
                return false;
            }
        }
    }
    return true;
}

// The moves tried for a mark, shortest first, up to 4 pixels aside and 14
// up or down; a move away from its letter costs less than one towards it,
// which would crowd the letter.
std::vector<QPointF> movesFor(bool below) {
    constexpr qreal Step = 0.5;
    constexpr int Across = 8; // steps to either side
    constexpr int Along = 28; // steps up or down
    const qreal away = below ? 1 : -1;
    std::vector<std::pair<qreal, QPointF>> moves;
    for (int i = -Across; i <= Across; ++i) {
        for (int j = -Along; j <= Along; ++j) {
            const QPointF move(i * Step, j * Step);
            const qreal towards = move.y() * away < 0 ? 0.5 * std::abs(move.y()) : 0;
            moves.emplace_back(std::hypot(move.x(), move.y()) + towards, move);
        }
    }
    std::stable_sort(moves.begin(), moves.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QPointF> ordered;
    for (const auto& m : moves) {
        ordered.push_back(m.second);
    }
    return ordered;
}

// A hairline mark (the dagger alif) washes out to grey at 1x: it is given
// the letters' pen, and the pen again while that is not enough.
void strengthen(ShapedGlyph& mark, const Ground (&grounds)[2], QSize size,
                const NameLettering& lettering) {
    for (int widen = 1; widen <= 4; ++widen) {
        const QImage ink = paintLayer(mark.ink, 0, size, 1);
        const QRect area = inkArea(ink);
        if (area.isEmpty() || darkest(ink, area) >= grounds[0].darkest * 9 / 10) {
            return;
        }
        QPainterPathStroker pen;
        pen.setWidth(lettering.pen);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        mark.ink = (mark.ink + pen.createStroke(mark.ink)).simplified();
    }
}

void clearMark(NameLettering& lettering, std::size_t i, QSize size) {
    ShapedGlyph& mark = lettering.glyphs[i];
    const Ground grounds[2] = {groundOf(lettering, i, size, 1), groundOf(lettering, i, size, 2)};
    strengthen(mark, grounds, size, lettering);
    if (clearAtBothScales(mark, grounds, size, true)) {
        return;
    }
    const std::vector<QPointF> moves = movesFor(isBelow(lettering, i));
    for (const bool ofMarks : {true, false}) {
        for (const QPointF& move : moves) {
            ShapedGlyph moved = mark;
            moved.ink.translate(move);
            if (clearAtBothScales(moved, grounds, size, ofMarks)) {
                mark = moved;
                return;
            }
        }
    }
}

} // namespace

QImage paintLayer(const QPainterPath& ink, qreal pen, QSize size, int scale) {
    QImage layer(size * scale, QImage::Format_Alpha8);
    layer.fill(0);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.fillPath(ink, Qt::black);
    if (pen > 0) {
        p.strokePath(ink, QPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    return layer;
}

std::vector<MarkFault> markFaults(const NameLettering& lettering, QSize size, int scale) {
    std::vector<MarkFault> faults;
    for (std::size_t i = 0; i < lettering.glyphs.size(); ++i) {
        if (!lettering.glyphs[i].mark) {
            continue;
        }
        const QString fault =
            faultOf(lettering.glyphs[i], groundOf(lettering, i, size, scale), size, scale);
        if (!fault.isEmpty()) {
            faults.push_back({i, fault});
        }
    }
    return faults;
}

void clearMarks(NameLettering& lettering, QSize size) {
    for (std::size_t i = 0; i < lettering.glyphs.size(); ++i) {
        if (lettering.glyphs[i].mark) {
            clearMark(lettering, i, size);
        }
    }
    lettering.marks = QPainterPath();
    lettering.marks.setFillRule(Qt::WindingFill);
    for (const ShapedGlyph& g : lettering.glyphs) {
        if (g.mark) {
            lettering.marks.addPath(g.ink);
        }
    }
}

} // namespace tt::painter

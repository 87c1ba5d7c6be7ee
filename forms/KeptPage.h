// The page the user keeps of a search, to save or print: the name set in the
// Names' own face with its value, then one row per match, its number and its
// Names lettered as on the results page, and beneath them what each Name
// means. It is drawn from the search's result alone, the Names as outlines
// and the words as text, so paper shows it sharp at any resolution.
#pragma once

#include "core/numerology.h"
#include "platform/printoutlines.h"

#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace tt::forms {

// What one search found, as the user keeps it.
struct KeptNames {
    QString name; // the composed name, letters in reading order
    int value = 0;
    std::vector<Match> rows;
};

class KeptPage {
public:
    explicit KeptPage(KeptNames names);

    // The page's size in its own units: one unit is a pixel of the results
    // window's page.
    QSizeF size() const { return size_; }
    // Paints the page into area, as large as it fits, centred across it and
    // from its top.
    void paint(QPainter& painter, const QRectF& area) const;
    // The page on white at scale pixels a unit, with margin pixels around it.
    QImage picture(qreal scale, int margin) const;
    // The narrowest room a meaning is given, in units: a pair's column.
    static qreal pairColumnWidth();

private:
    // A Name's meaning under it: the Urdu as its lettering's outline,
    // wrapped into the lines the column has room for, the transliteration
    // and English as text, within the Name's column.
    struct Meaning {
        const platform::UrduWords* urdu = nullptr;
        std::vector<platform::WrappedLine> urduLines;
        QString latin;
        qreal left = 0;
        qreal right = 0;
        qreal urduLineHeight = 0;
        qreal latinHeight = 0;
        qreal urduHeight() const { return urduLineHeight * qreal(urduLines.size()); }
    };
    struct Row {
        int number = 0;
        std::vector<const platform::NameInk*> names; // in reading order
        std::vector<Meaning> meanings;               // one a Name, in the same order
        qreal namesHeight = 0;
        qreal meaningsHeight = 0;
        qreal top = 0;
    };

    Row layRow(int number, const Match& match, qreal top) const;
    void paintHeading(QPainter& painter) const;
    void paintRow(QPainter& painter, const Row& row) const;
    void paintMeaning(QPainter& painter, const Meaning& meaning, qreal top) const;
    void paintFooter(QPainter& painter) const;

    KeptNames names_;
    platform::PrintOutlines outlines_;
    std::vector<Row> rows_;
    QSizeF size_;
};

} // namespace tt::forms

/*
 * Gives a window's clickable controls a pointing hand and a two-language tooltip, and builds the
 * tooltip texts for letter keys and for Names. keyTip, explainName and markClickable all pass
 * their Urdu-then-English text through bilingual, which splits it at the first line break into two
 * styled paragraphs. keyTip reads the letter tables, and explainName reads the meaning table.
 */
#include "forms/Guidance.h"

#include "assets/designs.h"
#include "assets/guidance.h"
#include "assets/name_meanings.h"
#include "core/typing.h"

namespace tt::forms {

void markClickable(QWidget* window, const platform::Controls& controls, assets::WindowId id) {
    for (const assets::ControlTip& entry : assets::ClickableControls()) {
        if (entry.window != id)
            continue;
        // An entry without a control stands for the window itself.
        QWidget* target = entry.control ? controls.require<QWidget>(*entry.control) : window;
        target->setCursor(Qt::PointingHandCursor);
        // A control with an empty tip gets only the cursor.
        if (!entry.tip.empty())
            target->setToolTip(
                bilingual(QString::fromUtf8(entry.tip.data(), std::ssize(entry.tip))));
    }
}

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

// The other letters typed or pasted as key k, in the order the table keeps.
QString otherLetters(const Letter& letter) {
    QStringList others;
    for (const TypedLetter& t : TypedLetters()) {
        const QString c = QString::fromUcs4(&t.character, 1);
        // The letter's own Arabic form is left out, so it is never listed among its other letters.
        if (t.keyIndex == letter.keyIndex && c != text(letter.arabic))
            others << c;
    }
    return others.join(QLatin1Char(' '));
}

} // namespace

QString keyTip(int k) {
    const Letter& letter = Letters()[static_cast<std::size_t>(k)];
    const QString others = otherLetters(letter);
    const QString value = QString::number(FindNo(letter.number));
    QString english = text(letter.name);
    // Only the first character is raised; the rest keeps the table's case.
    english[0] = english[0].toUpper();
    const QString format = text(others.isEmpty() ? assets::KeyTip : assets::KeyTipAlso);
    // Each line names the letter in its own language.
    const auto line = [&](int n, const QString& name) {
        // The format's line n holds one language; the name, letter and value fill its three lowest
        // placeholders, and the other letters take the next one left.
        QString filled =
            format.section(QLatin1Char('\n'), n, n).arg(name, text(letter.arabic), value);
        return others.isEmpty() ? filled : filled.arg(others);
    };
    return line(0, text(assets::LetterNamesUrdu[static_cast<std::size_t>(k)])) + QLatin1Char('\n') +
           line(1, english);
}

void explainName(QWidget* picture, int n) {
    const assets::NameMeaning meaning = assets::MeaningOf(n);
    // An empty Urdu meaning counts as no Name, and the tooltip is cleared.
    if (meaning.urdu.empty()) {
        picture->setToolTip({});
        return;
    }
    picture->setToolTip(bilingual(text(meaning.urdu) + QLatin1Char('\n') +
                                  text(meaning.transliteration) + QStringLiteral(" — ") +
                                  text(meaning.english)));
}

QString bilingual(const QString& urduThenEnglish, int urduPoints, int englishPoints,
                  const QString& colour) {
    const QString urdu = urduThenEnglish.section(QLatin1Char('\n'), 0, 0).toHtmlEscaped();
    // Everything after the first line break is English, so the English may span several lines.
    const QString english = urduThenEnglish.section(QLatin1Char('\n'), 1).toHtmlEscaped();
    const QString style = colour.isEmpty() ? QString() : QStringLiteral("color:%1;").arg(colour);
    return QStringLiteral("<div style='%1'>"
                          "<p dir='rtl' align='right' style='font-family:\"Noto Naskh Arabic\","
                          "\"DejaVu Sans\"; font-size:%2pt; line-height:125%'>%3</p>"
                          "<p dir='ltr' align='left' style='font-family:\"DejaVu Sans\"; "
                          "font-size:%4pt'>%5</p></div>")
        .arg(style, QString::number(urduPoints), urdu, QString::number(englishPoints), english);
}

platform::DigitLabel* makeValueLabel(QWidget* parent) {
    // The look is taken from the results design's CodeL entry; without one, a plain label of
    // ValueDigits digits is made.
    for (const assets::ControlDesign& d : assets::ResultsFormDesign().controls) {
        if (d.id == assets::Id(assets::ResultsFormControl::CodeL))
            return platform::makeLabel(parent, d);
    }
    return new platform::DigitLabel(assets::ValueDigits, parent);
}

} // namespace tt::forms

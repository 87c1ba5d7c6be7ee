// What shows a newcomer the way in the main window: the first-use hint, the
// name's value while it is composed, the whole name on the strip, and a word
// about Latin letters.
#include "assets/guidance.h"
#include "forms/Accessibility.h"
#include "forms/BookForm.h"
#include "forms/Guidance.h"

#include <QTimer>

namespace tt::forms {

namespace {

constexpr int HintMargin = 16;        // pixels around the hint in the empty panel
constexpr int LatinHintShown = 12000; // milliseconds, long enough to read it twice
// Below the last row of keys, right of the find button: no control is there.
const QRect LiveValuePlace(236, 352, 76, 52);
const char* const HintColour = "#1b3a8c"; // the blue of the panels' lettering
constexpr int HintUrduPoints = 14;
constexpr int HintEnglishPoints = 11;

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

} // namespace

// Urdu first, then English. Naskh, not Nastaliq: Qt lays Nastaliq's
// descending joins out over the next line. The panel is empty until a tab
// opens, so the hint covers nothing.
void BookForm::showFirstUseHint() {
    PictureBox* panel = ui_.Pictures;
    auto* hint = new QLabel(panel);
    hint->setTextFormat(Qt::RichText);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignTop);
    hint->setText(bilingual(text(assets::FirstUseHintUrdu) + QLatin1Char('\n') +
                                text(assets::FirstUseHintEnglish),
                            HintUrduPoints, HintEnglishPoints, QLatin1String(HintColour)));
    hint->setGeometry(panel->rect().adjusted(HintMargin, HintMargin, -HintMargin, -HintMargin));
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint->setAccessibleName(text(assets::FirstUseHintEnglish));
    hint->setAccessibleDescription(text(assets::FirstUseHintUrdu));
    hint->show();
    hint_ = hint;
}

// The value line under the keys and the strip's words follow every change of
// the name; a screen reader hears the new value as the label's new name.
void BookForm::showValue() {
    const int value = strip_.name().NameValue();
    if (!liveValue_) {
        liveValue_ = makeValueLabel(strip_.keyboardPanel());
        liveValue_->setGeometry(LiveValuePlace);
        liveValue_->setAlignment(Qt::AlignCenter);
    }
    liveValue_->setText(text(assets::LiveValueCaption) + QLatin1Char('\n') +
                        QString::number(value));
    liveValue_->setVisible(value > 0);
    describeValue(liveValue_, value);

    PictureBox* strip = strip_.stripBox();
    const QString words = value > 0
                              ? text(assets::StripTip).arg(strip_.text(), QString::number(value))
                              : text(assets::EmptyStripTip);
    strip->setToolTip(bilingual(words));
    strip->setAccessibleDescription(words);
    // A letter arrived: the hint about Latin letters has done its work.
    delete latinHint_.data();
}

// Once a run: after that the user knows, and a tip at every key would nag.
// It looks like a tooltip, but stays while the user goes on typing (a
// tooltip goes at the next key); clicks pass through it to the keys below.
void BookForm::sayArabicLetters() {
    if (saidArabicLetters_)
        return;
    saidArabicLetters_ = true;
    openKeyboard();
    const PictureBox* strip = strip_.stripBox();
    auto* hint = new QLabel(bilingual(text(assets::LatinLettersHint)), this);
    hint->setObjectName(QStringLiteral("latinLettersHint"));
    hint->setAccessibleName(text(assets::LatinLettersHint));
    hint->setWordWrap(true);
    hint->setMargin(4);
    hint->setFrameStyle(QFrame::Box | QFrame::Plain);
    hint->setAutoFillBackground(true);
    hint->setBackgroundRole(QPalette::ToolTipBase);
    hint->setForegroundRole(QPalette::ToolTipText);
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint below = strip->mapTo(this, QPoint(0, strip->height() + 2));
    const int width = strip_.keyboardPanel()->width() - 2 * strip->x();
    hint->setGeometry(below.x(), below.y(), width, hint->heightForWidth(width));
    hint->show();
    latinHint_ = hint;
    QTimer::singleShot(LatinHintShown, hint, &QObject::deleteLater);
}

} // namespace tt::forms

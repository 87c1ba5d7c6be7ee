// What shows a newcomer the way in the main window: the first-use hint, the
// name's value while it is composed, the whole name on the strip, and a word
// about Latin letters.
#include "assets/guidance.h"
#include "forms/Accessibility.h"
#include "forms/BookForm.h"
#include "forms/Guidance.h"

#include "platform/pictures.h"
#include "platform/units.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace tt::forms {

namespace {

constexpr int HintMargin = 16;        // pixels around the hint in the empty panel
constexpr int LatinHintShown = 12000; // milliseconds, long enough to read it twice
// Below the last row of keys, right of the find button: no control is there.
const QRect LiveValuePlace(236, 352, 76, 52);
// The value's digits stand under the picture of its word.
constexpr int CaptionHeight = 22;
// A dark blue for the digits: 7.3 to 1 on the light blue, where the results
// window's own value colour reaches only 2.3 to 1.
const QColor ValueColour(0x1b, 0x3a, 0x8c);

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

// Takes its widget away at the next press of a mouse button anywhere in the
// program; the press itself goes on to where it was meant.
class GoneAtNextClick : public QObject {
public:
    explicit GoneAtNextClick(QWidget* widget) : QObject(widget) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            parent()->deleteLater();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Urdu first, then English, painted with the program's other captions. The
// panel is empty until a tab opens, so the hint covers nothing.
void BookForm::showFirstUseHint() {
    PictureBox* panel = ui_.Pictures;
    auto* hint = new PictureBox(panel);
    hint->setObjectName(QStringLiteral("firstUseHint"));
    hint->setFits(true);
    hint->setPicture(platform::Picture("FirstUseHint"));
    platform::Move(hint, assets::Pixels{HintMargin}, assets::Pixels{HintMargin});
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    hint->setAccessibleName(text(assets::FirstUseHintEnglish));
    hint->setAccessibleDescription(text(assets::FirstUseHintUrdu));
    hint->show();
    hint_ = hint;
}

// The value's word is a picture over the digits, which keep the results
// window's face but not its pale colour, too faint to read on the light blue.
platform::DigitLabel* BookForm::makeLiveValue() {
    platform::DigitLabel* label = makeValueLabel(strip_.keyboardPanel());
    label->setGeometry(LiveValuePlace);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setContentsMargins(0, CaptionHeight, 0, 0);
    label->setColour(ValueColour);
    auto* caption = new PictureBox(label);
    caption->setObjectName(QStringLiteral("liveValueCaption"));
    caption->setFits(true);
    caption->setPicture(platform::Picture("LiveValueCaption"));
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// The value line under the keys and the strip's words follow every change of
// the name; a screen reader hears the new value as the label's new name.
void BookForm::showValue() {
    const int value = strip_.name().NameValue();
    if (!liveValue_)
        liveValue_ = makeLiveValue();
    liveValue_->setText(QString::number(value));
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
// It lies over two rows of keys, so it goes at the next click, and with the
// keyboard when a tab is clicked.
void BookForm::sayArabicLetters() {
    if (saidArabicLetters_)
        return;
    saidArabicLetters_ = true;
    openKeyboard();
    const PictureBox* strip = strip_.stripBox();
    // Its English asks for the program's DejaVu Sans, as a tooltip's does.
    platform::loadProgramFonts();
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
    new GoneAtNextClick(hint);
    QTimer::singleShot(LatinHintShown, hint, &QObject::deleteLater);
}

} // namespace tt::forms

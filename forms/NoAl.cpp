#include "forms/NoAl.h"

#include "assets/designs.h"
#include "assets/guidance.h"
#include "forms/Accessibility.h"
#include "forms/Guidance.h"
#include "forms/WindowKeys.h"

#include <QKeyEvent>

namespace tt::forms {

namespace {

// Under the notice's warning sign, right of its text: the picture letters
// the word in the upper of two lines of one height centred in the place, so
// the value's line begins at the place's middle.
const QRect ValuePlace(assets::SearchedValueLeft,
                       assets::SearchedValueTop + assets::SearchedValueHeight / 2,
                       assets::SearchedValueWidth, assets::SearchedValueHeight / 2);
const QColor ValueColour = platform::fromBgr(assets::DeepOrange);

} // namespace

NoAl::Ui NoAl::Ui::from(const platform::Controls& controls) {
    return {.Picture1 = controls.require<platform::PictureBox>(assets::NoAlControl::Picture1),
            .Picture2 = controls.require<platform::PictureBox>(assets::NoAlControl::Picture2)};
}

NoAl::NoAl() {
    setupWindow(this, assets::NoAlDesign());
    const platform::Controls controls = platform::buildControls(this, assets::NoAlDesign());
    ui_ = Ui::from(controls);
    describeControls(this, controls, assets::NoAlDesign().window);
    markClickable(this, controls, assets::NoAlDesign().window);
    // The value is part of the notice: a click on it dismisses the notice too.
    value_ = new platform::DigitLabel(assets::RowDigits, Picture1());
    value_->setColour(ValueColour);
    value_->setGeometry(ValuePlace);
    value_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    value_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Dismissing only hides: the next search shows the same window again.
    connect(Picture1(), &platform::PictureBox::clicked, this, &QWidget::hide);
    connect(Picture2(), &platform::PictureBox::clicked, this, &QWidget::hide);
}

void NoAl::setSearchedValue(int value) {
    auto text = [value](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), std::ssize(utf8)).arg(value);
    };
    value_->setText(QString::number(value));
    value_->setAccessibleName(text(assets::SearchedValue));
    Picture1()->setAccessibleDescription(text(assets::SearchedValueDescription));
}

void NoAl::keyPressEvent(QKeyEvent* event) {
    if (keyUse(FrontWindow::Notice, *event) == KeyUse::Dismiss)
        hide();
    else
        PictureBox::keyPressEvent(event);
}

platform::PictureBox* NoAl::Picture1() const {
    return ui_.Picture1;
}

platform::PictureBox* NoAl::Picture2() const {
    return ui_.Picture2;
}

void NoAl::showWindow(const QWidget* owner) {
    platform::placeWindow(this, assets::NoAlDesign(), owner);
    show();
    raise();
}

} // namespace tt::forms

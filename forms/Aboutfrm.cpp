#include "forms/Aboutfrm.h"
#include "assets/identity.h"

#include "forms/Accessibility.h"
#include "forms/Guidance.h"
#include "platform/services.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tt::forms {

using platform::PictureBox;

Aboutfrm::Aboutfrm() {
    const auto& design = assets::AboutfrmDesign();
    platform::setupWindow(this, design);
    setWindowIcon(QIcon(platform::Picture("Icon")));
    const platform::Controls controls = platform::buildControls(this, design);
    ui_ = EmblemControls::from(controls);
    describeControls(this, controls, design.window);
    markClickable(this, controls, design.window);
    platform::placeWindow(this, design);
    takeFrames();

    connect(this, &PictureBox::activated, this, &Aboutfrm::Form_Activate);
    connect(&Timer1_, &platform::IntervalTimer::tick, this, &Aboutfrm::Timer1_Timer);
    connect(Picture1(), &PictureBox::clicked, this, &Aboutfrm::Picture1_Click);
    // The address acts on a click of its own; it must not pass the press on
    // to the background picture, whose click would hide the box.
    Label1()->installEventFilter(this);
}

PictureBox* Aboutfrm::Picture1() const {
    return ui_.Picture1;
}
PictureBox* Aboutfrm::AllahImg() const {
    return ui_.AllahImg;
}
PictureBox* Aboutfrm::Label1() const {
    return ui_.Label1;
}

void Aboutfrm::showWindow() {
    show();
    raise();
    activateWindow();
}

void Aboutfrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        hide();
    else
        PictureBox::keyPressEvent(event);
}

void Aboutfrm::showEvent(QShowEvent* event) {
    // Window systems that do not activate a shown window still see it turn.
    if (Timer1_.interval() == 0)
        Form_Activate();
    else
        catchUp(Timer1_.resume());
    PictureBox::showEvent(event);
}

void Aboutfrm::hideEvent(QHideEvent* event) {
    // Out of sight the emblem changes nothing on screen: the timer sleeps,
    // and the next show catches up with the ticks it let pass.
    Timer1_.pause();
    letGoOfFrames();
    PictureBox::hideEvent(event);
}

void Aboutfrm::takeFrames() {
    const platform::ImageList frames("AniL");
    for (int n = 1; n <= FrameCount; ++n)
        AniL_[static_cast<std::size_t>(n - 1)] = frames.picture(n);
}

// Each frame is small, but the 27 together are 0.2 MB, kept for nothing
// while the box is away; the emblem keeps the frame it shows.
void Aboutfrm::letGoOfFrames() {
    AniL_.fill(QPixmap());
    platform::ImageList("AniL").letGo(FrameCount);
}

void Aboutfrm::Form_Activate() {
    AniStep = -1;
    AniFrame = 14;
    Timer1_.setInterval(10);
    // The window system may report an activation only after the box was put
    // away: the count starts, but the program is not woken for it.
    if (!isVisible())
        Timer1_.pause();
}

void Aboutfrm::Timer1_Timer() {
    nextFrame();
    showFrame();
}

void Aboutfrm::nextFrame() {
    AniFrame = static_cast<std::int16_t>(AniFrame + AniStep);
    if (AniFrame < 1) {
        AniFrame = 2;
        AniStep = 1;
    }
    if (AniFrame > FrameCount) {
        AniFrame = FrameCount - 1;
        AniStep = -1;
    }
}

void Aboutfrm::catchUp(qint64 ticks) {
    if (ticks == 0)
        return;
    // The frames come round every cycle, so only the rest of one is stepped.
    for (qint64 i = 0; i < ticks % Cycle; ++i)
        nextFrame();
    showFrame();
}

void Aboutfrm::showFrame() {
    if (AniL_.front().isNull())
        takeFrames();
    AllahImg()->setPicture(AniL_[static_cast<std::size_t>(AniFrame - 1)]);
}

bool Aboutfrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Label1())
        return PictureBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        labelPressed_ = true;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = labelPressed_ && Label1()->rect().contains(mouse->position().toPoint());
        if (mouse->buttons() == Qt::NoButton)
            labelPressed_ = false;
        if (click)
            Label1_Click();
        return true;
    }
    default:
        return PictureBox::eventFilter(watched, event);
    }
}

void Aboutfrm::Label1_Click() {
    platform::services().openWebPage(QString::fromUtf8(assets::MakersWebPage));
}

void Aboutfrm::Picture1_Click() {
    hide();
}

} // namespace tt::forms

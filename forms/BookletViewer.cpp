#include "forms/BookletViewer.h"

#include "assets/sections.h"
#include "assets/texts.h"
#include "forms/AllPics.h"
#include "platform/services.h"
#include "platform/units.h"

#include <QCoreApplication>
#include <QWheelEvent>

namespace tt::forms {

using assets::Pixels;
using platform::PictureBox;

namespace {

constexpr Pixels ScrollStep{20};   // per tick
constexpr int ScrollInterval = 50; // milliseconds
// A wheel's notch (120 eighths of a degree) scrolls three steps; a touchpad
// sends a notch in finer pieces, which add up to steps as they come.
constexpr int WheelPerStep = 120 / 3;
// PageUp and PageDown: as many steps as fit the viewport, so the line at its
// edge stays in view.
constexpr int StepsPerPage = assets::bookform::ViewportHeight.value / ScrollStep.value;
constexpr const char* Crlf = "\r\n";

// The sections between the first and the keyboard show one page each, in
// page box 0.
static_assert([] {
    for (int t = 2; t < assets::KeyboardTab; ++t) {
        if (assets::SectionOfTab(t).pages != 1)
            return false;
    }
    return true;
}());

const platform::ImageList& OptList() {
    static const platform::ImageList list("OptList");
    return list;
}

} // namespace

BookletViewer::Ui BookletViewer::Ui::from(const platform::Controls& controls) {
    using C = assets::BookFormControl;
    Ui ui{.MovUp = controls.require<PictureBox>(C::MovUp),
          .MovDown = controls.require<PictureBox>(C::MovDown),
          .picFind = controls.require<PictureBox>(C::picFind),
          .Pictures = controls.require<PictureBox>(C::Pictures)};
    for (std::size_t i = 0; i < assets::Sections.size(); ++i)
        ui.tabs[i] = controls.require<PictureBox>(assets::Sections[i].tab);
    ui.Pic[0] = controls.require<PictureBox>(C::Pic, 0);
    return ui;
}

// Every tab starts in its normal look: no section is open.
BookletViewer::BookletViewer(QWidget* window, const platform::Controls& controls)
    : window_(window), ui_(Ui::from(controls)) {
    for (int t = 1; t < assets::KeyboardTab; ++t)
        tab(t)->setPicture(OptList().picture(assets::SectionOfTab(t).normal));
    connectTabs();
    connectArrows();
}

BookletViewer::~BookletViewer() = default;

void BookletViewer::connectTabs() {
    connect(tab(1), &PictureBox::clicked, this, &BookletViewer::openFirstSection);
    for (int t = 2; t < assets::KeyboardTab; ++t)
        connect(tab(t), &PictureBox::clicked, this, [this, t] { openSingleSection(t); });
    connect(tab(assets::KeyboardTab), &PictureBox::clicked, this, &BookletViewer::showKeyboard);
}

void BookletViewer::connectArrows() {
    for (const bool up : {true, false}) {
        PictureBox* arrow = up ? ui_.MovUp : ui_.MovDown;
        connect(arrow, &PictureBox::mouseDown, this, [this, up] {
            scrollUp_ = up;
            ticked_ = false;
            MovPage(true);
        });
        // A click shorter than the first tick still moves one step.
        connect(arrow, &PictureBox::mouseUp, this, [this] {
            MovPage(false);
            if (!ticked_)
                step(scrollUp_);
            ticked_ = true;
        });
        arrow->installEventFilter(this);
    }
    ui_.Pictures->installEventFilter(this);
    page(0)->installEventFilter(this);
    connect(&timer1_, &platform::IntervalTimer::tick, this, &BookletViewer::Timer1Timer);
}

// The wheel over the viewport, a page or an arrow.
bool BookletViewer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && sectionShown()) {
        wheel(static_cast<QWheelEvent&>(*event).angleDelta().y());
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Turned towards the reader (a positive delta), the wheel goes to the start.
void BookletViewer::wheel(int delta) {
    if ((delta > 0) != (wheelRest_ > 0))
        wheelRest_ = 0; // turned back: the pieces of the other way are dropped
    wheelRest_ += delta;
    const int steps = wheelRest_ / WheelPerStep;
    wheelRest_ -= steps * WheelPerStep;
    for (int i = 0; i < std::abs(steps); ++i)
        step(steps > 0);
}

bool BookletViewer::scrollByKey(int key) {
    if (!sectionShown())
        return false;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        step(key == Qt::Key_Up);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        for (int i = 0; i < StepsPerPage; ++i)
            step(key == Qt::Key_PageUp);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // Each step comes nearer the stop, where step() ends the loop.
        while (step(key == Qt::Key_Home)) {
        }
        return true;
    default:
        return false;
    }
}

bool BookletViewer::sectionShown() const {
    return pageCount_ > 0 && !keyboardShown();
}

// Every tab comes here.
void BookletViewer::Selection(int t) {
    emit sectionOpened();
    for (int other = 1; other <= static_cast<int>(assets::Sections.size()); ++other)
        tab(other)->setPicture(OptList().picture(assets::SectionOfTab(other).normal));
    tab(t)->setPicture(OptList().picture(assets::SectionOfTab(t).selected));
}

// Hides the pages, stopping at the first page box that does not exist yet;
// the keyboard panel is hidden only when all seven do. Callers set the panel
// themselves anyway. Nothing shows the pages all at once, so this only hides.
void BookletViewer::Visibility() {
    for (PictureBox* p : ui_.Pic) {
        if (!p)
            return;
        p->hide();
    }
    ui_.picFind->hide();
}

void BookletViewer::MovPage(bool StartN) {
    timer1_.setInterval(StartN ? ScrollInterval : 0);
}

// The seven pages stand one below the other from the top, whatever
// scrolling came before.
void BookletViewer::openFirstSection() {
    const assets::Section& section = assets::SectionOfTab(1);
    pageCount_ = FirstSectionPages;
    Selection(1);
    ui_.picFind->hide();
    PictureBox* first = page(0);
    first->show();
    platform::setTop(first, Pixels{0});
    for (int i = 0; i < FirstSectionPages; ++i) {
        PictureBox* p = page(i);
        if (!p) {
            p = first->cloneHidden();
            p->installEventFilter(this);
            ui_.Pic[static_cast<std::size_t>(i)] = p;
        }
        if (i >= 1) {
            const PictureBox* above = page(i - 1);
            platform::setTop(p, platform::Top(above) + platform::Height(above));
        }
        p->show();
        if (!givePage(p, section.firstPage + i))
            return;
    }
    ui_.MovDown->setVisible(section.scrolls);
    ui_.MovUp->hide();
}

void BookletViewer::openSingleSection(int t) {
    const assets::Section& section = assets::SectionOfTab(t);
    pageCount_ = 1;
    Selection(t);
    Visibility();
    releaseHiddenPages();
    ui_.picFind->hide();
    PictureBox* first = page(0);
    first->show();
    if (!givePage(first, section.firstPage))
        return;
    platform::setTop(first, Pixels{0});
    ui_.MovDown->setVisible(section.scrolls);
    ui_.MovUp->hide();
}

void BookletViewer::showKeyboard() {
    Selection(assets::KeyboardTab);
    Visibility();
    releaseHiddenPages();
    ui_.picFind->show();
}

// A page out of view gives its picture up, so only the open section's pages
// stay decoded; the section's next opening gives every page anew.
void BookletViewer::releaseHiddenPages() {
    for (PictureBox* p : ui_.Pic) {
        if (p && p->isHidden())
            p->clearPicture();
    }
}

// Input runs inside a tick: the arrow's release may stop the scroll and a
// tab may lay out other pages; nothing after it reads the pages. A tick that
// falls due meanwhile is let go: the pages move one step a tick.
void BookletViewer::Timer1Timer() {
    if (ticking_.held())
        return;
    ticked_ = true;
    const PictureBox* other = scrollUp_ ? ui_.MovDown : ui_.MovUp;
    const bool otherShown = !other->isHidden();
    if (step(scrollUp_) && otherShown) {
        const platform::ReentryGuard::Scope ticking(ticking_);
        platform::doEvents();
    }
}

// One step of 20 pixels, as a tick of a held arrow takes it: towards the
// start until page box 0 is at the top, towards the end until the last
// page's bottom is at or above the viewport's. At the stop the arrow of that
// way hides and nothing moves (false); a move shows the other arrow.
bool BookletViewer::step(bool up) {
    if (pageCount_ < 1)
        return false;
    PictureBox* arrow = up ? ui_.MovUp : ui_.MovDown;
    const PictureBox* last = page(pageCount_ - 1);
    const bool atStop =
        up ? platform::Top(page(0)) >= Pixels{0}
           : platform::Top(last) <= -(platform::Height(last) - assets::bookform::ViewportHeight);
    if (atStop) {
        arrow->hide();
        return false;
    }
    scrollPages(up ? ScrollStep : -ScrollStep);
    (up ? ui_.MovDown : ui_.MovUp)->show();
    return true;
}

// The pages move together, so their stack stays closed.
void BookletViewer::scrollPages(Pixels step) {
    for (int i = 0; i < pageCount_; ++i)
        platform::setTop(page(i), platform::Top(page(i)) + step);
}

// False when the page could not be loaded: the program is ending then.
bool BookletViewer::givePage(PictureBox* pageBox, int pageNumber) {
    const platform::LoadedPicture loaded = allPics().LoadPage(pageNumber);
    if (loaded.error != platform::PictureError::None) {
        ErrHandler(loaded.error, loaded.description, pageNumber);
        return false;
    }
    pageBox->setPicture(loaded.pixmap);
    return true;
}

// A missing or broken page leaves the booklet unusable: say why and end.
void BookletViewer::ErrHandler(platform::PictureError kind, const QString& description,
                               int pageNumber) {
    timer1_.setInterval(0);
    emit endingForError();
    const QString ending = QString::fromLatin1(Crlf) + QString::fromLatin1(Crlf) +
                           QString::fromUtf8(assets::EndingText);
    const QString text = kind == platform::PictureError::Invalid
                             ? QString::fromUtf8(assets::InvalidPageFile)
                                       .arg(QCoreApplication::applicationDirPath())
                                       .arg(pageNumber) +
                                   ending
                             : description + ending;
    platform::services().showCritical(window_, text);
    platform::services().endProgram();
}

AllPics& BookletViewer::allPics() {
    if (!allPics_)
        allPics_ = std::make_unique<AllPics>();
    return *allPics_;
}

} // namespace tt::forms

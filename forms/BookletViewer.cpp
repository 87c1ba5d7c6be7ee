#include "forms/BookletViewer.h"

#include "assets/texts.h"
#include "forms/AllPics.h"
#include "platform/services.h"
#include "platform/units.h"

#include <QCoreApplication>

namespace tt::forms {

using assets::Pixels;
using platform::PictureBox;

namespace {

constexpr Pixels ScrollStep{20};   // per tick
constexpr int ScrollInterval = 50; // milliseconds
constexpr const char* Crlf = "\r\n";

const platform::ImageList& OptList() {
    static const platform::ImageList list("OptList");
    return list;
}

} // namespace

BookletViewer::Ui BookletViewer::Ui::from(const platform::Controls& controls) {
    Ui ui{
        .tabs = {controls.require<PictureBox>("Picture1"), controls.require<PictureBox>("Picture2"),
                 controls.require<PictureBox>("Picture3"), controls.require<PictureBox>("Picture4"),
                 controls.require<PictureBox>("Picture5")},
        .MovUp = controls.require<PictureBox>("MovUp"),
        .MovDown = controls.require<PictureBox>("MovDown"),
        .picFind = controls.require<PictureBox>("picFind")};
    ui.Pic[0] = controls.require<PictureBox>("Pic", 0);
    return ui;
}

// Every tab starts in its normal look: no section is open.
BookletViewer::BookletViewer(QWidget* window, platform::Controls& controls)
    : window_(window), controls_(controls), ui_(Ui::from(controls)) {
    tab(1)->setPicture(OptList().picture(1));
    tab(2)->setPicture(OptList().picture(3));
    tab(3)->setPicture(OptList().picture(5));
    connectTabs();
    connectArrows();
}

BookletViewer::~BookletViewer() = default;

void BookletViewer::connectTabs() {
    connect(tab(1), &PictureBox::clicked, this, &BookletViewer::openFirstSection);
    connect(tab(2), &PictureBox::clicked, this, [this] { openSingleSection(tab(2), 4, 8, true); });
    connect(tab(3), &PictureBox::clicked, this, [this] { openSingleSection(tab(3), 6, 9, false); });
    connect(tab(4), &PictureBox::clicked, this, [this] { openSingleSection(tab(4), 8, 10, true); });
    connect(tab(5), &PictureBox::clicked, this, &BookletViewer::showKeyboard);
}

void BookletViewer::connectArrows() {
    for (const bool up : {true, false}) {
        PictureBox* arrow = up ? ui_.MovUp : ui_.MovDown;
        connect(arrow, &PictureBox::mouseDown, this, [this, up] {
            scrollUp_ = up;
            MovPage(true);
        });
        connect(arrow, &PictureBox::mouseUp, this, [this] { MovPage(false); });
    }
    connect(&timer1_, &platform::IntervalTimer::tick, this, &BookletViewer::Timer1Timer);
}

// Every tab comes here.
void BookletViewer::Selection(PictureBox* mPic, int mIndex) {
    emit sectionOpened();
    for (int t = 1; t <= 5; ++t)
        tab(t)->setPicture(OptList().picture(2 * t - 1));
    mPic->setPicture(OptList().picture(mIndex));
}

// Stops at the first page box that does not exist yet; the keyboard panel
// follows only when all seven do. Callers set the panel themselves anyway.
void BookletViewer::Visibility(bool State) {
    for (PictureBox* p : ui_.Pic) {
        if (!p)
            return;
        p->setVisible(State);
    }
    ui_.picFind->setVisible(State);
}

void BookletViewer::MovPage(bool StartN) {
    timer1_.setInterval(StartN ? ScrollInterval : 0);
}

// The seven pages stand one below the other from the top, whatever
// scrolling came before.
void BookletViewer::openFirstSection() {
    pageCount_ = FirstSectionPages;
    Selection(tab(1), 2);
    ui_.picFind->hide();
    PictureBox* first = page(0);
    first->show();
    platform::setTop(first, Pixels{0});
    for (int i = 0; i < FirstSectionPages; ++i) {
        PictureBox* p = page(i);
        if (!p) {
            p = first->cloneHidden();
            ui_.Pic[static_cast<std::size_t>(i)] = p;
            controls_.add("Pic", i, p);
        }
        if (i >= 1) {
            const PictureBox* above = page(i - 1);
            platform::setTop(p, platform::Top(above) + platform::Height(above));
        }
        p->show();
        if (!givePage(p, i + 1))
            return;
    }
    ui_.MovDown->show();
    ui_.MovUp->hide();
}

void BookletViewer::openSingleSection(PictureBox* tab, int highlighted, int pageNumber,
                                      bool longPage) {
    pageCount_ = 1;
    Selection(tab, highlighted);
    Visibility(false);
    releaseHiddenPages();
    ui_.picFind->hide();
    PictureBox* first = page(0);
    first->show();
    if (!givePage(first, pageNumber))
        return;
    platform::setTop(first, Pixels{0});
    ui_.MovDown->setVisible(longPage);
    ui_.MovUp->hide();
}

void BookletViewer::showKeyboard() {
    Selection(tab(5), 10);
    Visibility(false);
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

void BookletViewer::Timer1Timer() {
    if (pageCount_ < 1)
        return;
    if (scrollUp_) {
        if (platform::Top(page(0)) >= Pixels{0}) {
            ui_.MovUp->hide();
            return;
        }
        scrollPages(ScrollStep);
        if (ui_.MovDown->isHidden())
            ui_.MovDown->show();
        else
            // Input runs here: the arrow's release may stop the scroll and a
            // tab may lay out other pages; nothing below reads the pages.
            // The scroll timer is not fired again inside its own tick.
            platform::doEvents();
        return;
    }
    const PictureBox* last = page(pageCount_ - 1);
    if (platform::Top(last) <= -(platform::Height(last) - assets::bookform::ViewportHeight)) {
        ui_.MovDown->hide();
        return;
    }
    scrollPages(-ScrollStep);
    if (ui_.MovUp->isHidden())
        ui_.MovUp->show();
    else
        // As above: input may stop the scroll or change the pages here.
        platform::doEvents();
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

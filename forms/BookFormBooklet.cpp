// The section tabs and the booklet viewer of the main window.
#include "assets/texts.h"
#include "forms/AllPics.h"
#include "forms/BookForm.h"
#include "platform/services.h"
#include "platform/units.h"

#include <QCoreApplication>

namespace tt::forms {

using platform::PictureBox;

namespace {

constexpr int FirstSectionPages = 7;
constexpr int ViewportHeight = 393; // pixels of the booklet viewport
constexpr int ScrollStep = 20;      // pixels per tick
constexpr int ScrollInterval = 50;  // milliseconds
constexpr const char* Crlf = "\r\n";

const platform::ImageList& OptList() {
    static const platform::ImageList list("OptList");
    return list;
}

} // namespace

void BookForm::connectBooklet() {
    connect(box("Picture1"), &PictureBox::clicked, this, &BookForm::openFirstSection);
    connect(box("Picture2"), &PictureBox::clicked, this,
            [this] { openSingleSection(box("Picture2"), 4, 8, true); });
    connect(box("Picture3"), &PictureBox::clicked, this,
            [this] { openSingleSection(box("Picture3"), 6, 9, false); });
    connect(box("Picture4"), &PictureBox::clicked, this,
            [this] { openSingleSection(box("Picture4"), 8, 10, true); });
    connect(box("Picture5"), &PictureBox::clicked, this, &BookForm::showKeyboard);

    for (const bool up : {true, false}) {
        PictureBox* arrow = box(up ? "MovUp" : "MovDown");
        connect(arrow, &PictureBox::mouseDown, this, [this, up] {
            scrollUp_ = up;
            MovPage(true);
        });
        connect(arrow, &PictureBox::mouseUp, this, [this] { MovPage(false); });
    }
    connect(&timer1_, &platform::IntervalTimer::tick, this, &BookForm::Timer1Timer);
}

// Every tab comes here, so the first-use hint goes with the first one opened.
void BookForm::Selection(PictureBox* mPic, int mIndex) {
    delete hint_.data();
    const char* tabs[] = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"};
    for (int t = 0; t < 5; ++t)
        box(tabs[t])->setPicture(OptList().picture(2 * t + 1));
    mPic->setPicture(OptList().picture(mIndex));
}

// Stops at the first page box that does not exist yet; the keyboard panel
// follows only when all seven do. Callers set the panel themselves anyway.
void BookForm::Visibility(bool State) {
    for (int i = 0; i < FirstSectionPages; ++i) {
        PictureBox* page = controls_.box("Pic", i);
        if (!page)
            return;
        page->setVisible(State);
    }
    box("picFind")->setVisible(State);
}

void BookForm::MovPage(bool StartN) {
    timer1_.setInterval(StartN ? ScrollInterval : 0);
}

// The seven pages stand one below the other from the top, whatever
// scrolling came before.
void BookForm::openFirstSection() {
    pageCount_ = FirstSectionPages;
    Selection(box("Picture1"), 2);
    box("picFind")->hide();
    PictureBox* first = controls_.box("Pic", 0);
    first->show();
    platform::setTop(first, 0);
    for (int i = 0; i < FirstSectionPages; ++i) {
        PictureBox* page = controls_.box("Pic", i);
        if (!page) {
            page = first->cloneHidden();
            controls_.add("Pic", i, page);
        }
        if (i >= 1) {
            const PictureBox* above = controls_.box("Pic", i - 1);
            platform::setTop(page, platform::Top(above) + platform::Height(above));
        }
        page->show();
        if (!givePage(page, i + 1))
            return;
    }
    box("MovDown")->show();
    box("MovUp")->hide();
}

void BookForm::openSingleSection(PictureBox* tab, int highlighted, int page, bool longPage) {
    pageCount_ = 1;
    Selection(tab, highlighted);
    Visibility(false);
    releaseHiddenPages();
    box("picFind")->hide();
    PictureBox* first = controls_.box("Pic", 0);
    first->show();
    if (!givePage(first, page))
        return;
    platform::setTop(first, 0);
    box("MovDown")->setVisible(longPage);
    box("MovUp")->hide();
}

void BookForm::showKeyboard() {
    Selection(box("Picture5"), 10);
    Visibility(false);
    releaseHiddenPages();
    box("picFind")->show();
}

// A page out of view gives its picture up, so only the open section's pages
// stay decoded; the section's next opening gives every page anew.
void BookForm::releaseHiddenPages() {
    for (int i = 0; i < FirstSectionPages; ++i) {
        if (PictureBox* page = controls_.box("Pic", i); page && page->isHidden())
            page->clearPicture();
    }
}

void BookForm::Timer1Timer() {
    if (pageCount_ < 1)
        return;
    PictureBox* first = controls_.box("Pic", 0);
    if (scrollUp_) {
        if (platform::Top(first) >= 0) {
            box("MovUp")->hide();
            return;
        }
        scrollPages(ScrollStep);
        if (box("MovDown")->isHidden())
            box("MovDown")->show();
        else
            // Input runs here: the arrow's release may stop the scroll and a
            // tab may lay out other pages; nothing below reads the pages.
            // The scroll timer is not fired again inside its own tick.
            platform::doEvents();
        return;
    }
    const PictureBox* last = controls_.box("Pic", pageCount_ - 1);
    if (platform::Top(last) <= -(platform::Height(last) - ViewportHeight)) {
        box("MovDown")->hide();
        return;
    }
    scrollPages(-ScrollStep);
    if (box("MovUp")->isHidden())
        box("MovUp")->show();
    else
        // As above: input may stop the scroll or change the pages here.
        platform::doEvents();
}

// The pages move together, so their stack stays closed.
void BookForm::scrollPages(int step) {
    for (int i = 0; i < pageCount_; ++i) {
        PictureBox* page = controls_.box("Pic", i);
        platform::setTop(page, platform::Top(page) + step);
    }
}

// False when the page could not be loaded: the program is ending then.
bool BookForm::givePage(PictureBox* pageBox, int page) {
    const platform::LoadedPicture loaded = allPics().LoadPage(page);
    if (loaded.error != platform::PictureError::None) {
        ErrHandler(loaded.error, loaded.description, page);
        return false;
    }
    pageBox->setPicture(loaded.pixmap);
    return true;
}

// A missing or broken page leaves the booklet unusable: say why and end.
void BookForm::ErrHandler(platform::PictureError kind, const QString& description, int page) {
    timer1_.setInterval(0);
    ending_ = true;
    const QString ending = QString::fromLatin1(Crlf) + QString::fromLatin1(Crlf) +
                           QString::fromUtf8(assets::EndingText);
    const QString text = kind == platform::PictureError::Invalid
                             ? QString::fromUtf8(assets::InvalidPageFile)
                                       .arg(QCoreApplication::applicationDirPath())
                                       .arg(page) +
                                   ending
                             : description + ending;
    platform::services().showCritical(this, text);
    platform::services().endProgram();
}

AllPics& BookForm::allPics() {
    if (!allPics_)
        allPics_ = std::make_unique<AllPics>();
    return *allPics_;
}

} // namespace tt::forms

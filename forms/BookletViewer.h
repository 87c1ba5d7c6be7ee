// The main window's booklet: the five section tabs, the pages of the open
// section in the viewport, and the arrows that scroll them (Timer1). The last
// tab opens the keyboard panel instead of a section.
#pragma once

#include "assets/sections.h"
#include "platform/clocks.h"
#include "platform/pictures.h"
#include "platform/reentry.h"
#include "platform/windowing.h"

#include <QObject>
#include <array>
#include <memory>

namespace tt::forms {

class AllPics;

class BookletViewer : public QObject {
    Q_OBJECT
public:
    // Takes its controls from the window's; the pages beyond the first it
    // makes itself.
    BookletViewer(QWidget* window, const platform::Controls& controls);
    ~BookletViewer() override;

    // Opens the keyboard panel, as a click on its tab does.
    void showKeyboard();
    bool keyboardShown() const { return !ui_.picFind->isHidden(); }
    // Up, Down, PageUp, PageDown, Home and End scroll the open section; false
    // for another key or when no section shows.
    bool scrollByKey(int key);
    // Stops a scroll, as the release of its arrow does.
    void stopScrolling() { timer1_.setInterval(0); }

    platform::IntervalTimer& Timer1() { return timer1_; }
    // Page boxes of the section opened last; 0 before any section was opened.
    int PageCount() const { return pageCount_; }
    bool ScrollUp() const { return scrollUp_; }
    // Page box i (0..6) of the open section, or null where it was not made yet.
    platform::PictureBox* page(int i) const {
        return i >= 0 && i < FirstSectionPages ? ui_.Pic[static_cast<std::size_t>(i)] : nullptr;
    }

signals:
    // A tab was clicked.
    void sectionOpened();
    // A page could not be loaded: the program says why and ends.
    void endingForError();

protected:
    // The wheel over the viewport, its pages or the arrows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int FirstSectionPages = assets::Sections[0].pages;

    struct Ui {
        static Ui from(const platform::Controls& controls);
        std::array<platform::PictureBox*, 5> tabs{}; // Picture1 to Picture5
        platform::PictureBox* MovUp = nullptr;
        platform::PictureBox* MovDown = nullptr;
        platform::PictureBox* picFind = nullptr;
        platform::PictureBox* Pictures = nullptr;
        // Page 0 is designed; the others are made when a section needs them.
        std::array<platform::PictureBox*, FirstSectionPages> Pic{};
    };

    platform::PictureBox* tab(int t) const { return ui_.tabs[static_cast<std::size_t>(t - 1)]; }
    void connectTabs();
    void connectArrows();
    // Shows tab t (1..5) selected and every other tab in its normal look.
    void Selection(int t);
    void Visibility();
    void MovPage(bool StartN);
    void openFirstSection();
    // Tabs 2 to 4: a section of a single page.
    void openSingleSection(int t);
    void releaseHiddenPages();
    void Timer1Timer();
    bool step(bool up);
    void wheel(int delta);
    bool sectionShown() const;
    void scrollPages(assets::Pixels step);
    bool givePage(platform::PictureBox* pageBox, int page);
    void ErrHandler(platform::PictureError kind, const QString& description, int page);
    AllPics& allPics();

    QWidget* window_;
    Ui ui_;
    platform::IntervalTimer timer1_;
    std::unique_ptr<AllPics> allPics_;
    int pageCount_ = 0;
    bool scrollUp_ = false;
    // Whether the held arrow's timer has ticked since the press.
    bool ticked_ = true;
    // Held while a tick lets pending events run.
    platform::ReentryGuard ticking_;
    // Wheel turned but not yet a whole step, in eighths of a degree.
    int wheelRest_ = 0;
};

} // namespace tt::forms

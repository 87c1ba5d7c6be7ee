// The main window "Melkrin Tallimar": a borderless window dragged by its own
// surface, with three small window buttons, five section tabs that open the
// booklet or the letter keyboard, the name strip and the find button.
#pragma once

#include "core/numerology.h"
#include "platform/pictures.h"
#include "platform/windowing.h"

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace tt::forms {

class AllPics;
class NoAl;
class ResultsForm;

class BookForm : public platform::PictureBox {
    Q_OBJECT
public:
    BookForm();
    ~BookForm() override;

    // Where the pointer is on the screen, in pixels. The drag asks on every
    // tick, because a window moved under a resting pointer gets no report.
    using PointerSource = std::function<QPoint()>;
    void setPointerSource(PointerSource source) { pointerSource_ = std::move(source); }

    const platform::Controls& controls() const { return controls_; }
    const ComposedName& composedName() const { return name_; }
    const NameSearch& nameSearch() const { return search_; }
    // The outcome windows, nullptr until the first search needs them.
    NoAl* noticeWindow() const;
    ResultsForm* resultsWindow() const;
    platform::IntervalTimer& Timer1() { return timer1_; }
    platform::IntervalTimer& Timer2() { return timer2_; }
    // The hint on the empty right panel, until a tab opens (nullptr after).
    QLabel* firstUseHint() const { return hint_; }
    // The word about Latin letters by the strip, while it shows (nullptr after).
    QLabel* latinLettersHint() const { return latinHint_; }
    // The name's value under the keyboard, shown while the name has letters.
    QLabel* liveValue() const { return liveValue_; }
    // Page boxes of the section opened last; 0 before any section was opened.
    int PageCount() const { return pageCount_; }
    bool ScrollUp() const { return scrollUp_; }

signals:
    // The About button was clicked; the About windows attach here.
    void aboutClicked();

protected:
    // Any request to close the main window ends the program; it is never refused.
    void closeEvent(QCloseEvent* event) override;
    // Typing, pasting and copying the name; letters from an input method.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void hideEvent(QHideEvent* event) override;
    // Keys typed in the results window or a notice that act on the name.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The shell: start-up, dragging, window buttons, the end.
    void Initialize();
    void Load();
    void connectShell();
    void connectWindowButton(std::string_view name, int pressed, int normal);
    void BookFormMouseDown(QPointF position);
    void BookFormMouseMove(QPointF position);
    void Timer2Timer();
    void endWithWebPage();

    // The section tabs and the booklet.
    void connectBooklet();
    void Selection(platform::PictureBox* mPic, int mIndex);
    void Visibility(bool State);
    void MovPage(bool StartN);
    void openFirstSection();
    void openSingleSection(platform::PictureBox* tab, int highlighted, int page, bool longPage);
    void showKeyboard();
    void releaseHiddenPages();
    void Timer1Timer();
    void scrollPages(int step);
    bool givePage(platform::PictureBox* pageBox, int page);
    void ErrHandler(platform::PictureError kind, const QString& description, int page);
    AllPics& allPics();

    // The letter keyboard, the name strip and the find button.
    void connectKeyboard();
    void connectSlot(int s);
    void DigitsClick(int k);
    void nDigitsClick(int s);
    void deleteLetter(int s);
    void ArrangeChr();
    void MovRightClick();
    void MovLeftClick();
    void moveSlots(int by);
    void DigitsMouseMove(int k);
    void TipVF();
    void FindBtnMouseDown();
    void FindBtnMouseUp();
    void runSearch();
    void showNotice(bool noMatch);
    void showResults();
    // The keyboard and the clipboard.
    void acceptTyping();
    bool actOnKey(const QKeyEvent& event);
    std::function<void()> nameAction(const QKeyEvent& event);
    void typeTyped(const QString& text);
    void typeText(const QString& text);
    void typeKeys(const std::vector<int>& keys);
    void deleteNewestLetter();
    // The name as Arabic text, its letters joined as written.
    QString nameText() const;
    void copyName() const;
    // Pasting a name from the clipboard.
    void pasteName();
    void takePastedKeys(const std::vector<int>& keys);
    void showPasteHint();
    void takeKeysFrom(QWidget* window);
    // What shows a newcomer the way.
    void showFirstUseHint();
    void showValue();
    void sayArabicLetters();
    platform::PictureBox* slot(int s) const { return controls_.box("nDigits", s); }
    platform::PictureBox* key(int k) const { return controls_.box("Digits", k); }
    platform::PictureBox* box(std::string_view name) const { return controls_.box(name); }

    platform::Controls controls_;
    ComposedName name_;
    NameSearch search_;
    platform::IntervalTimer timer1_;
    platform::IntervalTimer timer2_;
    PointerSource pointerSource_;
    std::unique_ptr<AllPics> allPics_;
    QPointer<NoAl> noAl_;
    QPointer<ResultsForm> results_;
    QPointer<QLabel> hint_;
    QPointer<QLabel> latinHint_;
    QLabel* liveValue_ = nullptr;
    bool saidArabicLetters_ = false;

    float DragX = 0, DragY = 0;
    float PointerX = 0, PointerY = 0;
    int pageCount_ = 0;
    bool scrollUp_ = false;
    bool ending_ = false;
    bool deleting_ = false; // the strip's letters are moving down
};

// Shows the main window at its place, creating it on first use, without
// blocking the caller; it becomes the active window.
BookForm* ShowBookForm();
// Creates the main window that ShowBookForm() shows, without showing it.
BookForm* PrepareBookForm();

} // namespace tt::forms

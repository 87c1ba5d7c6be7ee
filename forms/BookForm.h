// The main window "Melkrin Tallimar": a borderless window dragged by its own
// surface, with three small window buttons, five section tabs that open the
// booklet or the letter keyboard, the name strip and the find button. The
// booklet (BookletViewer) and the name strip (NameStrip) look after their own
// controls; the window keeps the shell, the search and the typing.
#pragma once

#include "core/numerology.h"
#include "forms/BookletViewer.h"
#include "forms/NameStrip.h"
#include "platform/clocks.h"
#include "platform/pictures.h"
#include "platform/windowing.h"

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <vector>

namespace tt::forms {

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

    // Every control by its design name, as tests and screen readers find them.
    const platform::Controls& controls() const { return controls_; }
    const ComposedName& composedName() const { return strip_.name(); }
    const NameSearch& nameSearch() const { return search_; }
    // The outcome windows, nullptr until the first search needs them.
    NoAl* noticeWindow() const;
    ResultsForm* resultsWindow() const;
    platform::IntervalTimer& Timer1() { return booklet_.Timer1(); }
    platform::IntervalTimer& Timer2() { return timer2_; }
    // The hint on the empty right panel, until a tab opens (nullptr after).
    platform::PictureBox* firstUseHint() const { return hint_; }
    // The word about Latin letters by the strip, while it shows (nullptr after).
    QLabel* latinLettersHint() const { return latinHint_; }
    // The name's value under the keyboard, shown while the name has letters.
    platform::DigitLabel* liveValue() const { return liveValue_; }
    // Page boxes of the section opened last; 0 before any section was opened.
    int PageCount() const { return booklet_.PageCount(); }
    // Booklet page box i, or null where it was not made yet.
    platform::PictureBox* page(int i) const { return booklet_.page(i); }
    bool ScrollUp() const { return booklet_.ScrollUp(); }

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
    // The pointer can leave the window straight from a key: its tip goes too.
    void leaveEvent(QEvent* event) override;
    // Keys typed in the results window or a notice that act on the name.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lays the window and its controls out as designed.
    platform::Controls build();
    // The shell: dragging, window buttons, the end.
    void connectShell();
    void connectWindowButton(platform::PictureBox* button, assets::bookform::ButtonLooks looks);
    void BookFormMouseDown(QPointF position);
    // Moving over the window hides the hover tips.
    void BookFormMouseMove();
    void Timer2Timer();
    void endWithWebPage();

    // The search and the windows that show what it found.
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
    void copyName() const;
    // Pasting a name from the clipboard.
    void pasteName();
    void takePastedKeys(const std::vector<int>& keys);
    // Red words over the strip for a few seconds: the picture and its words.
    void showPasteHint(const char* picture, std::string_view words);
    void takeKeysFrom(QWidget* window);
    // What shows a newcomer the way.
    void showFirstUseHint();
    void showValue();
    platform::DigitLabel* makeLiveValue();
    void sayArabicLetters();
    // The keyboard panel opens before anything arrives in the strip.
    void openKeyboard();

    // The window's own buttons and the right-hand panel, found once.
    struct Ui {
        static Ui from(const platform::Controls& controls);
        platform::PictureBox* CrossBtn = nullptr;
        platform::PictureBox* MinBtn = nullptr;
        platform::PictureBox* About = nullptr;
        platform::PictureBox* Pictures = nullptr;
    };

    platform::Controls controls_;
    Ui ui_;
    BookletViewer booklet_;
    NameStrip strip_;
    NameSearch search_;
    platform::IntervalTimer timer2_;
    PointerSource pointerSource_;
    QPointer<NoAl> noAl_;
    QPointer<ResultsForm> results_;
    QPointer<platform::PictureBox> hint_;
    QPointer<QLabel> latinHint_;
    // Over the strip after a paste that brought no letters, and its timer.
    QPointer<platform::PictureBox> pasteHint_;
    QTimer* pasteHintShown_ = nullptr;
    platform::DigitLabel* liveValue_ = nullptr;
    bool saidArabicLetters_ = false;

    float DragX = 0, DragY = 0;
    bool ending_ = false;
};

// Shows the main window at its place, creating it on first use, without
// blocking the caller; it becomes the active window.
BookForm* ShowBookForm();
// Creates the main window that ShowBookForm() shows, without showing it.
BookForm* PrepareBookForm();

} // namespace tt::forms

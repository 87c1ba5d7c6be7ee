#include "forms/BookForm.h"
#include "assets/identity.h"

#include "forms/Accessibility.h"
#include "forms/Guidance.h"
#include "forms/NoAl.h"
#include "forms/ResultsForm.h"
#include "platform/lostwindows.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QIcon>
#include <QWindow>

namespace tt::forms {

using platform::PictureBox;

namespace {

constexpr int DragInterval = 1; // milliseconds

const platform::ImageList& CrossL() {
    static const platform::ImageList list("CrossL");
    return list;
}

// A button shows its pressed or normal look; giving it the picture it already
// shows would only repaint it.
void showLook(PictureBox* button, const QPixmap& look) {
    if (button->shows(look))
        // Paints and timers run here; input waits, so no press or release
        // of a button re-enters its own handler.
        platform::doEvents(false);
    else
        button->setPicture(look);
}

} // namespace

BookForm::Ui BookForm::Ui::from(const platform::Controls& controls) {
    using C = assets::BookFormControl;
    return {.CrossBtn = controls.require<PictureBox>(C::CrossBtn),
            .MinBtn = controls.require<PictureBox>(C::MinBtn),
            .About = controls.require<PictureBox>(C::About),
            .Pictures = controls.require<PictureBox>(C::Pictures)};
}

BookForm::BookForm()
    : controls_(build()), ui_(Ui::from(controls_)), booklet_(this, controls_),
      strip_(this, controls_), pointerSource_([] { return QCursor::pos(); }) {
    connectShell();
    // The hints speak of the empty panel and of the keyboard: a tab changes both.
    connect(&booklet_, &BookletViewer::sectionOpened, this, [this] {
        delete hint_.data();
        delete latinHint_.data();
    });
    connect(&booklet_, &BookletViewer::endingForError, this, [this] { ending_ = true; });
    connect(&strip_, &NameStrip::nameChanged, this, &BookForm::showValue);
    connect(&strip_, &NameStrip::searchRequested, this, &BookForm::runSearch);
    showValue();
    acceptTyping();
    // Without its main window the program could not go on: a main window
    // destroyed from outside ends it as the close button does.
    platform::whenDestroyedFromOutside(this, [this] { endWithWebPage(); });
    showFirstUseHint();
}

platform::Controls BookForm::build() {
    const assets::WindowDesign& design = assets::BookFormDesign();
    platform::setupWindow(this, design);
    platform::Controls controls = platform::buildControls(this, design);
    describeControls(this, controls, design.window);
    markClickable(this, controls, design.window);
    platform::placeWindow(this, design);
    return controls;
}

BookForm::~BookForm() {
    delete noAl_.data();
    delete results_.data();
}

NoAl* BookForm::noticeWindow() const {
    return noAl_;
}

ResultsForm* BookForm::resultsWindow() const {
    return results_;
}

void BookForm::connectShell() {
    connect(this, &PictureBox::mouseDown, this,
            [this](Qt::MouseButton, QPointF position) { BookFormMouseDown(position); });
    connect(this, &PictureBox::mouseMove, this, [this] { BookFormMouseMove(); });
    connect(this, &PictureBox::mouseUp, this, [this] { timer2_.setInterval(0); });
    connect(&timer2_, &platform::IntervalTimer::tick, this, &BookForm::Timer2Timer);

    connectWindowButton(ui_.CrossBtn, assets::bookform::CloseLooks);
    connectWindowButton(ui_.About, assets::bookform::AboutLooks);
    connectWindowButton(ui_.MinBtn, assets::bookform::MinimiseLooks);
    connect(ui_.CrossBtn, &PictureBox::clicked, this, &BookForm::endWithWebPage);
    connect(ui_.MinBtn, &PictureBox::clicked, this, &QWidget::showMinimized);
    connect(ui_.About, &PictureBox::clicked, this, &BookForm::aboutClicked);
}

void BookForm::connectWindowButton(PictureBox* button, assets::bookform::ButtonLooks looks) {
    connect(button, &PictureBox::mouseDown, this,
            [button, looks] { showLook(button, CrossL().picture(looks.pressed)); });
    connect(button, &PictureBox::mouseUp, this,
            [button, looks] { showLook(button, CrossL().picture(looks.raised)); });
}

// Any button starts a drag. Where the window system does not let a window
// place itself, the system moves it instead.
void BookForm::BookFormMouseDown(QPointF position) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    DragX = static_cast<float>(position.x());
    DragY = static_cast<float>(position.y());
    timer2_.setInterval(DragInterval);
}

void BookForm::BookFormMouseMove() {
    strip_.hideTips();
}

// The pointer is measured from the window's current place, so the offset
// shrinks to nothing once the grab point is back under the pointer.
void BookForm::Timer2Timer() {
    const QPoint pointer = pointerSource_() - geometry().topLeft();
    const float pointerX = static_cast<float>(assets::ToTwips(assets::Pixels{pointer.x()}).value);
    const float pointerY = static_cast<float>(assets::ToTwips(assets::Pixels{pointer.y()}).value);
    const float left = static_cast<float>(platform::WindowLeft(this).value) + (pointerX - DragX);
    const float top = static_cast<float>(platform::WindowTop(this).value) + (pointerY - DragY);
    platform::MoveWindow(this, platform::Twips{left}, platform::Twips{top});
}

// The maker's page opens once however the program is ended by the user.
void BookForm::endWithWebPage() {
    if (ending_)
        return;
    ending_ = true;
    platform::services().openWebPage(QString::fromUtf8(assets::MakersWebPage));
    platform::services().endProgram();
}

void BookForm::closeEvent(QCloseEvent* event) {
    event->accept();
    endWithWebPage();
}

void BookForm::hideEvent(QHideEvent* event) {
    // Minimised with a button still held: a drag or a scroll cannot go on off
    // screen, and their timers would only wake the program until the release.
    booklet_.stopScrolling();
    timer2_.setInterval(0);
    PictureBox::hideEvent(event);
}

void BookForm::leaveEvent(QEvent* event) {
    strip_.hideTips();
    PictureBox::leaveEvent(event);
}

BookForm* PrepareBookForm() {
    static QPointer<BookForm> form;
    if (!form) {
        // The program's icon, for the taskbar button of the main window and
        // of every window after it. Decoded here, while the splash waits,
        // rather than before the splash: the splash has no taskbar button.
        QApplication::setWindowIcon(QIcon(platform::Picture("Icon")));
        form = new BookForm;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form.data(), &QObject::deleteLater);
    }
    return form;
}

BookForm* ShowBookForm() {
    BookForm* form = PrepareBookForm();
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

} // namespace tt::forms

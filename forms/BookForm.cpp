#include "forms/BookForm.h"
#include "assets/identity.h"

#include "forms/Accessibility.h"
#include "forms/AllPics.h"
#include "forms/Guidance.h"
#include "forms/NoAl.h"
#include "forms/ResultsForm.h"
#include "platform/lostwindows.h"
#include "platform/services.h"
#include "platform/units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QWindow>

namespace tt::forms {

using platform::PictureBox;

namespace {

constexpr int SlotSpacing = 48; // pixels of the name strip between two slots
constexpr int DragInterval = 1; // milliseconds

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

BookForm::BookForm() : pointerSource_([] { return QCursor::pos(); }) {
    const assets::WindowDesign& design = assets::BookFormDesign();
    platform::setupWindow(this, design);
    controls_ = platform::buildControls(this, design);
    describeControls(this, controls_, design.name);
    markClickable(this, controls_, design.name);
    platform::placeWindow(this, design);
    Initialize();
    Load();
    connectShell();
    connectBooklet();
    connectKeyboard();
    acceptTyping();
    // Without its main window the program could not go on: a main window
    // destroyed from outside ends it as the close button does.
    platform::whenDestroyedFromOutside(this, [this] { endWithWebPage(); });
    showFirstUseHint();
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

// Every tab starts in its normal look: no section is open.
void BookForm::Initialize() {
    const platform::ImageList OptList("OptList");
    box("Picture1")->setPicture(OptList.picture(1));
    box("Picture2")->setPicture(OptList.picture(3));
    box("Picture3")->setPicture(OptList.picture(5));
}

// The strip's 28 slots, each one place further left, out of view until the
// name fills them. Most letters are wider than the 48 pixels between slots,
// so each slot lies under the one before it: the first empty slot, which
// keeps the size of the letter it last held, never covers the newest letter.
void BookForm::Load() {
    for (int i = 1; i < ComposedName::NameSlots; ++i) {
        PictureBox* copy = slot(0)->cloneHidden();
        copy->stackUnder(slot(i - 1));
        copy->setKeepsDrawing(true);
        controls_.add("nDigits", i, copy);
        platform::Move(copy, platform::Left(slot(i - 1)) - SlotSpacing, 0);
        copy->show();
    }
}

void BookForm::connectShell() {
    connect(this, &PictureBox::mouseDown, this,
            [this](Qt::MouseButton, QPointF position) { BookFormMouseDown(position); });
    connect(this, &PictureBox::mouseMove, this,
            [this](Qt::MouseButtons, QPointF position) { BookFormMouseMove(position); });
    connect(this, &PictureBox::mouseUp, this, [this] { timer2_.setInterval(0); });
    connect(&timer2_, &platform::IntervalTimer::tick, this, &BookForm::Timer2Timer);

    connectWindowButton("CrossBtn", 2, 1);
    connectWindowButton("About", 4, 3);
    connectWindowButton("MinBtn", 6, 5);
    connect(box("CrossBtn"), &PictureBox::clicked, this, &BookForm::endWithWebPage);
    connect(box("MinBtn"), &PictureBox::clicked, this, &QWidget::showMinimized);
    connect(box("About"), &PictureBox::clicked, this, &BookForm::aboutClicked);
}

void BookForm::connectWindowButton(std::string_view name, int pressed, int normal) {
    PictureBox* button = box(name);
    connect(button, &PictureBox::mouseDown, this, [button, pressed] {
        showLook(button, platform::ImageList("CrossL").picture(pressed));
    });
    connect(button, &PictureBox::mouseUp, this,
            [button, normal] { showLook(button, platform::ImageList("CrossL").picture(normal)); });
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

void BookForm::BookFormMouseMove(QPointF position) {
    PointerX = static_cast<float>(position.x());
    PointerY = static_cast<float>(position.y());
    TipVF();
}

// The pointer is measured from the window's current place, so the offset
// shrinks to nothing once the grab point is back under the pointer.
void BookForm::Timer2Timer() {
    const QPoint pointer = pointerSource_() - geometry().topLeft();
    PointerX = static_cast<float>(pointer.x() * platform::TwipsPerPixel);
    PointerY = static_cast<float>(pointer.y() * platform::TwipsPerPixel);
    const float left = static_cast<float>(platform::WindowLeft(this)) + (PointerX - DragX);
    const float top = static_cast<float>(platform::WindowTop(this)) + (PointerY - DragY);
    platform::MoveWindow(this, left, top);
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
    timer1_.setInterval(0);
    timer2_.setInterval(0);
    PictureBox::hideEvent(event);
}

BookForm* PrepareBookForm() {
    static QPointer<BookForm> form;
    if (!form) {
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

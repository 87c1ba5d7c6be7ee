#include "platform/picturebox.h"

#include "platform/deviceratio.h"
#include "platform/pictures.h"
#include "platform/units.h"
#include "platform/windowing.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <cmath>

namespace tt::platform {

namespace {

// Picture boxes never take the keyboard focus, so a screen reader learns from
// the role whether a box can be pressed, and presses it by its action.
class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box) {}

    QAccessible::Role role() const override {
        if (widget()->isWindow())
            return QAccessible::Window;
        return pressable() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && pressable())
            box()->press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
    bool pressable() const { return !widget()->isWindow() && box()->reactsToClicks(); }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className != QLatin1String(PictureBox::staticMetaObject.className()))
        return nullptr;
    return new PictureBoxAccessible(static_cast<PictureBox*>(object));
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(&accessibleFor);
        return true;
    }();
    Q_UNUSED(accessible);
    // Pointer moves are reported without a button held, for the hover tips.
    setMouseTracking(true);
    // A box paints every pixel of itself, so Qt need not paint what lies
    // under it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackColour(fromBgr(assets::LightBlue));
    setUnit(assets::Unit::Twips);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    letGoOf_.clear();
    if (fits_ && !picture.isNull())
        resize(picture.deviceIndependentSize().toSize());
    update();
}

void PictureBox::clearPicture() {
    picture_ = QPixmap();
    letGoOf_.clear();
    update();
}

QPixmap PictureBox::picture() const {
    return letGoOf_.empty() ? picture_ : Picture(letGoOf_);
}

// A box that let go of its picture still shows it: the picture asked about
// is held by the asker, so the cache still knows its id.
bool PictureBox::shows(const QPixmap& picture) const {
    if (!letGoOf_.empty())
        return !picture.isNull() && PictureIdOf(picture) == letGoOf_;
    return SamePicture(picture_, picture);
}

// A hidden box need not keep a big picture decoded: it keeps its id, and its
// size, and takes the picture back when shown or asked for it.
void PictureBox::letGoOfPicture() {
    if (!IsBigPicture(picture_))
        return;
    std::string id = PictureIdOf(picture_);
    if (id.empty())
        return;
    picture_ = QPixmap();
    letGoOf_ = std::move(id);
    forgetUnheldPictures();
}

void PictureBox::takeBackPicture() {
    if (letGoOf_.empty())
        return;
    picture_ = Picture(letGoOf_);
    letGoOf_.clear();
}

void PictureBox::setBackColour(const QColor& colour) {
    backColour_ = colour;
    update();
}

void PictureBox::setUnit(assets::Unit unit) {
    setContainerUnit(this, unit);
}

assets::Unit PictureBox::unit() const {
    return containerUnit(this);
}

namespace {

// An image's pixels as they are, whatever its device pixel ratio: painting
// through the view changes the image's own pixels one for one, which a
// painter on an image of ratio 2 would do only through its scaling.
QImage devicePixels(QImage& image) {
    return QImage(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                  image.format());
}

QImage devicePixels(const QImage& image) {
    return QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                  image.format());
}

} // namespace

void PictureBox::ensureDrawingSize(qreal ratio) {
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (drawing_.size() == pixels && drawing_.devicePixelRatio() == ratio)
        return;
    QImage grown(pixels, QImage::Format_RGB32);
    grown.setDevicePixelRatio(ratio);
    grown.fill(backColour_);
    QPainter p(&grown);
    p.drawImage(0, 0, drawing_);
    p.end();
    drawing_ = grown;
}

void PictureBox::copyIntoDrawing(const QImage& source, const QRect& sourceRect) {
    const qreal ratio = source.devicePixelRatio();
    ensureDrawingSize(ratio);
    const QRect pixels((QPointF(sourceRect.topLeft()) * ratio).toPoint(),
                       (QSizeF(sourceRect.size()) * ratio).toSize());
    QImage target = devicePixels(drawing_);
    QPainter p(&target);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Only the part is brought to the buffer's format: a painter would
    // convert the whole of a picture kept in fewer bytes a pixel first.
    p.drawImage(QPoint(0, 0), devicePixels(source).copy(pixels).convertToFormat(target.format()));
    update();
}

void PictureBox::andIntoDrawing(const QImage& source) {
    const qreal ratio = drawing_.isNull() ? source.devicePixelRatio() : drawing_.devicePixelRatio();
    ensureDrawingSize(ratio);
    QImage picture = source.convertToFormat(QImage::Format_RGB32);
    // A picture of another ratio is brought to the buffer's first, so that
    // the AND still meets pixel with pixel; repeating its pixels keeps its
    // white exactly white.
    if (picture.devicePixelRatio() != ratio)
        picture = picture.scaled((picture.deviceIndependentSize() * ratio).toSize(),
                                 Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage target = devicePixels(drawing_);
    QPainter p(&target);
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(QPoint(0, 0), devicePixels(picture));
    update();
}

PictureBox* PictureBox::cloneHidden() const {
    auto* copy = new PictureBox(parentWidget());
    copy->hide();
    copy->fits_ = fits_;
    copy->keepsDrawing_ = keepsDrawing_;
    copy->setBackColour(backColour_);
    copy->setUnit(unit());
    copy->setGeometry(geometry());
    copy->setPicture(picture_);
    // A copy of a box that let go of its picture lets go of it as well.
    copy->letGoOf_ = letGoOf_;
    copy->setCursor(cursor());
    // A new element joins its array's place in the stacking order, under
    // the controls that lie above the designed element.
    copy->stackUnder(const_cast<PictureBox*>(this));
    return copy;
}

bool PictureBox::reactsToClicks() const {
    return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked)) ||
           isSignalConnected(QMetaMethod::fromSignal(&PictureBox::mouseDown));
}

void PictureBox::press() {
    const QPointF middle = QRectF(rect()).center();
    const QPointF onScreen = mapToGlobal(middle);
    QMouseEvent down(QEvent::MouseButtonPress, middle, onScreen, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, middle, onScreen, Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QPointer<PictureBox> alive(this);
    QCoreApplication::sendEvent(this, &down);
    if (alive)
        QCoreApplication::sendEvent(this, &up);
}

namespace {

// At a fractional device pixel ratio (a desktop scaled by 125 %) a box's
// edges can fall inside device pixels. Qt fills a rectangle out to the
// nearest device pixel edge but lays a scaled picture only over the device
// pixels whose centres it covers, so the back colour could show as a thin
// line along a picture's edge. The background, the picture and the drawing
// are therefore all laid on the same whole device pixels: an area is given
// back with its edges moved to the nearest device pixel edge. A neighbour
// rounds its shared edge the same way, so boxes still meet without a gap.
QRectF onWholeDevicePixels(const QPainter& p, const QRectF& area) {
    const QTransform toDevice = p.deviceTransform();
    const QRectF device = toDevice.mapRect(area);
    const QRectF whole(QPointF(std::round(device.left()), std::round(device.top())),
                       QPointF(std::round(device.right()), std::round(device.bottom())));
    return toDevice.inverted().mapRect(whole);
}

// Whether a picture of so many pixels must be stretched or shrunk to cover
// the area. Where the pictures must be stretched a little to meet whole
// device pixels, or the sharp pictures shrunk to a fractional ratio,
// blending neighbouring pixels keeps thin strokes of the lettering. Where they
// meet device pixel for device pixel nothing is blended, and the picture is
// copied as it is, whatever the bytes a pixel it is kept in.
bool isStretched(const QPainter& p, const QRectF& area, QSize pixels) {
    const QSizeF device = p.deviceTransform().mapRect(area).size();
    return qRound(device.width()) != pixels.width() || qRound(device.height()) != pixels.height();
}

// Where a picture or image lies in the box: at its corner, at its own size.
template <typename Picture> QRectF areaOf(const Picture& picture) {
    return QRectF(QPointF(0, 0), picture.deviceIndependentSize());
}

} // namespace

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawAtDeviceRatio(p);
    p.fillRect(onWholeDevicePixels(p, rect()), backColour_);
    const QPixmap shown = picture();
    if (!shown.isNull()) {
        const QRectF area = onWholeDevicePixels(p, areaOf(shown));
        p.setRenderHint(QPainter::SmoothPixmapTransform, isStretched(p, area, shown.size()));
        p.drawPixmap(area, shown, shown.rect());
    }
    if (!drawing_.isNull()) {
        const QRectF area = onWholeDevicePixels(p, areaOf(drawing_));
        p.setRenderHint(QPainter::SmoothPixmapTransform, isStretched(p, area, drawing_.size()));
        p.drawImage(area, drawing_);
    }
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    if (keepsDrawing_ && !drawing_.isNull())
        ensureDrawingSize(drawing_.devicePixelRatio());
    QWidget::resizeEvent(event);
}

QPointF PictureBox::inOwnUnit(QPointF pixels) const {
    return unit() == assets::Unit::Twips ? pixels * TwipsPerPixel : pixels;
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    emit mouseDown(event->button(), inOwnUnit(event->position()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    if (event->buttons() == Qt::NoButton)
        endPress();
    QPointer<PictureBox> alive(this);
    emit mouseUp(event->button(), inOwnUnit(event->position()));
    if (click && alive)
        emit clicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(event->buttons(), inOwnUnit(event->position()));
}

bool PictureBox::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (isWindow())
            emit activated();
        break;
    case QEvent::Hide:
        hidden(*event);
        break;
    case QEvent::Show:
        takeBackPicture();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// A hide the window system makes (a window minimised) leaves the box as it
// was but for a press it holds; one the program makes puts the box away.
void PictureBox::hidden(const QEvent& event) {
    oweReleaseWhileHidden();
    if (event.spontaneous())
        return;
    if (isWindow())
        destroyOncePutAway();
    // Until it is shown again (see platform/pictures.h).
    letGoOfPicture();
}

// Qt forgets which widget holds the pointer once that widget is hidden, and
// hands the release to whatever lies under the pointer. The box that was
// pressed (an arrow hiding itself at the end of the page) must still hear its
// release, so it listens for it at the window.
void PictureBox::oweReleaseWhileHidden() {
    if (!pressed_ || isWindow() || releaseOwed_)
        return;
    releaseOwed_ = true;
    qApp->installEventFilter(this);
}

void PictureBox::endPress() {
    pressed_ = false;
    if (!releaseOwed_)
        return;
    releaseOwed_ = false;
    qApp->removeEventFilter(this);
}

// A window put away gives back its window-system window and with it its
// drawing buffer, as big as the window and shared with the display server;
// showing it again makes new ones. Later, so that a window shown again at
// once keeps them.
void PictureBox::destroyOncePutAway() {
    QTimer::singleShot(0, this, [this] {
        if (isHidden() && testAttribute(Qt::WA_WState_Created))
            destroy();
    });
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event) {
    if (releaseOwed_ && watched->isWindowType() && takeOwedRelease(event))
        return true;
    return QWidget::eventFilter(watched, event);
}

// A shown box that holds the pointer takes every further press until the
// buttons are up. Qt hands them to whatever lies under the pointer once the
// box is hidden, and that control then never hears its release (the find
// button, uncovered when typing opens the keyboard, would stay pressed): so
// the hidden box keeps them, and ignores them. The release it hears, and
// lets pass on.
bool PictureBox::takeOwedRelease(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        return true;
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->buttons() == Qt::NoButton)
        endPress();
    emit mouseUp(mouse->button(), inOwnUnit(mapFromGlobal(mouse->globalPosition())));
    return false;
}

} // namespace tt::platform

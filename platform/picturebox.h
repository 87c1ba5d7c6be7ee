// A picture box: the one kind of control the windows are built from. It shows
// a picture over a background colour, takes the size of its picture when it
// "fits", can keep what is drawn on it in a persistent buffer, and reports
// the mouse in its own unit, twips or pixels. A press holds the pointer until
// the release, wherever the pointer goes.
#pragma once

#include "assets/designs.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <string>

namespace tt::platform {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    void clearPicture();
    // The picture the box shows. Of a box that let go of it, the picture
    // from the cache, or decoded anew; the box holds it again only when shown.
    QPixmap picture() const;
    bool hasPicture() const { return !picture_.isNull() || !letGoOf_.empty(); }
    // Whether the box shows that very picture object.
    bool shows(const QPixmap& picture) const;

    void setFits(bool fits) { fits_ = fits; }
    bool fits() const { return fits_; }
    void setBackColour(const QColor& colour);
    QColor backColour() const { return backColour_; }

    // The unit in which this box places its children and reports the mouse.
    void setUnit(assets::Unit unit);
    assets::Unit unit() const;

    // Drawing kept across repaints: a persistent buffer the size of the box.
    // It takes the device pixel ratio of the pictures drawn into it, so on a
    // screen of twice the pixel density it holds twice the pixels each way
    // and what is drawn stays as sharp as the pictures.
    void setKeepsDrawing(bool keeps) { keepsDrawing_ = keeps; }
    bool keepsDrawing() const { return keepsDrawing_; }
    // Copies part of a picture into the buffer at (0, 0), device pixel for
    // device pixel; sourceRect is in the picture's device-independent pixels.
    void copyIntoDrawing(const QImage& source, const QRect& sourceRect);
    // Combines a picture with the buffer at (0, 0) by the AND of each device
    // pixel's 24-bit colour: where the picture is white the buffer shows through.
    void andIntoDrawing(const QImage& source);
    const QImage& drawing() const { return drawing_; }

    // A hidden copy with the same container, rectangle, picture and settings,
    // as a further element of a control array.
    PictureBox* cloneHidden() const;

    // Whether a press or click on the box does something; screen readers
    // offer such a box as a button.
    bool reactsToClicks() const;
    // A press and release at the box's middle, as a screen reader's
    // "press" asks for.
    void press();

signals:
    void mouseDown(Qt::MouseButton button, QPointF position);
    void mouseUp(Qt::MouseButton button, QPointF position);
    void mouseMove(Qt::MouseButtons buttons, QPointF position);
    // A press and release over the box; comes after mouseUp.
    void clicked();
    // The window this box is became the active window.
    void activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF inOwnUnit(QPointF pixels) const;
    void ensureDrawingSize(qreal ratio);
    void letGoOfPicture();
    void takeBackPicture();
    // What a hide means to the box, each for its own reason.
    void hidden(const QEvent& event);
    void oweReleaseWhileHidden();
    void destroyOncePutAway();
    // The buttons are up: the press, and any release owed, are over.
    void endPress();
    // A release owed to a hidden box, as the window hears it.
    bool takeOwedRelease(QEvent* event);

    QPixmap picture_;
    // The id of the big picture let go of while the box is hidden.
    std::string letGoOf_;
    QColor backColour_;
    QImage drawing_;
    bool fits_ = true;
    bool keepsDrawing_ = false;
    bool pressed_ = false;
    // Hidden under a held press: the release is still this box's.
    bool releaseOwed_ = false;
};

} // namespace tt::platform

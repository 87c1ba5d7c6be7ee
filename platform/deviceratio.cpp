#include "platform/deviceratio.h"

#include <QPainter>
#include <QProxyStyle>
#include <algorithm>
#include <vector>

namespace tt::platform {

namespace {

// The ratio at which the painter really draws: its device transform over
// its world transform, both free of rotation for the program's drawing.
qreal appliedRatio(const QPainter& p) {
    const qreal world = p.worldTransform().m11();
    return world != 0 ? p.deviceTransform().m11() / world : 1;
}

} // namespace

void drawAtDeviceRatio(QPainter& p) {
    const qreal ratio = p.device() ? p.device()->devicePixelRatio() : 1;
    if (ratio >= 1 || qFuzzyCompare(appliedRatio(p), ratio))
        return;
    // Qt places the control at its offset o in the window in whole pixels,
    // where o times the ratio is meant: drawing at p * ratio + o * (ratio - 1)
    // puts every point at (o + p) * ratio in device pixels.
    const QTransform world = p.worldTransform();
    const QPointF offset = (world.inverted() * p.deviceTransform()).map(QPointF(0, 0));
    p.setWorldTransform(
        world * QTransform(ratio, 0, 0, ratio, (ratio - 1) * offset.x(), (ratio - 1) * offset.y()));
}

namespace {

// The style draws nested: a button's drawing draws its frame and its label
// through the same painter. Only the outermost drawing sets the ratio.
class AtDeviceRatio {
public:
    explicit AtDeviceRatio(QPainter* p) : p_(p) {
        if (!p_ || std::ranges::find(drawing(), p_) != drawing().end()) {
            p_ = nullptr;
            return;
        }
        drawing().push_back(p_);
        p_->save();
        drawAtDeviceRatio(*p_);
    }
    ~AtDeviceRatio() {
        if (!p_)
            return;
        p_->restore();
        drawing().pop_back();
    }
    AtDeviceRatio(const AtDeviceRatio&) = delete;
    AtDeviceRatio& operator=(const AtDeviceRatio&) = delete;

private:
    static std::vector<const QPainter*>& drawing() {
        static std::vector<const QPainter*> painters;
        return painters;
    }
    QPainter* p_;
};

class EveryRatioStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // A message box's text that can be selected is drawn as a text
        // document, past the style; plain text is drawn by the style.
        if (hint == SH_MessageBox_TextInteractionFlags)
            return Qt::NoTextInteraction;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override {
        const AtDeviceRatio at(p);
        QProxyStyle::drawPrimitive(element, option, p, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override {
        const AtDeviceRatio at(p);
        QProxyStyle::drawControl(element, option, p, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                            const QWidget* widget) const override {
        const AtDeviceRatio at(p);
        QProxyStyle::drawComplexControl(control, option, p, widget);
    }
    void drawItemText(QPainter* p, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole) const override {
        const AtDeviceRatio at(p);
        QProxyStyle::drawItemText(p, rect, flags, palette, enabled, text, textRole);
    }
    void drawItemPixmap(QPainter* p, const QRect& rect, int alignment,
                        const QPixmap& pixmap) const override {
        const AtDeviceRatio at(p);
        QProxyStyle::drawItemPixmap(p, rect, alignment, pixmap);
    }
};

} // namespace

QStyle* styleForEveryRatio() {
    return new EveryRatioStyle;
}

} // namespace tt::platform

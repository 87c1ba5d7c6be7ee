#include "platform/windowing.h"
#include "assets/identity.h"

#include "assets/catalogue.h"
#include "platform/onscreen.h"
#include "platform/pictures.h"
#include "platform/units.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QResource>
#include <cmath>

// Resource initialisers live in the global namespace.
static void initFontResources() {
    Q_INIT_RESOURCE(fonts);
}

namespace tt::platform {

using assets::ControlDesign;
using assets::WindowDesign;

void Controls::add(assets::ControlId id, int index, QWidget* control) {
    controls_[{id, index}] = control;
}

QWidget* Controls::find(assets::ControlId id, int index) const {
    auto it = controls_.find({id, index});
    return it == controls_.end() ? nullptr : it->second;
}

void Controls::missing(assets::ControlId id, int index) {
    const std::string_view name = assets::NameOf(id);
    const std::string control =
        index < 0 ? std::string(name) : std::string(name) + "(" + std::to_string(index) + ")";
    qFatal("The window's design has no control %s of the kind the window needs", control.c_str());
}

QColor fromBgr(std::uint32_t bgr) {
    return QColor(assets::RedOf(bgr), assets::GreenOf(bgr), assets::BlueOf(bgr));
}

static int pixels(int twips) {
    return assets::ToPixels(assets::Twips{double(twips)}).value;
}

void setupWindow(QWidget* window, const WindowDesign& design) {
    Qt::WindowFlags flags = Qt::Window;
    switch (design.border) {
    case assets::Border::None:
        flags |= Qt::FramelessWindowHint;
        break;
    case assets::Border::FixedSingle:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case assets::Border::Sizable:
        break;
    }
    // Windows without a taskbar button are tool windows to the window manager.
    if (!design.taskbar)
        flags |= Qt::Tool;
    window->setWindowFlags(flags);
    window->setWindowTitle(QString::fromUtf8(design.caption.data(), design.caption.size()));
    const QSize client(pixels(design.clientWidth), pixels(design.clientHeight));
    if (design.border == assets::Border::Sizable)
        window->resize(client);
    else
        window->setFixedSize(client);
    setContainerUnit(window, design.unit);
    if (auto* box = qobject_cast<PictureBox*>(window)) {
        box->setFits(false);
        box->setBackColour(Qt::black);
        if (!design.picture.empty())
            box->setPicture(Picture(design.picture));
    }
}

// The designed place is only where a window opens first; the user may take
// it anywhere afterwards.
void placeWindow(QWidget* window, const WindowDesign& design, const QWidget* owner) {
    switch (design.placement) {
    case assets::Placement::Given:
        placeOnScreen(window, QPoint(pixels(design.left), pixels(design.top)));
        break;
    case assets::Placement::CentreOwner:
        centreOver(window, owner);
        break;
    case assets::Placement::CentreScreen:
        centreOver(window, nullptr);
        break;
    case assets::Placement::SystemDefault:
        break;
    }
}

static PictureBox* makeBox(const ControlDesign& d) {
    auto* box = new PictureBox;
    box->setFits(d.fits);
    box->setKeepsDrawing(d.keepsDrawing);
    box->setBackColour(fromBgr(d.backColour));
    box->setUnit(d.unit);
    return box;
}

namespace {

// Gives a box its designed picture when it is first shown. Most of what a
// window builds stands hidden at first (the keyboard, the tips, the booklet
// pages), and decoding it all would only slow the start and fill memory.
class PictureOnFirstShow : public QObject {
public:
    PictureOnFirstShow(PictureBox* box, std::string_view id) : QObject(box), id_(id) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* box = static_cast<PictureBox*>(watched);
            box->removeEventFilter(this);
            // Whatever the window gave the box meanwhile stands.
            if (!box->hasPicture())
                box->setPicture(Picture(id_));
            deleteLater();
        }
        return false;
    }

private:
    std::string id_;
};

// A box that starts in view gets its picture now; one that starts hidden,
// itself or in a hidden container, when it first comes into view, taking
// the picture's size meanwhile where it fits its picture.
void givePicture(QWidget* window, PictureBox* box, const ControlDesign& d) {
    if (box->isVisibleTo(window)) {
        box->setPicture(Picture(d.picture));
        return;
    }
    if (const assets::CatalogueEntry* entry = assets::FindPicture(d.picture); entry && d.fits)
        box->resize(entry->width, entry->height);
    new PictureOnFirstShow(box, d.picture);
}

} // namespace

QFont labelFont(double points, bool bold) {
    // The first text in a font is drawn only now: no font is loaded before.
    loadProgramFonts();
    QFont font(QStringLiteral("DejaVu Sans"));
    // Points at 96 dpi, as the windows were designed, whatever the screen says.
    font.setPixelSize(static_cast<int>(
        std::lround((points > 0 ? points : assets::DefaultLabelPoints) * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

DigitLabel* makeLabel(QWidget* parent, const ControlDesign& d) {
    const assets::DigitFace* face =
        assets::DigitFaceFor(d.fontPoints > 0 ? d.fontPoints : assets::DefaultLabelPoints, d.bold);
    if (!face)
        qFatal("The label %s is designed in a size no digits were painted for",
               std::string(assets::NameOf(d.id)).c_str());
    auto* label = new DigitLabel(*face, parent);
    label->setText(QString::fromUtf8(d.text.data(), d.text.size()));
    label->setColour(fromBgr(d.textColour));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

namespace {

// A label whose text was painted at build time: its picture on a clear
// ground, over whatever lies under it. Screen readers read its text.
PictureBox* makePaintedLabel(const ControlDesign& d) {
    auto* box = new PictureBox;
    box->setFits(d.fits);
    box->setBackColour(Qt::transparent);
    // Unlike other boxes it does not cover its place: what lies under it is
    // drawn first.
    box->setAttribute(Qt::WA_OpaquePaintEvent, false);
    box->setAccessibleName(QString::fromUtf8(d.text.data(), d.text.size()));
    return box;
}

QWidget* makeControl(const ControlDesign& d) {
    if (d.kind == assets::ControlKind::PictureBox)
        return makeBox(d);
    if (d.picture.empty())
        return makeLabel(nullptr, d);
    return makePaintedLabel(d);
}

} // namespace

Controls buildControls(QWidget* window, const WindowDesign& design) {
    Controls controls;
    std::vector<QWidget*> made;
    for (const ControlDesign& d : design.controls) {
        QWidget* w = makeControl(d);
        controls.add(d.id, d.index, w);
        made.push_back(w);
    }
    // Parent the bottom-most first, so each later sibling stacks above it.
    for (std::size_t i = design.controls.size(); i-- > 0;) {
        const ControlDesign& d = design.controls[i];
        QWidget* container = d.container ? controls.find(*d.container) : window;
        QWidget* w = made[i];
        w->setParent(container);
        // A box that fits its picture takes the picture's size when given it.
        w->setGeometry(pixels(d.left), pixels(d.top), pixels(d.width), pixels(d.height));
        w->setVisible(d.visible);
    }
    // Only now is it known which boxes start hidden.
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const ControlDesign& d = design.controls[i];
        if (!d.picture.empty())
            givePicture(window, static_cast<PictureBox*>(made[i]), d);
    }
    return controls;
}

void loadProgramFonts() {
    static const bool loaded = [] {
        initFontResources();
        // Where the desktop has the face itself, Qt draws with the desktop's
        // file whether or not ours is registered: ours would only be read
        // through for nothing, 1.3 MB kept in memory for the run.
        if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
            return true;
        for (const char* f : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf"}) {
            // Used where the program carries it: read as a file, each font
            // would be copied whole into memory, when a few glyphs are drawn.
            const QResource font(QString::fromLatin1(f));
            if (font.compressionAlgorithm() == QResource::NoCompression && font.data()) {
                QFontDatabase::addApplicationFontFromData(
                    QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()),
                                            static_cast<qsizetype>(font.size())));
            } else
                QFontDatabase::addApplicationFont(QString::fromLatin1(f));
        }
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace {

class FirstToolTip : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            loadProgramFonts();
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void loadProgramFontsWithTheFirstToolTip() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstToolTip(app));
}

void doEvents(bool userInput) {
    QCoreApplication::processEvents(userInput ? QEventLoop::AllEvents
                                              : QEventLoop::ExcludeUserInputEvents);
}

} // namespace tt::platform

// Windows and their controls built from the designs in assets/, and the few
// services of the window system the forms use directly: pending events,
// labels of digits, the program's own font for paper. Timers and clocks are
// platform/clocks.h.
#pragma once

#include "assets/designs.h"
#include "platform/digitlabel.h"
#include "platform/picturebox.h"

#include <QFont>
#include <map>
#include <utility>
#include <vector>

namespace tt::platform {

// The controls of one window by typed id and array index (-1: no array).
class Controls {
public:
    void add(assets::ControlId id, int index, QWidget* control);
    QWidget* find(assets::ControlId id, int index = -1) const;
    template <class T> T* get(assets::ControlId id, int index = -1) const {
        return qobject_cast<T*>(find(id, index));
    }
    template <class E, std::enable_if_t<assets::IsControlEnum<E>, int> = 0>
    PictureBox* box(E control, int index = -1) const {
        return get<PictureBox>(assets::Id(control), index);
    }

    // The control a window cannot do without: an id missing from the design
    // (another window's, or an element beyond the array), or a control of
    // another kind, ends the program at once with the name, instead of a
    // null pointer in some handler later.
    template <class T> T* require(assets::ControlId id, int index = -1) const {
        T* control = get<T>(id, index);
        if (!control)
            missing(id, index);
        return control;
    }
    template <class T, class E, std::enable_if_t<assets::IsControlEnum<E>, int> = 0>
    T* require(E control, int index = -1) const {
        return require<T>(assets::Id(control), index);
    }

private:
    [[noreturn]] static void missing(assets::ControlId id, int index);

    std::map<std::pair<assets::ControlId, int>, QWidget*> controls_;
};

// Gives a window its design's border, caption, taskbar button, client size,
// unit and background picture (when the window is a picture box).
void setupWindow(QWidget* window, const assets::WindowDesign& design);
// Opens a window where its design places it: at its given place, or centred
// on the screen or over its owner (the screen when there is none), kept on
// the screen as platform/onscreen.h says.
void placeWindow(QWidget* window, const assets::WindowDesign& design,
                 const QWidget* owner = nullptr);
// Creates a window's controls as designed, stacked with the first listed on top.
Controls buildControls(QWidget* window, const assets::WindowDesign& design);

// A label of digits as designed: text, colour, transparent background, the
// glyphs of the face painted for its designed size and weight. A size
// without painted glyphs ends the program at once with the label's name.
// A label designed with a picture is that picture instead, on a clear
// ground (buildControls makes it).
DigitLabel* makeLabel(QWidget* parent, const assets::ControlDesign& design);
// The program's own font for text on paper, the same on every machine. The
// first call registers the fonts compiled into the program where the
// desktop lacks them; no window's text needs a font before.
QFont labelFont(double points, bool bold);
// Registers those fonts, once; called by whatever first draws text in them
// (labelFont, the tooltips), so a session that draws none loads no font.
void loadProgramFonts();
// Tooltips and the Latin-letter hint are the only text the windows draw in
// a face (their numbers and captions are pictures): the fonts are registered
// when the first tooltip is asked for, or the hint made, so a session that
// shows neither loads no font.
void loadProgramFontsWithTheFirstToolTip();

// A colour written &H00BBGGRR.
QColor fromBgr(std::uint32_t bgr);

// Lets pending window events run inside a handler. Without user input, input
// waits in the queue until the handler is done.
void doEvents(bool userInput = true);

} // namespace tt::platform

// Where the program's windows and controls stand on a 1024 x 768 screen
// without a window manager, and what the screen shows there: shared by the
// suites that use the program as a user does, on Linux and under Wine.
#pragma once

#include "desktop.h"

#include <string>
#include <vector>

namespace places {

// Where the windows stand on a 1024 x 768 screen without a window manager.
constexpr QPoint MainWindow{240, 138};
constexpr QPoint Splash{344, 251}; // 336 x 266, centred
constexpr QPoint Results{294, 85};
constexpr QPoint Panel{MainWindow.x() + 208, MainWindow.y() + 104}; // keyboard / booklet
constexpr QPoint Strip{Panel.x() + 8, Panel.y()};
constexpr QSize StripSize{209, 51};

// Screen position of a control's corner from its pixel place in the main window.
inline QPoint onMain(int x, int y) {
    return MainWindow + QPoint(x, y);
}

struct Key {
    int index;
    int left, top, width, height; // pixels in the keyboard panel
};
constexpr Key Alif{0, 248, 56, 48, 51};
constexpr Key BaKey{1, 200, 56, 51, 51};
constexpr Key Ha{4, 56, 56, 51, 51};
constexpr Key Lam{11, 8, 112, 51, 52};

inline QPoint centreOf(const Key& k) {
    return Panel + QPoint(k.left + k.width / 2, k.top + k.height / 2);
}

inline QImage keyPicture(const Key& k) {
    return picture(("Digits/" + std::to_string(k.index)).c_str());
}

// The part of a picture that no other control covers, compared where it stands.
inline bool showsPart(const QImage& screen, const char* id, QRect part, QPoint at) {
    return showsPicture(screen, picture(id).copy(part), at.x() + part.x(), at.y() + part.y());
}

inline bool mainWindowShown(const QImage& s) {
    return showsPart(s, "BookForm", {0, 0, 460, 90}, MainWindow);
}

// The tabs from the top: 3, 1, 2, 4, 5, each 182 x 56, 64 pixels apart.
inline QPoint tabCentre(int tab) {
    static const int top[] = {0, 168, 232, 104, 296, 360};
    return onMain(8 + 91, top[tab] + 28);
}

inline bool keyboardShown(const QImage& s) {
    return showsPicture(s, keyPicture(Alif), Panel.x() + Alif.left, Panel.y() + Alif.top);
}

// Whether the strip shows these keys, the newest at the left. Slots stand 48
// pixels apart and most keys are 51 wide, so neighbours overlap by a few
// pixels of plain ground: compare each key's middle.
inline bool stripShows(const std::vector<Key>& newestFirst, const QImage& s) {
    for (std::size_t i = 0; i < newestFirst.size() && i < 4; ++i) {
        const QImage key = keyPicture(newestFirst[i]);
        const QRect middle(4, 0, key.width() - 8, key.height());
        if (!showsPicture(s, key.copy(middle), Strip.x() + 8 + 48 * int(i) + 4, Strip.y()))
            return false;
    }
    return true;
}

// The newest letter's slot, at the left end of the strip's view.
inline QPoint newestLetterCentre() {
    return Strip + QPoint(8 + 24, 25);
}

inline QPoint findButtonCentre() {
    return Panel + QPoint(104 + 64, 360 + 19);
}

inline QPoint closeButtonCentre() {
    return onMain(504 + 7, 8 + 7);
}

inline QPoint aboutButtonCentre() {
    return onMain(472 + 7, 8 + 7);
}

// Value 66 has seven matches: rows 1 to 7 carry Names, the page below is
// bare; `results` is where the results window's page stands.
inline bool sevenNamesShown(const QImage& s, QPoint results) {
    const QImage page = picture("ResultsForm");
    const QRect row7(133, 472, 217, 61), belowRows(0, 540, 407, 49);
    return showsPart(s, "ResultsForm", belowRows, results) &&
           !showsPicture(s, page.copy(row7), results.x() + row7.x(), results.y() + row7.y());
}

} // namespace places

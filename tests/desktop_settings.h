// A developer's desktop session passes the programs it starts, the tests
// among them, Qt settings that change what the windows under test do: a
// scale or font resolution (a HiDPI desktop), a platform theme or style, an
// input method, the accessibility bridge. The tests that run the windows in
// their own process drop them before their application starts, as a bare
// build machine has none of them. QT_SCALE_FACTOR is left to ctest, which
// sets it for the tests of a scale and unsets it for the others.
#pragma once

#include <QtGlobal>

inline void LeaveTheDesktopsQtSettings() {
    for (const char* setting :
         {"QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI",
          "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_IM_MODULE", "QT_ACCESSIBILITY",
          "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"})
        qunsetenv(setting);
}

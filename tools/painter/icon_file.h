// Windows icon files (.ico), which hold the same icon painted at several
// sizes for Explorer, the task bar and the Start menu to choose from.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace tt::painter {

// An .ico file of the images, each stored as a PNG file, which every Windows
// since Vista reads at any size. The images are square, at most 256 pixels;
// empty if one is not.
QByteArray icoFile(const std::vector<QImage>& images);

} // namespace tt::painter

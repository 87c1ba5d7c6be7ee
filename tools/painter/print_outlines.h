// The outlines the kept page is printed from: every Name as it stands in its
// picture, every form of every letter of a name in the Names' face, and every
// Name's meaning in Urdu in the face of the program's Urdu captions. As paths
// they stay sharp at a printer's resolution, where a picture would be seen
// pixel by pixel.
#pragma once

#include <QByteArray>
#include <QSize>

#include <functional>

namespace tt::painter {

// The outlines in the layout the program reads (assets/letter_forms.h);
// empty when the Names' face cannot be read. sizeOf gives a Name picture's size.
QByteArray printOutlines(const std::function<QSize(int)>& sizeOf);

} // namespace tt::painter

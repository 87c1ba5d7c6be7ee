// The holder of the booklet pages: a window that is created on first use and
// never shown; the main window takes its page pictures from it.
#pragma once

#include "platform/pictures.h"

#include <QWidget>

namespace tt::forms {

class AllPics : public QWidget {
    Q_OBJECT
public:
    AllPics();

    // Page picture n (1 to 10), with the reason when it cannot be loaded.
    platform::LoadedPicture LoadPage(int n) const { return Pics.load(n); }

    const platform::ImageList Pics{"Pics"};
};

} // namespace tt::forms

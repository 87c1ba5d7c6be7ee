// The painter's parts: each paints the pictures of one group of the catalogue.
// Every function returns an image of exactly the requested size (RGB32, or
// ARGB32 for the icon), or a null image for an id that is not its own.
#pragma once

#include <QImage>
#include <QString>
#include <string_view>

namespace tt::painter {

// Main window: BookForm, Icon, CrossL, OptList, Digits, mTips, Mov*, AapKaNaam,
// FindBtn, FindBtnP, picFind, Pictures.
QImage paintMainWindowPicture(std::string_view id, QSize size);

// Secondary windows: Logo, Aboutfrm, AllahImg, AniL, frmAbout, frmAboutIcon,
// NoAl, ResultsForm.
QImage paintSecondaryPicture(std::string_view id, QSize size);

// AllPic/n: Name number n in vowelled calligraphy, black on white.
QImage paintNamePicture(int number, QSize size);

// Pics/n: booklet page n, laid out from the texts in assetsDir/booklet.
QImage paintBookletPage(int number, QSize size, const QString& assetsDir);

} // namespace tt::painter

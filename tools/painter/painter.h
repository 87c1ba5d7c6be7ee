// The painter's parts: each paints the pictures of one group of the catalogue.
// Every function returns an image of exactly the requested size times the
// scale, 1 or 2 (RGB32, or ARGB32 for the icon), its device pixel ratio the
// scale, or a null image for an id that is not its own. Both scales of a
// picture have one layout: the 2x picture is painted afresh, not enlarged.
#pragma once

#include "name_lettering.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <string_view>

namespace tt::painter {

// Main window: BookForm, Icon, CrossL, OptList, Digits, mTips, Mov*, AapKaNaam,
// FindBtn, FindBtnP, picFind, Pictures.
QImage paintMainWindowPicture(std::string_view id, QSize size, int scale);

// Secondary windows: Logo, Aboutfrm, AllahImg, AniL, frmAbout, frmAboutIcon,
// NoAl, ResultsForm.
QImage paintSecondaryPicture(std::string_view id, QSize size, int scale);

// ValueDigits, RowDigits, WebAddress: text as the windows' labels lettered it.
QImage paintLabelTextPicture(std::string_view id, QSize size, int scale);

// The notice's word over the value it searched, as its label lettered it.
void drawSearchedValueWord(QPainter& p);

// AllPic/n: Name number n in vowelled calligraphy, black on white.
QImage paintNamePicture(int number, QSize size, int scale);

// A review sheet of the faces weighed for the Names: a few telling Names in
// each face at scale 1 and at scale 2, each at its own picture size. The
// further faces (fonts that are not Debian's, fetched for a review) follow
// the faces the build knows.
QImage paintNameFaceReview(const std::function<QSize(int)>& sizeOf,
                           std::span<const NameFace> furtherFaces = {});

// A review sheet of the marks of all 146 Names, for the eye: each Name's
// picture at scale 1 enlarged three times, pixel for pixel, beside its
// picture at scale 2 shown at the same size.
QImage paintNameMarksReview(const std::function<QSize(int)>& sizeOf);

// Pics/n: booklet page n, laid out from the texts in assetsDir/booklet. A
// section is laid out once, at scale 1, and its pages painted from that
// layout at every scale.
QImage paintBookletPage(int number, QSize size, const QString& assetsDir, int scale);

} // namespace tt::painter

// The catalogue of every picture in Torvane Tallimar: its id and its exact
// size in pixels. The painter paints each entry at exactly this size and the
// windows take their pictures by id, so a picture's size never depends on a
// font's metrics.
//
// Ids name an image list or control with the picture's number in it:
// "CrossL/1".."CrossL/6", "OptList/1".."OptList/10", "Digits/0".."Digits/27",
// "mTips/1" (only 1, 2, 3, 6, 10, 19, 21), "AllPic/1".."AllPic/146",
// "AniL/1".."AniL/27", "Pics/1".."Pics/10", "NoAl/1" (no match),
// "NoAl/2" (empty name); single pictures carry a plain name: "BookForm",
// "Icon", "MovLeft", "MovRight", "MovUp", "MovDown", "AapKaNaam", "FindBtn",
// "FindBtnP", "picFind", "Pictures", "Logo", "Aboutfrm", "AllahImg",
// "frmAbout", "frmAboutIcon", "ResultsForm", "WebAddress", and the number
// labels' glyph strips "ValueDigits" and "RowDigits".
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tt::assets {

struct CatalogueEntry {
    std::string_view id;
    int width;
    int height;
};

// Every picture of the program, in a stable order.
std::span<const CatalogueEntry> Catalogue();

// The entry of a picture id, or nullptr when there is none.
const CatalogueEntry* FindPicture(std::string_view id);

// "CrossL", 3 -> "CrossL/3".
std::string PictureId(std::string_view list, int number);

// The Qt resource path under which the program carries a picture: ":/pics/<id>.png".
std::string ResourcePath(std::string_view id);

// The same picture painted at twice its size, for screens of twice the pixel
// density: ":/pics/<id>@2x.png".
std::string ResourcePath2x(std::string_view id);

} // namespace tt::assets

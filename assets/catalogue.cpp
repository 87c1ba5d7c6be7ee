#include "assets/catalogue.h"
#include "assets/digit_faces.h"

#include <algorithm>
#include <iterator>

namespace tt::assets {

namespace {

constexpr CatalogueEntry Pictures[] = {
    // The main window
    {"BookForm", 529, 517},
    {"Icon", 48, 48},
    {"CrossL/1", 15, 15},
    {"CrossL/2", 15, 15},
    {"CrossL/3", 15, 15},
    {"CrossL/4", 15, 15},
    {"CrossL/5", 15, 15},
    {"CrossL/6", 15, 15},
    {"OptList/1", 182, 56},
    {"OptList/2", 182, 56},
    {"OptList/3", 182, 56},
    {"OptList/4", 182, 56},
    {"OptList/5", 182, 56},
    {"OptList/6", 182, 56},
    {"OptList/7", 182, 56},
    {"OptList/8", 182, 56},
    {"OptList/9", 182, 56},
    {"OptList/10", 182, 56},
    // Letter keys: their sizes differ by a few pixels, as the key grid was drawn.
    {"Digits/0", 48, 51},
    {"Digits/1", 51, 51},
    {"Digits/2", 51, 51},
    {"Digits/3", 51, 51},
    {"Digits/4", 51, 51},
    {"Digits/5", 51, 51},
    {"Digits/6", 51, 51},
    {"Digits/7", 48, 52},
    {"Digits/8", 51, 52},
    {"Digits/9", 51, 52},
    {"Digits/10", 51, 52},
    {"Digits/11", 51, 52},
    {"Digits/12", 51, 52},
    {"Digits/13", 51, 52},
    {"Digits/14", 48, 52},
    {"Digits/15", 51, 52},
    {"Digits/16", 51, 52},
    {"Digits/17", 51, 52},
    {"Digits/18", 51, 52},
    {"Digits/19", 51, 52},
    {"Digits/20", 51, 52},
    {"Digits/21", 48, 52},
    {"Digits/22", 51, 52},
    {"Digits/23", 51, 52},
    {"Digits/24", 51, 52},
    {"Digits/25", 51, 52},
    {"Digits/26", 51, 52},
    {"Digits/27", 51, 52},
    {"mTips/1", 75, 36},
    {"mTips/2", 75, 36},
    {"mTips/3", 75, 36},
    {"mTips/6", 75, 36},
    {"mTips/10", 75, 36},
    {"mTips/19", 75, 36},
    {"mTips/21", 75, 36},
    {"MovLeft", 7, 43},
    {"MovRight", 7, 43},
    {"MovUp", 75, 12},
    {"MovDown", 87, 10},
    {"AapKaNaam", 85, 38},
    // Over the name strip, as large as it: the clipboard did not answer.
    {"PasteHint", 209, 51},
    // On the empty booklet viewport, inside its margin, until a tab opens.
    {"FirstUseHint", 273, 361},
    // The word over the name's value, right of the find button.
    {"LiveValueCaption", 76, 22},
    // In its place: the clipboard holds no text.
    {"PasteNoText", 209, 51},
    {"FindBtn", 128, 39},
    {"FindBtnP", 128, 39},
    {"picFind", 316, 409},
    {"Pictures", 305, 393},
    // The splash, About, notice and results windows
    {"Logo", 336, 266},
    {"Aboutfrm", 336, 266},
    {"AllahImg", 51, 50},
    {"AniL/1", 51, 50},
    {"AniL/2", 51, 50},
    {"AniL/3", 51, 50},
    {"AniL/4", 51, 50},
    {"AniL/5", 51, 50},
    {"AniL/6", 51, 50},
    {"AniL/7", 51, 50},
    {"AniL/8", 51, 50},
    {"AniL/9", 51, 50},
    {"AniL/10", 51, 50},
    {"AniL/11", 51, 50},
    {"AniL/12", 51, 50},
    {"AniL/13", 51, 50},
    {"AniL/14", 51, 50},
    {"AniL/15", 51, 50},
    {"AniL/16", 51, 50},
    {"AniL/17", 51, 50},
    {"AniL/18", 51, 50},
    {"AniL/19", 51, 50},
    {"AniL/20", 51, 50},
    {"AniL/21", 51, 50},
    {"AniL/22", 51, 50},
    {"AniL/23", 51, 50},
    {"AniL/24", 51, 50},
    {"AniL/25", 51, 50},
    {"AniL/26", 51, 50},
    {"AniL/27", 51, 50},
    {"frmAbout", 458, 250},
    {"frmAboutIcon", 32, 32},
    {"NoAl/1", 364, 119},
    {"NoAl/2", 364, 119},
    {"ResultsForm", 407, 589},
    // The maker's web address of the splash and the About box, as large as
    // its label; lettered on a clear ground over each window's picture.
    {"WebAddress", 97, 25},
    // The glyphs the number labels are drawn from (assets/digit_faces.h).
    {ValueDigits.picture, StripWidth(ValueDigits), StripHeight(ValueDigits)},
    {RowDigits.picture, StripWidth(RowDigits), StripHeight(RowDigits)},
// The Names
#include "assets/allpic_sizes.inc"
    // The booklet pages, as wide as the booklet viewport
    {"Pics/1", 305, 393},
    {"Pics/2", 305, 362},
    {"Pics/3", 305, 393},
    {"Pics/4", 305, 386},
    {"Pics/5", 305, 393},
    {"Pics/6", 305, 393},
    {"Pics/7", 305, 251},
    {"Pics/8", 305, 1467},
    {"Pics/9", 305, 393},
    {"Pics/10", 305, 984},
};

} // namespace

std::span<const CatalogueEntry> Catalogue() {
    return Pictures;
}

const CatalogueEntry* FindPicture(std::string_view id) {
    const auto it = std::find_if(std::begin(Pictures), std::end(Pictures),
                                 [id](const CatalogueEntry& p) { return p.id == id; });
    return it == std::end(Pictures) ? nullptr : &*it;
}

std::string PictureId(std::string_view list, int number) {
    std::string id(list);
    id += '/';
    id += std::to_string(number);
    return id;
}

std::string ResourcePath(std::string_view id) {
    std::string path = ":/pics/";
    path += id;
    path += ".png";
    return path;
}

std::string ResourcePath2x(std::string_view id) {
    std::string path = ":/pics/";
    path += id;
    path += "@2x.png";
    return path;
}

} // namespace tt::assets

// The program's pictures, compiled into it and decoded on first use. A picture
// id always gives the same picture object while anything holds it, so "does
// this box show that very picture" is a question of identity (SamePicture), as
// the windows ask it. A big picture that nothing holds any more is let go and
// decoded again when it is next needed.
// Where the application's device pixel ratio is above 1 a picture comes with
// twice its pixels each way and a device pixel ratio of 2: its size in
// device-independent pixels is always the catalogue's.
#pragma once

#include <QPixmap>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tt::platform {

enum class PictureError { None, NotFound, Invalid };

struct LoadedPicture {
    QPixmap pixmap;
    PictureError error = PictureError::None;
    QString description; // why the load failed, for the user
};

// Reads a picture by catalogue id: the environment's loader (see
// platform/environment.h), which tests replace to make loads fail.
using PictureLoader = std::function<LoadedPicture(std::string_view id)>;
LoadedPicture loadFromResources(std::string_view id);
// Lets go of the pictures decoded so far: the next use of each loads it anew.
void forgetPictures();

// The picture of an id (a null pixmap if it cannot be loaded).
QPixmap Picture(std::string_view id);
// The same, with the reason of a failure.
LoadedPicture LoadPicture(std::string_view id);

// Whether two pixmaps are the same picture object, not merely equal pixels.
inline bool SamePicture(const QPixmap& a, const QPixmap& b) {
    return !a.isNull() && !b.isNull() && a.cacheKey() == b.cacheKey();
}

// A numbered list of pictures, counted from 1, as "CrossL" or "AllPic".
class ImageList {
public:
    explicit ImageList(std::string list) : list_(std::move(list)) {}
    QPixmap picture(int n) const { return Picture(id(n)); }
    LoadedPicture load(int n) const { return LoadPicture(id(n)); }
    std::string id(int n) const;

private:
    std::string list_;
};

} // namespace tt::platform

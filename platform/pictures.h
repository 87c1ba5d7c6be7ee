// The program's pictures, compiled into it, and how long each is kept.
//
// Decode: a picture is decoded when a window first needs it, in the fewest
// bytes a pixel that hold it exactly (a colour table, grey levels or three
// bytes). Cache: it is kept in one cache by its catalogue id, so that an id
// gives the same picture object while anything holds it and "does this box
// show that very picture" is a question of identity (SamePicture), as the
// windows ask it. Release: small pictures (under 16 KiB: the keys, the Names,
// the arrows) stay decoded for the whole run, since they are shown again and
// again and all of them take less than one window's background; a bigger one
// stays only while something holds it. A list of small pictures shown only
// while one window is open (the About box's 27 frames, 0.2 MB together) is
// let go of, whole, when that window is put away (ImageList::letGo). Hide: a
// picture box that is hidden, or whose window is put away, lets go of its big
// picture, keeping its id and its size, and takes it back (from the cache, or
// decoded anew) when it is shown; asked for its picture meanwhile, it hands
// it out without holding it. So a closed About box, a notice, the other tabs'
// pictures or a booklet section under the keyboard cost nothing. Qt's own
// pixmap cache is never used.
//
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
// Lets go of the big pictures that nothing holds any more.
void forgetUnheldPictures();
// The catalogue id a picture was loaded by, while the cache has it; empty for
// any other pixmap.
std::string PictureIdOf(const QPixmap& picture);
// Whether a picture is big enough to be let go of while nothing shows it.
bool IsBigPicture(const QPixmap& picture);
// Has the C library give each big picture memory of its own, which goes back
// to the system as soon as the picture is let go of. Called once, before the
// first picture.
void ReturnPictureMemoryToTheSystem();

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
    // Lets go of pictures 1 to count of the list that nothing holds, small
    // ones too: the next use of each decodes it anew.
    void letGo(int count) const;

private:
    std::string list_;
};

} // namespace tt::platform

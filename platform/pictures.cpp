#include "platform/pictures.h"

#include "assets/catalogue.h"
#include "platform/environment.h"
#include "platform/residentpages.h"

#include <QFile>
#include <QGuiApplication>
#include <QResource>

namespace tt::platform {

namespace {

std::map<std::string, QPixmap, std::less<>>& cache() {
    static std::map<std::string, QPixmap, std::less<>> pictures;
    return pictures;
}

// Where a device pixel is smaller than a pixel, the pictures painted at twice
// the size are shown at their designed size, so their lettering is sharp and
// the windows keep their layout.
bool wantsSharperPictures() {
    return qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1;
}

// A big picture that no window holds any more is let go; the next use
// decodes it again. The booklet's pages alone take megabytes, and only the
// open section's are on screen. A picture still held keeps its identity.
constexpr qint64 BigPicturePixels = 64 * 1024;

void releaseUnheldBigPictures() {
    std::erase_if(cache(), [](const auto& entry) {
        const QPixmap& picture = entry.second;
        return picture.isDetached() &&
               qint64(picture.width()) * picture.height() >= BigPicturePixels;
    });
}

// Decoded past Qt's own pixmap cache, which would keep every file's picture
// up to its ten megabytes whether a window holds it or not: the cache above
// is the only one. The compiled-in bytes are not needed once decoded.
QPixmap decoded(const QString& path) {
    QPixmap pixmap = QPixmap::fromImage(QImage(path));
    const QResource compiledIn(path);
    if (compiledIn.isValid() && compiledIn.data())
        releaseReadOnlySegment(compiledIn.data());
    return pixmap;
}

QPixmap sharperPicture(std::string_view id) {
    QPixmap pixmap = decoded(QString::fromStdString(assets::ResourcePath2x(id)));
    pixmap.setDevicePixelRatio(2);
    return pixmap;
}

} // namespace

void forgetPictures() {
    cache().clear();
}

LoadedPicture loadFromResources(std::string_view id) {
    const QString path = QString::fromStdString(assets::ResourcePath(id));
    if (!QFile::exists(path))
        return {{}, PictureError::NotFound, QStringLiteral("File not found: ") + path};
    QPixmap pixmap = wantsSharperPictures() ? sharperPicture(id) : QPixmap();
    if (pixmap.isNull())
        pixmap = decoded(path);
    if (pixmap.isNull())
        return {{}, PictureError::Invalid, QStringLiteral("Invalid picture: ") + path};
    return {pixmap, PictureError::None, {}};
}

LoadedPicture LoadPicture(std::string_view id) {
    if (auto it = cache().find(id); it != cache().end())
        return {it->second, PictureError::None, {}};
    releaseUnheldBigPictures();
    LoadedPicture loaded = environment().pictures(id);
    if (loaded.error == PictureError::None)
        cache().emplace(std::string(id), loaded.pixmap);
    return loaded;
}

QPixmap Picture(std::string_view id) {
    return LoadPicture(id).pixmap;
}

std::string ImageList::id(int n) const {
    return assets::PictureId(list_, n);
}

} // namespace tt::platform

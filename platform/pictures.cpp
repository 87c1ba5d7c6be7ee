#include "platform/pictures.h"

#include "assets/catalogue.h"
#include "platform/environment.h"

#include <QFile>
#include <QGuiApplication>
#include <array>
#ifdef __GLIBC__
#include <malloc.h>
#endif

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

// A big picture that nothing holds any more is let go; the next use decodes
// it again. A picture still held keeps its identity.
constexpr qint64 BigPictureBytes = 16 * 1024;

// The picture in one byte a pixel, with its colours in a table, when it has
// no more than 256 of them (the plain backgrounds, the keys); a null image
// when it has more.
QImage withColourTable(const QImage& image) {
    constexpr unsigned Slots = 512;
    std::array<QRgb, Slots> colourAt{};
    std::array<int, Slots> indexAt;
    indexAt.fill(-1);
    QList<QRgb> colours;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            unsigned slot = (in[x] * 2654435761u) % Slots;
            while (indexAt[slot] >= 0 && colourAt[slot] != in[x])
                slot = (slot + 1) % Slots;
            if (indexAt[slot] < 0) {
                if (colours.size() == 256)
                    return {};
                colourAt[slot] = in[x];
                indexAt[slot] = static_cast<int>(colours.size());
                colours.append(in[x]);
            }
            out[x] = static_cast<uchar>(indexAt[slot]);
        }
    }
    indexed.setColorTable(colours);
    return indexed;
}

// Every picture but the icon is opaque, and many have few colours. Kept in a
// colour table, or in three bytes a pixel, a picture takes a quarter or three
// quarters of the four bytes a pixel a pixmap would convert it to, and is
// painted pixel for pixel the same. Qt's own pixmap cache is passed by, since
// it would keep every file's picture whether a window holds it or not: the
// cache above is the only one.
QPixmap decoded(const QString& path) {
    QImage image(path);
    if (image.format() == QImage::Format_RGB32) {
        if (QImage fewer = withColourTable(image); !fewer.isNull())
            image = std::move(fewer);
        else
            image.convertTo(QImage::Format_RGB888);
    }
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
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

void forgetUnheldPictures() {
    std::erase_if(cache(), [](const auto& entry) {
        const QPixmap& picture = entry.second;
        return picture.isDetached() && IsBigPicture(picture);
    });
}

std::string PictureIdOf(const QPixmap& picture) {
    for (const auto& [id, held] : cache())
        if (SamePicture(held, picture))
            return id;
    return {};
}

// A null pixmap has no bytes, so it is never big.
bool IsBigPicture(const QPixmap& picture) {
    return qint64(picture.width()) * picture.height() * picture.depth() / 8 >= BigPictureBytes;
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
    forgetUnheldPictures();
    LoadedPicture loaded = environment().pictures(id);
    if (loaded.error == PictureError::None)
        cache().emplace(std::string(id), loaded.pixmap);
    return loaded;
}

QPixmap Picture(std::string_view id) {
    return LoadPicture(id).pixmap;
}

// Pictures are big allocations. Served by mmap they go back to the system
// as soon as a window lets them go; glibc would otherwise raise the
// threshold at the first such release and keep later ones in the heap.
// Elsewhere the C library's own way stands.
void ReturnPictureMemoryToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

std::string ImageList::id(int n) const {
    return assets::PictureId(list_, n);
}

void ImageList::letGo(int count) const {
    for (int n = 1; n <= count; ++n) {
        if (auto it = cache().find(id(n)); it != cache().end() && it->second.isDetached())
            cache().erase(it);
    }
#ifdef __GLIBC__
    // Small pictures lie in the middle of the heap, where glibc keeps the
    // pages of freed ones for later unless asked to give them back.
    malloc_trim(0);
#endif
}

} // namespace tt::platform

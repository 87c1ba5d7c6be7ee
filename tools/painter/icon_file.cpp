/*
 * Packs square images into a Windows .ico file in memory, each image stored as PNG data. icoFile
 * first encodes every image, checking its size. It then writes the 6-byte header, one 16-byte
 * directory entry per image and the PNG data in the same order, with all numbers written
 * little-endian by put16 and put32.
 */
#include "icon_file.h"

#include <QBuffer>
#include <QtEndian>

namespace tt::painter {

namespace {

// Appends value as two little-endian bytes whatever the host's byte order.
void put16(QByteArray& out, quint16 value) {
    const quint16 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

void put32(QByteArray& out, quint32 value) {
    const quint32 le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

} // namespace

// The whole result is empty if any image is not square, is empty, is wider than 256 pixels or
// fails to encode. An empty list gives a header that counts zero images.
QByteArray icoFile(const std::vector<QImage>& images) {
    std::vector<QByteArray> pngs;
    for (const QImage& image : images) {
        if (image.width() != image.height() || image.width() < 1 || image.width() > 256)
            return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Converted to ARGB32 first, so the PNG keeps transparency.
        if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
            return {};
        pngs.push_back(png);
    }
    constexpr quint32 HeaderSize = 6;
    constexpr quint32 EntrySize = 16;
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // an icon, not a cursor
    put16(out, static_cast<quint16>(pngs.size()));
    // The first image's data follows the header and all the entries: for 9 images that is 6 + 16 ×
    // 9 = 150 bytes in. Each later offset adds the previous PNG's length.
    quint32 offset = HeaderSize + EntrySize * static_cast<quint32>(pngs.size());
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        const int side = images[i].width();
        // 256 is written as 0: the field is a byte.
        out.append(static_cast<char>(side == 256 ? 0 : side));
        out.append(static_cast<char>(side == 256 ? 0 : side));
        out.append('\0'); // not a palette image
        out.append('\0'); // reserved
        put16(out, 1);    // colour planes
        put16(out, 32);   // bits per pixel
        put32(out, static_cast<quint32>(pngs[i].size()));
        put32(out, offset);
        offset += static_cast<quint32>(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        out.append(png);
    return out;
}

} // namespace tt::painter

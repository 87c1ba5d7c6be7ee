// tallimar-painter: paints every picture of the catalogue.
//
//   tallimar-painter --assets <dir> --out <dir>
//       writes <out>/pics/<id>.png for every picture, <out>/pics/<id>@2x.png
//       for screens of twice the pixel density, <out>/print/outlines.dat, and
//       the resource lists <out>/pictures.qrc, pictures2x.qrc, outlines.qrc;
//   tallimar-painter --assets <dir> --out <dir> --contact-sheet <file.png>
//       writes one sheet with every picture and its id instead, for review;
//   --only <prefix> limits either mode to the ids that start with prefix;
//   tallimar-painter --assets <dir> --out <dir> --name-faces <file.png>
//       writes the review sheet of the faces weighed for the Names instead;
//       each --face <label>=<font file>[=<pen in ems>] adds a face to it (the
//       npm faces: tools/review-npm-faces);
//   tallimar-painter --assets <dir> --out <dir> --name-marks <file.png>
//       writes the review sheet of the marks of every Name instead;
//   tallimar-painter --assets <dir> --out <dir> --name-sizes <file.inc>
//       writes the Name pictures' sizes by their rule, for
//       assets/allpic_sizes.inc, instead.
//   A full run also writes <out>/icons/<n>.png, the program icon n pixels
//   square for every size of the desktop's icon theme that the launcher uses,
//   and <out>/icons/program.ico, the icon of the Windows program.
#include "assets/catalogue.h"
#include "tools/painter/common.h"
#include "tools/painter/icon_file.h"
#include "tools/painter/name_lettering.h"
#include "tools/painter/painter.h"
#include "tools/painter/png_file.h"
#include "tools/painter/print_outlines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using tt::assets::CatalogueEntry;

struct Options {
    QString assetsDir;
    QString outDir;
    QString contactSheet;
    QString nameFaces;
    // label=file[=pen]: further faces for the review sheet.
    QStringList furtherFaces;
    QString nameSizes;
    QString nameMarks;
    QString only;
    QString depfile;
};

// The scales every picture is painted at: the program takes the 2x pictures
// on screens of more than one device pixel per pixel.
constexpr int Scales[] = {1, 2};

struct Painted {
    const CatalogueEntry* listed;
    QImage image;   // at scale 1
    QImage image2x; // at scale 2
};

void fail(const QString& message) {
    std::fprintf(stderr, "tallimar-painter: %s\n", qPrintable(message));
}

std::optional<Options> parseOptions(const QStringList& args) {
    Options o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& name = args[i];
        if (i + 1 >= args.size()) {
            fail(QStringLiteral("%1 needs a value").arg(name));
            return std::nullopt;
        }
        const QString value = args[++i];
        if (name == QLatin1String("--assets")) {
            o.assetsDir = value;
        } else if (name == QLatin1String("--out")) {
            o.outDir = value;
        } else if (name == QLatin1String("--contact-sheet")) {
            o.contactSheet = value;
        } else if (name == QLatin1String("--name-faces")) {
            o.nameFaces = value;
        } else if (name == QLatin1String("--face")) {
            o.furtherFaces.append(value);
        } else if (name == QLatin1String("--name-marks")) {
            o.nameMarks = value;
        } else if (name == QLatin1String("--name-sizes")) {
            o.nameSizes = value;
        } else if (name == QLatin1String("--only")) {
            o.only = value;
        } else if (name == QLatin1String("--depfile")) {
            o.depfile = value;
        } else {
            fail(QStringLiteral("unknown option %1").arg(name));
            return std::nullopt;
        }
    }
    if (o.assetsDir.isEmpty() || o.outDir.isEmpty()) {
        fail(QStringLiteral("usage: tallimar-painter --assets <dir> --out <dir> "
                            "[--contact-sheet <file.png> | --name-faces <file.png> "
                            "[--face <label>=<font file>[=<pen>]]... | "
                            "--name-marks <file.png> | --name-sizes <file.inc>] "
                            "[--only <id prefix>] [--depfile <file.d>]"));
        return std::nullopt;
    }
    return o;
}

// The number after the list name: "AniL/14" -> 14.
int listNumber(std::string_view id) {
    return std::stoi(std::string(id.substr(id.find('/') + 1)));
}

bool startsWith(std::string_view id, std::string_view prefix) {
    return id.substr(0, prefix.size()) == prefix;
}

bool isSecondary(std::string_view id) {
    constexpr std::string_view prefixes[] = {"Logo",     "Aboutfrm", "AllahImg",   "AniL/",
                                             "frmAbout", "NoAl/",    "ResultsForm"};
    return std::any_of(std::begin(prefixes), std::end(prefixes),
                       [id](std::string_view p) { return startsWith(id, p); });
}

QImage paint(const CatalogueEntry& listed, const QString& assetsDir, int scale) {
    const QSize size(listed.width, listed.height);
    if (startsWith(listed.id, "AllPic/")) {
        return tt::painter::paintNamePicture(listNumber(listed.id), size, scale);
    }
    if (startsWith(listed.id, "Pics/")) {
        return tt::painter::paintBookletPage(listNumber(listed.id), size, assetsDir, scale);
    }
    if (QImage labelText = tt::painter::paintLabelTextPicture(listed.id, size, scale);
        !labelText.isNull()) {
        return labelText;
    }
    if (isSecondary(listed.id)) {
        return tt::painter::paintSecondaryPicture(listed.id, size, scale);
    }
    return tt::painter::paintMainWindowPicture(listed.id, size, scale);
}

QString idOf(const CatalogueEntry& listed) {
    return QString::fromUtf8(listed.id.data(), static_cast<qsizetype>(listed.id.size()));
}

// A picture at a scale; it must come back at its catalogue size times the scale.
std::optional<QImage> paintChecked(const CatalogueEntry& listed, const QString& assetsDir,
                                   int scale) {
    const QString id = idOf(listed);
    QImage image = paint(listed, assetsDir, scale);
    if (image.isNull()) {
        fail(QStringLiteral("no picture was painted for %1 at scale %2").arg(id).arg(scale));
        return std::nullopt;
    }
    const QSize size = QSize(listed.width, listed.height) * scale;
    if (image.size() != size) {
        fail(QStringLiteral("%1 was painted %2 x %3 at scale %4, its size is %5 x %6")
                 .arg(id)
                 .arg(image.width())
                 .arg(image.height())
                 .arg(scale)
                 .arg(size.width())
                 .arg(size.height()));
        return std::nullopt;
    }
    return image;
}

std::optional<std::vector<Painted>> paintAll(const Options& o) {
    std::vector<Painted> painted;
    for (const CatalogueEntry& listed : tt::assets::Catalogue()) {
        if (!idOf(listed).startsWith(o.only)) {
            continue;
        }
        std::optional<QImage> images[std::size(Scales)];
        for (std::size_t i = 0; i < std::size(Scales); ++i) {
            images[i] = paintChecked(listed, o.assetsDir, Scales[i]);
            if (!images[i]) {
                return std::nullopt;
            }
        }
        painted.push_back({&listed, std::move(*images[0]), std::move(*images[1])});
    }
    return painted;
}

// The program's bitmaps are opaque; only the icon keeps its transparent
// corners, and the web address its clear ground. They are compiled into the program, so they are
// made as small as PNG allows.
QByteArray encodePng(const CatalogueEntry& listed, const QImage& image) {
    const bool keepsAlpha = listed.id == "Icon" || listed.id == "WebAddress";
    return tt::painter::compactPng(
        image.convertToFormat(keepsAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32));
}

// Leaves a file alone when its bytes would not change, so nothing that
// depends on it is rebuilt needlessly.
bool writeIfChanged(const QString& path, const QByteArray& bytes) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
        return true;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

// One entry of a resource list.
QByteArray qrcEntry(const QString& alias, const QString& path) {
    return QStringLiteral("  <file alias=\"%1\">%2</file>\n")
        .arg(alias, QFileInfo(path).absoluteFilePath())
        .toUtf8();
}

// Always rewritten: the resource compiler watches only these files, so their
// dates must move whenever a picture may have changed.
bool writeQrc(const QString& outDir, const QString& name, const QByteArray& entries) {
    const QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n" +
                           entries + "</qresource>\n</RCC>\n";
    QSaveFile file(outDir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(qrc) != qrc.size() || !file.commit()) {
        fail(QStringLiteral("cannot write %1/%2").arg(outDir, name));
        return false;
    }
    return true;
}

// The outlines the kept page is printed from, compiled in beside the
// pictures.
bool writePrintOutlines(const QString& outDir) {
    const QByteArray outlines = tt::painter::printOutlines([](int n) {
        const CatalogueEntry* listed = tt::assets::FindPicture(tt::assets::PictureId("AllPic", n));
        return QSize(listed->width, listed->height);
    });
    const QString alias = QStringLiteral("print/outlines.dat");
    const QString path = outDir + QLatin1Char('/') + alias;
    if (outlines.isEmpty() || !QDir().mkpath(QFileInfo(path).path()) ||
        !writeIfChanged(path, outlines)) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return writeQrc(outDir, QStringLiteral("outlines.qrc"), qrcEntry(alias, path));
}

// Each density's pictures, and the outlines, are compiled in as a block of
// their own: the program reads the pictures of one density only, and the
// outlines only while a page is kept, so what it reads lies together and the
// rest of the program file is never paged in (mixed, every picture read
// brought its neighbours of the other density along).
bool writePictures(const std::vector<Painted>& painted, const QString& outDir) {
    if (!QDir().mkpath(outDir + QStringLiteral("/pics"))) {
        fail(QStringLiteral("cannot create %1/pics").arg(outDir));
        return false;
    }
    QByteArray qrc1x;
    QByteArray qrc2x;
    for (const Painted& p : painted) {
        for (const auto& [suffix, image, qrc] :
             {std::tuple{QStringLiteral(""), &p.image, &qrc1x},
              std::tuple{QStringLiteral("@2x"), &p.image2x, &qrc2x}}) {
            const QString alias = QStringLiteral("pics/%1%2.png").arg(idOf(*p.listed), suffix);
            const QString path = outDir + QLatin1Char('/') + alias;
            const QByteArray bytes = encodePng(*p.listed, *image);
            if (bytes.isEmpty()) {
                fail(QStringLiteral("cannot encode %1").arg(alias));
                return false;
            }
            if (!QDir().mkpath(QFileInfo(path).path()) || !writeIfChanged(path, bytes)) {
                return false;
            }
            *qrc += qrcEntry(alias, path);
        }
    }
    return writePrintOutlines(outDir) &&
           writeQrc(outDir, QStringLiteral("pictures2x.qrc"), qrc2x) &&
           writeQrc(outDir, QStringLiteral("pictures.qrc"), qrc1x);
}

// The launcher's icons are painted at each size, not scaled, so the emblem's
// lines stay sharp in docks and software centres.
constexpr int LauncherIconSizes[] = {48, 64, 96, 128};

// Windows shows the program's icon from 16 pixels in lists to 256 in
// Explorer's largest view.
constexpr int WindowsIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 128, 256};

bool writeWindowsIcon(const QString& outDir) {
    std::vector<QImage> sizes;
    for (const int size : WindowsIconSizes)
        sizes.push_back(tt::painter::paintMainWindowPicture("Icon", QSize(size, size), 1));
    const QByteArray ico = tt::painter::icoFile(sizes);
    if (ico.isEmpty() || !writeIfChanged(outDir + QStringLiteral("/icons/program.ico"), ico)) {
        fail(QStringLiteral("cannot write the Windows icon"));
        return false;
    }
    return true;
}

bool writeLauncherIcons(const QString& outDir) {
    if (!QDir().mkpath(outDir + QStringLiteral("/icons"))) {
        fail(QStringLiteral("cannot create %1/icons").arg(outDir));
        return false;
    }
    for (const int size : LauncherIconSizes) {
        const QImage icon = tt::painter::paintMainWindowPicture("Icon", QSize(size, size), 1);
        const QByteArray bytes =
            tt::painter::compactPng(icon.convertToFormat(QImage::Format_ARGB32));
        if (bytes.isEmpty() ||
            !writeIfChanged(QStringLiteral("%1/icons/%2.png").arg(outDir).arg(size), bytes)) {
            fail(QStringLiteral("cannot write the %1 pixel launcher icon").arg(size));
            return false;
        }
    }
    return writeWindowsIcon(outDir);
}

// Pictures in rows, each with its id beneath; transparent parts show as a
// checkerboard.
bool writeContactSheet(const std::vector<Painted>& painted, const QString& path) {
    constexpr int SheetWidth = 1800;
    constexpr int Gap = 12;
    constexpr int Caption = 16;
    std::vector<QPoint> places;
    int x = Gap;
    int y = Gap;
    int rowHeight = 0;
    for (const Painted& p : painted) {
        const int w = std::max(p.image.width(), 64);
        if (x + w + Gap > SheetWidth && x > Gap) {
            x = Gap;
            y += rowHeight + Caption + Gap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += w + Gap;
        rowHeight = std::max(rowHeight, p.image.height());
    }
    QImage sheet(SheetWidth, y + rowHeight + Caption + Gap, QImage::Format_RGB32);
    sheet.fill(QColor(0x70, 0x70, 0x78));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < painted.size(); ++i) {
        const QRect area(places[i], painted[i].image.size());
        for (int cy = 0; cy < area.height(); cy += 4) {
            for (int cx = 0; cx < area.width(); cx += 4) {
                painter.fillRect(
                    QRect(area.topLeft() + QPoint(cx, cy), QSize(4, 4)).intersected(area),
                    ((cx + cy) / 4) % 2 ? Qt::lightGray : Qt::white);
            }
        }
        painter.drawImage(area.topLeft(), painted[i].image);
        tt::painter::drawFittedText(
            painter, QRectF(area.left(), area.bottom() + 4, std::max(area.width(), 64), 10),
            idOf(*painted[i].listed), {tt::painter::Face::Latin, Qt::white, false, false, 10},
            Qt::AlignLeft | Qt::AlignTop);
    }
    painter.end();
    if (!sheet.save(path, "PNG")) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

QSize cataloguedNameSize(int n) {
    const CatalogueEntry* listed = tt::assets::FindPicture(tt::assets::PictureId("AllPic", n));
    return QSize(listed->width, listed->height);
}

bool writeNameFaceReview(const QString& path, const QStringList& furtherFaces) {
    // The faces' texts outlive the sheet's painting, which takes them as C strings.
    std::vector<std::pair<QByteArray, QByteArray>> texts;
    for (const QString& face : furtherFaces) {
        const QStringList parts = face.split(QLatin1Char('='));
        if (parts.size() < 2 || parts.size() > 3) {
            fail(QStringLiteral("--face %1: not label=file[=pen]").arg(face));
            return false;
        }
        texts.emplace_back(parts[0].toUtf8(), parts[1].toUtf8());
    }
    std::vector<tt::painter::NameFace> faces;
    for (qsizetype i = 0; i < furtherFaces.size(); ++i) {
        const QStringList parts = furtherFaces[i].split(QLatin1Char('='));
        const qreal pen = parts.size() == 3 ? parts[2].toDouble() : 0;
        const auto& [label, file] = texts[static_cast<std::size_t>(i)];
        faces.push_back({label.constData(), file.constData(), "npm", pen});
    }
    const QImage sheet = tt::painter::paintNameFaceReview(cataloguedNameSize, faces);
    if (sheet.isNull() || !sheet.save(path, "PNG")) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

bool writeNameMarksReview(const QString& path) {
    const QImage sheet = tt::painter::paintNameMarksReview(cataloguedNameSize);
    if (sheet.isNull() || !sheet.save(path, "PNG")) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

// The catalogue's list of Name picture sizes, each by the rule.
bool writeNameSizes(const QString& path) {
    QByteArray inc =
        QStringLiteral("// Sizes of the Name pictures AllPic/1..146, by one rule: each Name's ink\n"
                       "// (its letters thickened by the pen) at the common writing size of %1\n"
                       "// pixels (the Name of Allah a quarter larger), with %2 pixels of white on "
                       "every side, kept within %3..%4 wide\n"
                       "// and %5..%6 high, so that the results window's rows, 66 pixels apart,\n"
                       "// never meet and a pair of Names fits left of a row's number. A Name too\n"
                       "// large for the largest picture is lettered smaller to fit it.\n"
                       "// Written by tallimar-painter --name-sizes; included by catalogue.cpp.\n")
            .arg(tt::painter::NameWritingSize)
            .arg(tt::painter::NameMargin)
            .arg(tt::painter::SmallestNamePicture.width())
            .arg(tt::painter::LargestNamePicture.width())
            .arg(tt::painter::SmallestNamePicture.height())
            .arg(tt::painter::LargestNamePicture.height())
            .toUtf8();
    for (int n = 1; n <= 146; ++n) {
        const QSize size = tt::painter::nameSizeByRule(n);
        inc += QStringLiteral("{\"AllPic/%1\", %2, %3},\n")
                   .arg(n)
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8();
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(inc) != inc.size() || !file.commit()) {
        fail(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

// Make's rule for the pictures: they depend on every font file read, written
// with the spaces of file names escaped.
bool writeDepfile(const Options& options) {
    const auto escaped = [](QString path) {
        return path.replace(QLatin1Char(' '), QStringLiteral("\\ "));
    };
    QByteArray rule =
        escaped(QDir(options.outDir).filePath(QStringLiteral("pictures.qrc"))).toUtf8() + ":";
    for (const QString& font : tt::painter::fontFilesRead())
        rule += " \\\n  " + escaped(font).toUtf8();
    rule += "\n";
    QSaveFile file(options.depfile);
    if (!file.open(QIODevice::WriteOnly) || file.write(rule) != rule.size() || !file.commit()) {
        fail(QStringLiteral("cannot write %1").arg(options.depfile));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const std::optional<Options> options = parseOptions(QCoreApplication::arguments());
    if (!options) {
        return 2;
    }
    QString error;
    if (!tt::painter::loadFonts(&error)) {
        fail(error);
        return 1;
    }
    if (!options->nameSizes.isEmpty()) {
        return writeNameSizes(options->nameSizes) ? 0 : 1;
    }
    if (!options->nameFaces.isEmpty()) {
        return writeNameFaceReview(options->nameFaces, options->furtherFaces) ? 0 : 1;
    }
    if (!options->nameMarks.isEmpty()) {
        return writeNameMarksReview(options->nameMarks) ? 0 : 1;
    }
    const std::optional<std::vector<Painted>> painted = paintAll(*options);
    if (!painted) {
        return 1;
    }
    if (!options->contactSheet.isEmpty()) {
        return writeContactSheet(*painted, options->contactSheet) ? 0 : 1;
    }
    const bool written = writePictures(*painted, options->outDir) &&
                         (!options->only.isEmpty() || writeLauncherIcons(options->outDir)) &&
                         (options->depfile.isEmpty() || writeDepfile(*options));
    return written ? 0 : 1;
}

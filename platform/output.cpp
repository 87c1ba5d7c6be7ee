#include "platform/output.h"

#include "assets/catalogue.h"
#include "platform/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <system_error>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <langinfo.h>
#endif

namespace tt::platform {

namespace {

// Larger than a block of any disk, so a disk that is full cannot take it.
constexpr qsizetype ProbeSize = 1 << 20;

// The system's words for the call that just failed.
QString systemReason() {
    return QString::fromStdString(std::generic_category().message(errno));
}

// A disk that is full or failing may say so only when the file reaches it.
QString syncToDisk(QFileDevice& file) {
    if (!file.flush())
        return file.errorString();
#ifdef Q_OS_WIN
    if (_commit(file.handle()) != 0)
        return systemReason();
#else
    // A file that cannot be synced (EINVAL) is on a disk with nothing to wait for.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return systemReason();
#endif
    return {};
}

// The printer does not say why its file was cut short; the disk does, when
// the file is written on where it ended.
QString whyCutShort(const QString& printed) {
    QFile file(printed);
    if (file.open(QIODevice::Append | QIODevice::Unbuffered))
        if (QString reason = writeAllOut(file, QByteArray(ProbeSize, '\0')); !reason.isEmpty())
            return reason;
    return QStringLiteral("the printer did not write the whole file");
}

// The cross-reference table's entries as "first count" headers, each followed
// by its entries' offset, generation and n (in use) or f (free).
bool objectsStartWhereListed(QByteArrayView pdf, QByteArrayView table) {
    const QList<QByteArray> words = table.toByteArray().simplified().split(' ');
    qsizetype at = 1; // past "xref"
    while (at + 1 < words.size()) {
        bool firstOk = false, countOk = false;
        const qlonglong first = words[at].toLongLong(&firstOk);
        const qlonglong count = words[at + 1].toLongLong(&countOk);
        at += 2;
        if (!firstOk || !countOk || count < 0 || at + 3 * count > words.size())
            return false;
        for (qlonglong i = 0; i < count; ++i, at += 3) {
            if (words[at + 2] != "n")
                continue;
            const qlonglong offset = words[at].toLongLong();
            const QByteArray object = QByteArray::number(first + i) + ' ' +
                                      QByteArray::number(words[at + 1].toLongLong()) + " obj";
            if (offset <= 0 || offset >= pdf.size() ||
                !pdf.sliced(offset, std::min<qsizetype>(pdf.size() - offset, 64))
                     .toByteArray()
                     .simplified()
                     .startsWith(object))
                return false;
        }
    }
    return at == words.size();
}

} // namespace

QString writeAllOut(QIODevice& device, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return device.errorString();
        done += written;
    }
    if (auto* file = qobject_cast<QFileDevice*>(&device))
        return syncToDisk(*file);
    return {};
}

QString saveWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QBuffer made;
    made.open(QIODevice::WriteOnly);
    QString failure = write(made) ? writeAllOut(file, made.data())
                                  : QStringLiteral("the page could not be drawn");
    if (!failure.isEmpty()) {
        file.cancelWriting();
        return failure;
    }
    // Only now is the temporary file renamed to the path.
    if (!file.commit())
        return file.errorString();
    return {};
}

NameRoom nameRoom(const QString& path) {
    const QFileInfo file(path);
#ifdef Q_OS_WIN
    // Windows counts a name's UTF-16 units, 255 at most on its disks.
    return {file.fileName().size(), 255};
#else
    const long allowed = ::pathconf(QFile::encodeName(file.path()).constData(), _PC_NAME_MAX);
    return {QFile::encodeName(file.fileName()).size(), allowed > 0 ? allowed : 255};
#endif
}

QString printTarget(const QString& path, QString* why) {
    const QFileInfo target(path);
    QTemporaryFile file(
        target.dir().filePath(QLatin1Char('.') + target.fileName() + QStringLiteral(".XXXXXX")));
    file.setAutoRemove(false);
    if (!file.open()) {
        *why = file.errorString();
        return {};
    }
    return file.fileName();
}

QString keepPrintedPdf(const QString& printed, const QString& path) {
    QFile file(printed);
    if (!file.open(QIODevice::ReadOnly)) {
        QFile::remove(printed);
        return file.errorString();
    }
    const QByteArray pdf = file.readAll();
    file.close();
    if (!pdfIsWhole(pdf)) {
        const QString reason = whyCutShort(printed);
        QFile::remove(printed);
        return reason;
    }
    // Saved from memory, so a disk with room for one copy of it is enough.
    QFile::remove(printed);
    return saveWhole(path, [&pdf](QIODevice& copy) { return copy.write(pdf) == pdf.size(); });
}

bool pdfIsWhole(const QByteArray& pdf) {
    static const QRegularExpression trailer(QStringLiteral(R"(startxref\s+(\d+)\s+%%EOF\r?\n$)"));
    const QRegularExpressionMatch end = trailer.match(QString::fromLatin1(pdf.right(64)));
    if (!end.hasMatch())
        return false;
    const qsizetype table = end.captured(1).toLongLong();
    const qsizetype tableEnd = pdf.indexOf("trailer", table);
    if (table <= 0 || tableEnd < 0 || !QByteArrayView(pdf).sliced(table).startsWith("xref"))
        return false;
    return objectsStartWhereListed(pdf, QByteArrayView(pdf).sliced(table, tableEnd - table));
}

QPageSize paperOfSize(int widthMm, int heightMm) {
    if (widthMm <= 0 || heightMm <= 0)
        return QPageSize(QPageSize::A4);
    const QPageSize paper(QSizeF(widthMm, heightMm), QPageSize::Millimeter, QString(),
                          QPageSize::FuzzyMatch);
    return paper.isValid() ? paper : QPageSize(QPageSize::A4);
}

QPageSize localePaper() {
#if defined(__GLIBC__) && defined(_NL_PAPER_WIDTH)
    // glibc hands the paper's millimetres out as the bits of the pointer.
    union {
        const char* string;
        unsigned int word;
    } width{}, height{};
    width.string = nl_langinfo(_NL_PAPER_WIDTH);
    height.string = nl_langinfo(_NL_PAPER_HEIGHT);
    return paperOfSize(static_cast<int>(width.word), static_cast<int>(height.word));
#else
    return QPageSize(QPageSize::A4);
#endif
}

// Pixels counted as they are: the painter places them at twice the designed
// positions itself.
QImage pictureAtTwice(std::string_view id) {
    QImage sharp(QString::fromStdString(assets::ResourcePath2x(id)));
    if (sharp.isNull()) {
        const QPixmap designed = Picture(id);
        if (designed.isNull())
            return {};
        const QSize twice = designed.deviceIndependentSize().toSize() * 2;
        sharp = designed.toImage().scaled(twice, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    sharp.setDevicePixelRatio(1);
    return sharp;
}

void keepNoDialogSettings() {
    // A folder under a file cannot be made, not even by root.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/no-settings"));
}

namespace {
const QString DialogOrganisation = QStringLiteral("QtProject");
const QString FileDialogGroup = QStringLiteral("FileDialog");
} // namespace

DialogSettingsAsFound::DialogSettingsAsFound() {
    QSettings settings(QSettings::UserScope, DialogOrganisation);
    groupFound_ = settings.childGroups().contains(FileDialogGroup);
    settings.beginGroup(FileDialogGroup);
    for (const QString& key : settings.allKeys())
        found_.insert(key, settings.value(key));
}

DialogSettingsAsFound::~DialogSettingsAsFound() {
    QSettings settings(QSettings::UserScope, DialogOrganisation);
    settings.remove(FileDialogGroup);
    if (groupFound_) {
        settings.beginGroup(FileDialogGroup);
        for (auto it = found_.cbegin(); it != found_.cend(); ++it)
            settings.setValue(it.key(), it.value());
    } else if (settings.allKeys().isEmpty()) {
        // Nothing else of Qt's was there: the dialog's key goes whole.
        settings.remove(QString());
    }
}

} // namespace tt::platform

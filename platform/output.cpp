#include "platform/output.h"

#include "assets/catalogue.h"
#include "platform/pictures.h"

#include <QSaveFile>
#include <QSettings>
#ifdef __GLIBC__
#include <langinfo.h>
#endif

namespace tt::platform {

QString saveWhole(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!write(file) || file.error() != QFileDevice::NoError) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("the page could not be drawn");
        file.cancelWriting();
        return reason;
    }
    // The temporary file is flushed to the disk and renamed only here.
    if (!file.commit())
        return file.errorString();
    return {};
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

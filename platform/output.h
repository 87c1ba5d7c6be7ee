// What the program puts beyond the screen: files written whole or not at all,
// the paper a page is printed on, and the sharpest pictures for paper.
#pragma once

#include <QImage>
#include <QPageSize>
#include <QString>
#include <QVariantHash>
#include <functional>
#include <string_view>

class QIODevice;

namespace tt::platform {

// Writes the file at path whole or not at all: write fills a temporary file
// beside it, which takes the path's place only once it is complete, so a full
// disk or a folder that refuses leaves nothing half-written. Empty on
// success; otherwise why it failed, in words for the user.
QString saveWhole(const QString& path, const std::function<bool(QIODevice&)>& write);

// The paper of the user's locale (LC_PAPER): Letter where that is the custom,
// A4 where the locale says nothing else.
QPageSize localePaper();
// The standard paper of about this size in millimetres; A4 for no size.
QPageSize paperOfSize(int widthMm, int heightMm);

// Picture id painted at twice its designed size, for paper; the designed
// picture enlarged where no such painting exists. Null if neither loads.
QImage pictureAtTwice(std::string_view id);

// Qt's dialogs keep the folders and files they last showed in the user's
// QtProject.conf; the program keeps no settings, so theirs lead nowhere.
void keepNoDialogSettings();

// Windows keeps those settings in the registry, which has no path to move:
// while one of these lives a dialog may write them, and they are put back as
// they were found when it goes. Elsewhere nothing is written to put back.
class DialogSettingsAsFound {
public:
    DialogSettingsAsFound();
    ~DialogSettingsAsFound();
    DialogSettingsAsFound(const DialogSettingsAsFound&) = delete;
    DialogSettingsAsFound& operator=(const DialogSettingsAsFound&) = delete;

private:
    bool groupFound_ = false;
    QVariantHash found_;
};

} // namespace tt::platform

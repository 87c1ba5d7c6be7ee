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

// Writes the file at path whole or not at all: write makes the file's bytes
// in memory; they go to a temporary file beside it, written to the last byte
// and onto the disk, which takes the path's place only once every write was
// seen to succeed. A full disk or a folder that refuses leaves the file that
// was there as it was. Empty on success; otherwise why it failed, in the
// system's words where the system refused.
QString saveWhole(const QString& path, const std::function<bool(QIODevice&)>& write);

// Writes all of bytes into an open device and, for a file, onto its disk: a
// short write is written on, and a failure of any write, the last one too,
// is seen. Empty on success; otherwise the device's reason.
QString writeAllOut(QIODevice& device, const QByteArray& bytes);

// The most bytes a file's name may take in the folder of path (the path's
// last part, as the disk stores it), and how many path's name takes.
struct NameRoom {
    qsizetype taken;
    qsizetype allowed;
};
NameRoom nameRoom(const QString& path);

// A printer writes its file itself and keeps its failures to itself: it
// writes into a new empty file beside path, made here; empty, with the
// reason in *why, when the folder refuses one.
QString printTarget(const QString& path, QString* why);
// Puts the PDF a printer wrote at printed in path's place when it is whole
// and saved whole; the printed file is gone afterwards either way. Empty on
// success; otherwise why it failed.
QString keepPrintedPdf(const QString& printed, const QString& path);
// Whether a PDF reaches its end: every object its cross-reference table
// lists starts where the table says, and the trailer ends the file with
// its line's end.
bool pdfIsWhole(const QByteArray& pdf);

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

// Keeping the Names: the results window's context menu copies them, saves the
// page as a picture or a PDF, or prints it. The kept page is drawn from the
// search's result (KeptPage), not from the window's controls.
#include "assets/identity.h"
#include "assets/texts.h"
#include "forms/Accessibility.h"
#include "forms/KeptPage.h"
#include "forms/ResultsForm.h"

#include "platform/output.h"
#include "platform/services.h"
#include "platform/windowing.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace tt::forms {

namespace {

constexpr qreal PictureScale = 2; // the kept picture's pixels to a pixel of the page
constexpr int PictureMargin = 48; // white around the page kept as a picture
constexpr double PaperMarginMm = 15;

// What the Names searched for this value are kept as: the file's name before
// its ending, and the print job's name.
QString keptName(int value) {
    return QString::fromUtf8(assets::KeptName).arg(value);
}

} // namespace

// Held while a dialog of the window may be open: a window closed or
// destroyed meanwhile goes once the last dialog has returned.
class ResultsForm::DialogScope {
public:
    explicit DialogScope(ResultsForm& form) : form_(form) { ++form_.dialogsOpen_; }
    ~DialogScope() {
        if (--form_.dialogsOpen_ == 0 && form_.closing_)
            form_.deleteLater();
    }
    DialogScope(const DialogScope&) = delete;
    DialogScope& operator=(const DialogScope&) = delete;

private:
    ResultsForm& form_;
};

void ResultsForm::CloseDialogs() {
    for (QDialog* dialog : findChildren<QDialog*>())
        dialog->reject();
}

void ResultsForm::setSearched(const QString& name, int value) {
    searchedName_ = name;
    searchedValue_ = value;
    CodeL()->setText(QString::number(value));
    describeValue(CodeL(), value);
}

// The menu does not hold the program in a loop of its own: it goes, like any
// popup, with the next click elsewhere, and its entry runs once it is gone.
void ResultsForm::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Each entry's underlined letter chooses it from the keyboard.
    QAction* copy =
        menu->addAction(QString::fromUtf8(assets::MenuCopy), this, [this] { CopyNames(); });
    // Shown as the key that does the same; the window itself answers it.
    copy->setShortcut(QKeySequence::Copy);
    menu->addSeparator();
    menu->addAction(QString::fromUtf8(assets::MenuSavePicture), this, [this] { SaveAsPicture(); });
    menu->addAction(QString::fromUtf8(assets::MenuSavePdf), this, [this] { SaveAsPdf(); });
    menu->addAction(QString::fromUtf8(assets::MenuPrint), this, [this] { PrintNames(); });
    menu->popup(event->globalPos());
    event->accept();
}

KeptNames ResultsForm::Kept() const {
    KeptNames kept{searchedName_, searchedValue_, {}};
    for (const RowNames& row : rows_)
        kept.rows.push_back({row.first, row.second, row.second != 0});
    return kept;
}

void ResultsForm::PaintSheet(QPainter& painter, const QRectF& area) const {
    KeptPage(Kept()).paint(painter, area);
}

QImage ResultsForm::SheetPicture() const {
    return KeptPage(Kept()).picture(PictureScale, PictureMargin);
}

bool ResultsForm::WritePdf(QIODevice& file) const {
    QPdfWriter pdf(&file);
    pdf.setPageSize(platform::localePaper());
    pdf.setPageMargins(QMarginsF(PaperMarginMm, PaperMarginMm, PaperMarginMm, PaperMarginMm),
                       QPageLayout::Millimeter);
    pdf.setTitle(QString::fromUtf8(assets::ProgramTitle) + QStringLiteral(": ") + searchedName_ +
                 QStringLiteral(" = ") + QString::number(searchedValue_));
    pdf.setCreator(QString::fromUtf8(assets::ProgramTitle));
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    PaintSheet(painter,
               QRectF(QPointF(), pdf.pageLayout().paintRectPixels(pdf.resolution()).size()));
    return painter.end();
}

QString ResultsForm::SuggestedPath(QStandardPaths::StandardLocation folder,
                                   const char* suffix) const {
    QString place = QStandardPaths::writableLocation(folder);
    if (place.isEmpty() || !QDir(place).exists())
        place = QDir::homePath();
    return QDir(place).filePath(keptName(searchedValue_) + QLatin1Char('.') +
                                QString::fromLatin1(suffix));
}

void ResultsForm::ReportSaveFailure(const QString& path, const QString& reason) {
    // Windows' reasons end in a full stop of their own ("Path not found.").
    QString said = reason;
    if (said.endsWith(QLatin1Char('.')))
        said.chop(1);
    platform::services().showCritical(
        this, QString::fromUtf8(assets::SaveFailure).arg(QDir::toNativeSeparators(path), said));
}

void ResultsForm::SaveAsPicture() {
    const DialogScope scope(*this);
    const QString path = platform::services().askSavePath(
        this, {QString::fromUtf8(assets::SavePictureTitle),
               SuggestedPath(QStandardPaths::PicturesLocation, "png"),
               QString::fromUtf8(assets::PictureFileKind), QStringLiteral("png")});
    if (path.isEmpty() || closing_)
        return;
    const QImage sheet = SheetPicture();
    const QString failure =
        platform::saveWhole(path, [&sheet](QIODevice& file) { return sheet.save(&file, "PNG"); });
    if (!failure.isEmpty())
        ReportSaveFailure(path, failure);
}

void ResultsForm::SaveAsPdf() {
    const DialogScope scope(*this);
    const QString path = platform::services().askSavePath(
        this, {QString::fromUtf8(assets::SavePdfTitle),
               SuggestedPath(QStandardPaths::DocumentsLocation, "pdf"),
               QString::fromUtf8(assets::PdfFileKind), QStringLiteral("pdf")});
    if (path.isEmpty() || closing_)
        return;
    const QString failure =
        platform::saveWhole(path, [this](QIODevice& file) { return WritePdf(file); });
    if (!failure.isEmpty())
        ReportSaveFailure(path, failure);
}

void ResultsForm::PrintNames() {
    const DialogScope scope(*this);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(keptName(searchedValue_));
    printer.setCreator(QString::fromUtf8(assets::ProgramTitle));
    // Without a printer Qt prints to a PDF file: on the locale's paper too,
    // and where a saved PDF would go, not into the folder the program was
    // started from.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setPageSize(platform::localePaper());
        printer.setOutputFileName(SuggestedPath(QStandardPaths::DocumentsLocation, "pdf"));
    }
    if (!platform::services().askPrint(this, printer) || closing_)
        return;
    const QString file =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (file.isEmpty())
        PrintOn(printer, printer.printerName());
    else
        PrintToFile(printer, file);
}

bool ResultsForm::PrintOn(QPrinter& printer, const QString& shownAs) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        platform::services().showCritical(this,
                                          QString::fromUtf8(assets::PrintFailure).arg(shownAs));
        return false;
    }
    PaintSheet(painter, QRectF(QPointF(),
                               printer.pageLayout().paintRectPixels(printer.resolution()).size()));
    // A file's end is judged by what reached it, a printer's by the printer.
    painter.end();
    return true;
}

// The printer fills a temporary file beside the one chosen, which takes its
// place only once it is seen whole and on the disk.
void ResultsForm::PrintToFile(QPrinter& printer, const QString& path) {
    QString why;
    const QString printed = platform::printTarget(path, &why);
    if (printed.isEmpty()) {
        ReportSaveFailure(path, why);
        return;
    }
    printer.setOutputFileName(printed);
    if (!PrintOn(printer, path)) {
        QFile::remove(printed);
        return;
    }
    if (const QString failure = platform::keepPrintedPdf(printed, path); !failure.isEmpty())
        ReportSaveFailure(path, failure);
}

} // namespace tt::forms

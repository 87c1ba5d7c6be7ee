// Keeping the Names: the results window's context menu copies them, saves the
// page as a picture or a PDF, or prints it. The kept page carries the name
// and its value above the results page, drawn from the pictures painted at
// twice their size so that paper shows them sharp.
#include "assets/identity.h"
#include "assets/texts.h"
#include "forms/ResultsForm.h"

#include "platform/output.h"
#include "platform/services.h"
#include "platform/windowing.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextOption>
#include <algorithm>

namespace tt::forms {

namespace {

constexpr int PaperScale = 2;          // the sharper pictures' pixels per pixel
constexpr double HeadingShare = 0.18;  // the heading's height, of the page's width
constexpr double NameSizeShare = 0.07; // the heading's letters, of the page's width
constexpr double WidestHeading = 0.94; // of the page's width; a longer name is set smaller
constexpr int PictureMargin = 48;      // white around the page kept as a picture
constexpr double PaperMarginMm = 15;
const QColor Ink(0x1B, 0x1B, 0x1B);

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

void ResultsForm::setSearchedName(const QString& name) {
    searchedName_ = name;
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

QImage ResultsForm::PrintedPage() const {
    QImage page = platform::pictureAtTwice("ResultsForm").convertToFormat(QImage::Format_RGB32);
    if (page.isNull())
        return page;
    QPainter painter(&page);
    // Each Name is printed as on screen: black lettering ANDed onto the page.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const platform::ImageList names("AllPic");
    auto print = [&](const QWidget* box, int name) {
        if (!box || name == 0 || !box->isVisibleTo(BPic()))
            return;
        const QImage sharp = platform::pictureAtTwice(names.id(name));
        painter.drawImage(box->mapTo(BPic(), QPoint()) * PaperScale,
                          sharp.convertToFormat(QImage::Format_RGB32));
    };
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const int i = static_cast<int>(r) + 1;
        print(NamePic(i), rows_[r].firstShown);
        print(NamePic1(i), rows_[r].secondShown);
    }
    // The value and the numbers in their own fonts, drawn at the larger size.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(PaperScale, PaperScale);
    std::vector<QLabel*> labels{CodeL()};
    for (int i = 1; i <= static_cast<int>(rows_.size()); ++i)
        labels.push_back(IndxL(i));
    for (QLabel* label : labels)
        if (label && label->isVisibleTo(BPic()))
            label->render(&painter, label->mapTo(BPic(), QPoint()), QRegion(),
                          QWidget::DrawChildren);
    return page;
}

QString ResultsForm::Heading() const {
    const QString value = CodeL()->text();
    return searchedName_.isEmpty() ? value : searchedName_ + QStringLiteral(" = ") + value;
}

void ResultsForm::PaintSheet(QPainter& painter, const QRectF& area) const {
    const QImage page = PrintedPage();
    if (page.isNull())
        return;
    const double pageShare = double(page.height()) / page.width();
    const double width = std::min(area.width(), area.height() / (HeadingShare + pageShare));
    const double left = area.left() + (area.width() - width) / 2;
    // Whole units, so a page drawn at its own size is copied pixel for pixel.
    const double headingHeight = std::round(width * HeadingShare);
    const QRectF heading(left, area.top(), width, headingHeight);
    const QRectF pageArea(left, heading.bottom(), width, width * pageShare);

    // The labels' face: its Arabic letters map back to text in a PDF, as
    // presentation forms, where a Naskh face's own shapes would be lost.
    QFont font = platform::labelFont(12, false);
    font.setPixelSize(std::max(1, int(width * NameSizeShare)));
    const double advance = QFontMetricsF(font, painter.device()).horizontalAdvance(Heading());
    if (advance > width * WidestHeading)
        font.setPixelSize(std::max(1, int(font.pixelSize() * width * WidestHeading / advance)));
    painter.save();
    painter.setFont(font);
    painter.setPen(Ink);
    QTextOption centred(Qt::AlignCenter);
    centred.setTextDirection(Qt::RightToLeft);
    painter.drawText(heading, Heading(), centred);
    painter.restore();

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pageArea, page);
}

QImage ResultsForm::SheetPicture() const {
    const QSize page = BPic()->size() * PaperScale;
    const int heading = int(std::round(page.width() * HeadingShare));
    QImage sheet(page.width() + 2 * PictureMargin, heading + page.height() + 2 * PictureMargin,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    PaintSheet(painter,
               sheet.rect().adjusted(PictureMargin, PictureMargin, -PictureMargin, -PictureMargin));
    return sheet;
}

bool ResultsForm::WritePdf(QIODevice& file) const {
    QPdfWriter pdf(&file);
    pdf.setPageSize(platform::localePaper());
    pdf.setPageMargins(QMarginsF(PaperMarginMm, PaperMarginMm, PaperMarginMm, PaperMarginMm),
                       QPageLayout::Millimeter);
    pdf.setTitle(QString::fromUtf8(assets::ProgramTitle) + QStringLiteral(": ") + Heading());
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
    return QDir(place).filePath(
        QString::fromUtf8(assets::KeptFileName).arg(CodeL()->text(), QString::fromLatin1(suffix)));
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
    printer.setDocName(QStringLiteral("Tallimar ") + CodeL()->text());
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

// The results window "Your Tallimar": the name's value and one row of Name
// calligraphy per match of the last search, printed onto the results page.
#pragma once

#include "core/numerology.h"
#include "forms/KeptPage.h"
#include "platform/pictures.h"
#include "platform/windowing.h"

#include <QElapsedTimer>
#include <QImage>
#include <QStandardPaths>
#include <string_view>
#include <vector>

class QIODevice;
class QPainter;
class QPrinter;

namespace tt::forms {

class ResultsForm : public platform::PictureBox {
    Q_OBJECT
public:
    // Creates the window and lays out a row for each of a search's matches.
    explicit ResultsForm(const std::vector<Match>& matches);

    // Lays the rows out anew for another search's matches.
    void LoadRows(const std::vector<Match>& matches);
    // Shows the window at its place, without blocking the main window.
    void showWindow();
    // Whether the window is on its way out: closed by the user, or destroyed
    // from outside. It deletes itself as soon as the program is idle.
    bool closing() const { return closing_; }
    // How long what a search shows is taken to be unseen: less than a
    // person takes to see a change and answer it.
    static constexpr int UnseenMilliseconds = 300;

    // The name the rows were found for, joined as written, and its value,
    // which the page shows beside its equals sign.
    void setSearched(const QString& name, int value);

    // What the rows show, as the user keeps them.
    KeptNames Kept() const;
    // The kept page as a picture, on white, at twice the page's size.
    QImage SheetPicture() const;
    // Writes the page as a one-page PDF on the locale's paper.
    bool WritePdf(QIODevice& file) const;

    platform::DigitLabel* CodeL() const;
    platform::PictureBox* BPic() const;
    platform::PictureBox* Hpic() const;
    // Row i's controls (nullptr where the row has none).
    platform::DigitLabel* IndxL(int i) const;
    platform::PictureBox* NamePic(int i) const;
    platform::PictureBox* NamePic1(int i) const;

protected:
    // Ctrl+C copies the Names: as text for a document, as the page for a
    // chat; Escape closes the window.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The right button or the Menu key: copy, save as picture or PDF, print.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The Names of a row in reading order; the second is 0 for a single Name.
    struct RowNames {
        int first = 0;
        int second = 0;
        // The Name pictures the row shows (0 for the bare page), which a
        // number without a picture leaves as those before it.
        int firstShown = 0;
        int secondShown = 0;
    };
    // Any value of a name, 1 to 28000, reads whole left of the page's equals sign.
    void placeValueLabel();
    void LoadRow(int i, const Match& match);
    // The value, then one line per row: its number and its Names as written.
    QString NamesText() const;
    void CopyNames() const;
    void SaveAsPicture();
    void SaveAsPdf();
    void PrintNames();
    // Paints the sheet on the printer; false, said to the user, when the
    // printer or its file could not be opened (shownAs names it) and
    // nothing was printed.
    bool PrintOn(QPrinter& printer, const QString& shownAs);
    // A print to a PDF file is kept as a save is: whole or not at all.
    void PrintToFile(QPrinter& printer, const QString& path);
    // Where a save dialog starts: the folder, and a name made of the value.
    QString SuggestedPath(QStandardPaths::StandardLocation folder, const char* suffix) const;
    void ReportSaveFailure(const QString& path, const QString& reason);
    // Lays the kept page out in area, as large as it fits.
    void PaintSheet(QPainter& painter, const QRectF& area) const;
    // A Name picture as a row shows it, and the Name it is (0: none yet).
    struct NamePicture {
        int name = 0;
        QPixmap picture;
    };
    // Name picture k. A number without a picture shows the Name shown last,
    // by this search or one before it in this window; before any, none.
    NamePicture TakeName(int k);
    QSize RowPictureSize(const NamePicture& name) const;
    // Prints the Name onto the piece of the page under P.
    void Compose(platform::PictureBox* P, const NamePicture& name);
    // Rows of an earlier, longer search that this one does not use.
    void HideRowsFrom(int first);
    platform::DigitLabel* ObtainIndxL(int i);
    platform::PictureBox* ObtainBox(std::vector<platform::PictureBox*>& array, int i);

    // The window's controls, found once. The row arrays are indexed by row
    // (1 is the designed row, element 0 stays empty) and grow as rows are
    // first needed.
    struct Ui {
        static Ui from(const platform::Controls& controls);
        platform::DigitLabel* CodeL = nullptr;
        platform::PictureBox* BPic = nullptr;
        platform::PictureBox* Hpic = nullptr;
        std::vector<platform::DigitLabel*> IndxL;
        std::vector<platform::PictureBox*> NamePic;
        std::vector<platform::PictureBox*> NamePic1;
    };

    Ui ui_;
    QImage page_;
    std::vector<RowNames> rows_; // the rows shown, in order
    NamePicture lastName_;       // the Name shown last
    QString searchedName_;
    int searchedValue_ = 0;
    bool placed_ = false;
    bool closing_ = false;
    // When a search last refilled the window on screen.
    QElapsedTimer refilledBySearch_;
    // The window's own dialogs open on it (a save or print dialog, a
    // message). While any is open the window is not deleted: that would free
    // the dialog under the loop that runs it.
    class DialogScope;
    int dialogsOpen_ = 0;
    // Closes the open dialogs as cancelled, so their loops return.
    void CloseDialogs();
};

} // namespace tt::forms

// The results window "Your Tallimar": the name's value and one row of Name
// calligraphy per match of the last search, printed onto the results page.
#pragma once

#include "core/numerology.h"
#include "platform/pictures.h"
#include "platform/windowing.h"

#include <QImage>
#include <QLabel>
#include <string_view>
#include <vector>

namespace tt::forms {

class ResultsForm : public platform::PictureBox {
    Q_OBJECT
public:
    // Creates the window and lays out the rows of the search's matches.
    explicit ResultsForm(const NameSearch& search);

    // Lays the rows out anew for the search's current matches.
    void LoadRows();
    // Shows the window at its place, without blocking the main window.
    void showWindow();
    // Whether the window is on its way out: closed by the user, or destroyed
    // from outside. It deletes itself as soon as the program is idle.
    bool closing() const { return closing_; }

    // The keys this window keeps for itself: Escape and the copy keys. The
    // main window takes the others, which act on the name.
    static bool ownsKey(const QKeyEvent& event);

    QLabel* CodeL() const;
    platform::PictureBox* BPic() const;
    platform::PictureBox* Hpic() const;
    // Row i's controls (nullptr where the row has none).
    QLabel* IndxL(int i) const;
    platform::PictureBox* NamePic(int i) const;
    platform::PictureBox* NamePic1(int i) const;

protected:
    // Ctrl+C copies the Names: as text for a document, as the page for a
    // chat; Escape closes the window.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Any value of a name, 1 to 28000, reads whole left of the page's equals sign.
    void placeValueLabel();
    void LoadRow(int i, const Match& match);
    // The value, then one line per row: its number and its Names as written.
    QString NamesText() const;
    void CopyNames() const;
    // Gives Hpic Name picture k; a number without a picture leaves Hpic as it was.
    void TakeName(int k);
    // Prints Hpic's Name onto the piece of the page under P.
    void Compose(platform::PictureBox* P);
    // Rows of an earlier, longer search that this one does not use.
    void HideRowsFrom(int first);
    QLabel* ObtainIndxL(int i);
    platform::PictureBox* ObtainBox(std::string_view array, int i);

    const NameSearch& search_;
    platform::Controls controls_;
    QImage page_;
    std::vector<Match> rows_; // the rows shown, in order
    bool placed_ = false;
    bool closing_ = false;
};

} // namespace tt::forms

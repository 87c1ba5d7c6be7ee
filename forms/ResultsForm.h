// The results window "Your Tallimar": the name's value and one row of Name
// calligraphy per match of the last search, printed onto the results page.
#pragma once

#include "core/numerology.h"
#include "platform/pictures.h"
#include "platform/windowing.h"

#include <QLabel>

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

    QLabel* CodeL() const;
    platform::PictureBox* BPic() const;
    platform::PictureBox* Hpic() const;
    // Row i's controls (nullptr where the row has none).
    QLabel* IndxL(int i) const;
    platform::PictureBox* NamePic(int i) const;
    platform::PictureBox* NamePic1(int i) const;

private:
    // members are the implementer's
};

} // namespace tt::forms

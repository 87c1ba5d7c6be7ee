#include "forms/ResultsForm.h"

#include "assets/copied_names.h"
#include "assets/designs.h"
#include "assets/vowelled_names.h"
#include "forms/Accessibility.h"
#include "forms/Guidance.h"
#include "forms/WindowKeys.h"
#include "platform/lostwindows.h"
#include "platform/units.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>

namespace tt::forms {

namespace {

constexpr int RowPitch = 66;
constexpr int PictureTopOffset = 10;
constexpr int LabelTopOffset = 30;
constexpr int LabelLeft = 376;
constexpr int PictureRight = 350;
// The page's equals sign starts at this column; the value reads just left of
// it, right-aligned, so a long value grows leftwards and never reaches it.
constexpr int EqualsSignLeft = 207;
constexpr int GapBeforeEquals = 4;
constexpr int WidestValue = 28000; // 28 letters of the largest value

// The control of a row, or nullptr where the row has none (yet).
template <class T> T* rowControl(const std::vector<T*>& array, int i) {
    return i >= 0 && i < std::ssize(array) ? array[static_cast<std::size_t>(i)] : nullptr;
}

// The 146 Name pictures: picture n is Name n.
const platform::ImageList& AllPic() {
    static const platform::ImageList list("AllPic");
    return list;
}

} // namespace

ResultsForm::Ui ResultsForm::Ui::from(const platform::Controls& controls) {
    using platform::PictureBox;
    return {
        .CodeL = controls.require<platform::DigitLabel>(assets::ResultsFormControl::CodeL),
        .BPic = controls.require<PictureBox>(assets::ResultsFormControl::BPic),
        .Hpic = controls.require<PictureBox>(assets::ResultsFormControl::Hpic),
        .IndxL = {nullptr,
                  controls.require<platform::DigitLabel>(assets::ResultsFormControl::IndxL, 1)},
        .NamePic = {nullptr, controls.require<PictureBox>(assets::ResultsFormControl::NamePic, 1)},
        .NamePic1 = {nullptr,
                     controls.require<PictureBox>(assets::ResultsFormControl::NamePic1, 1)}};
}

ResultsForm::ResultsForm(const std::vector<Match>& matches) {
    const assets::WindowDesign& design = assets::ResultsFormDesign();
    platform::setupWindow(this, design);
    // The page is one pixel shorter than the window: the last row shows the
    // window's own face, as a plain window has it.
    setBackColour(palette().color(QPalette::Button));
    ui_ = Ui::from(platform::buildControls(this, design));
    setWindowIcon(QIcon(platform::Picture("Icon")));
    // The close box ends this window; the next search with matches makes a
    // new one. So does the next search after the window was destroyed from
    // outside, which Qt would go on showing as if it were there.
    setAttribute(Qt::WA_DeleteOnClose);
    // The Names' meanings show under the pointer while the user goes on
    // composing in the main window, which then has the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    platform::whenDestroyedFromOutside(this, [this] {
        closing_ = true;
        if (dialogsOpen_ > 0)
            CloseDialogs();
        else
            deleteLater();
    });
    placeValueLabel();
    LoadRows(matches);
}

void ResultsForm::placeValueLabel() {
    platform::DigitLabel* code = CodeL();
    const int width = code->textWidth(QString::number(WidestValue)) + 2;
    code->setAlignment(Qt::AlignRight | Qt::AlignTop);
    code->setGeometry(EqualsSignLeft - GapBeforeEquals - width, code->y(), width, code->height());
}

platform::DigitLabel* ResultsForm::CodeL() const {
    return ui_.CodeL;
}

platform::PictureBox* ResultsForm::BPic() const {
    return ui_.BPic;
}

platform::PictureBox* ResultsForm::Hpic() const {
    return ui_.Hpic;
}

platform::DigitLabel* ResultsForm::IndxL(int i) const {
    return rowControl(ui_.IndxL, i);
}

platform::PictureBox* ResultsForm::NamePic(int i) const {
    return rowControl(ui_.NamePic, i);
}

platform::PictureBox* ResultsForm::NamePic1(int i) const {
    return rowControl(ui_.NamePic1, i);
}

void ResultsForm::LoadRows(const std::vector<Match>& matches) {
    page_ = BPic()->picture().toImage();
    rows_.clear();
    for (std::size_t i = 0; i < matches.size(); ++i)
        LoadRow(static_cast<int>(i) + 1, matches[i]);
    HideRowsFrom(static_cast<int>(matches.size()) + 1);
    // The rows keep their own copies; the page is taken afresh next time.
    page_ = QImage();
}

void ResultsForm::LoadRow(int i, const Match& match) {
    platform::DigitLabel* label = ObtainIndxL(i);
    label->move(LabelLeft, RowPitch * i + LabelTopOffset);
    label->setText(QStringLiteral("(") + QString::number(i));
    label->show();

    platform::PictureBox* first = ObtainBox(ui_.NamePic, i);
    const NamePicture firstName = TakeName(match.first);
    describeNameRow(first, match.first);
    explainName(first, match.first);
    const QSize firstSize = RowPictureSize(firstName);
    first->setGeometry(QRect(
        QPoint(PictureRight - firstSize.width(), RowPitch * i + PictureTopOffset), firstSize));
    Compose(first, firstName);
    first->show();

    platform::PictureBox* second = match.pair ? ObtainBox(ui_.NamePic1, i) : NamePic1(i);
    rows_.push_back({match.first, 0, firstName.name, 0});
    if (!match.pair) {
        // A row that held a pair in an earlier search must not keep its second Name.
        if (second)
            second->hide();
        return;
    }
    rows_.back().second = match.second;
    const NamePicture secondName = TakeName(match.second);
    rows_.back().secondShown = secondName.name;
    describeNameRow(second, match.second);
    explainName(second, match.second);
    const QSize secondSize = RowPictureSize(secondName);
    second->setGeometry(QRect(QPoint(first->x() - secondSize.width(), first->y()), secondSize));
    Compose(second, secondName);
    second->show();
}

ResultsForm::NamePicture ResultsForm::TakeName(int k) {
    if (k < 1 || k > NameTotal)
        return lastName_;
    const QPixmap name = AllPic().picture(k);
    if (!name.isNull())
        lastName_ = {k, name};
    return lastName_;
}

// Hpic is never given a Name: it stands hidden at its designed size, the size
// of a row picture before any Name was shown.
QSize ResultsForm::RowPictureSize(const NamePicture& name) const {
    return name.picture.isNull() ? Hpic()->size() : name.picture.deviceIndependentSize().toSize();
}

void ResultsForm::Compose(platform::PictureBox* P, const NamePicture& name) {
    P->copyIntoDrawing(page_, P->geometry());
    if (!name.picture.isNull())
        P->andIntoDrawing(name.picture.toImage());
}

void ResultsForm::HideRowsFrom(int first) {
    for (int i = std::max(first, 1);; ++i) {
        platform::DigitLabel* label = IndxL(i);
        platform::PictureBox* name = NamePic(i);
        platform::PictureBox* name1 = NamePic1(i);
        if (!label && !name && !name1)
            return;
        for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(name),
                           static_cast<QWidget*>(name1)})
            if (w)
                w->hide();
    }
}

// Rows are made in order, one past the last: each is a copy of row 1.
platform::DigitLabel* ResultsForm::ObtainIndxL(int i) {
    if (platform::DigitLabel* existing = IndxL(i))
        return existing;
    ui_.IndxL.resize(static_cast<std::size_t>(i) + 1, nullptr);
    return ui_.IndxL[static_cast<std::size_t>(i)] = IndxL(1)->cloneHidden();
}

platform::PictureBox* ResultsForm::ObtainBox(std::vector<platform::PictureBox*>& array, int i) {
    if (platform::PictureBox* existing = rowControl(array, i))
        return existing;
    array.resize(static_cast<std::size_t>(i) + 1, nullptr);
    return array[static_cast<std::size_t>(i)] = array[1]->cloneHidden();
}

// The rows shown, and the value beside them.
QString ResultsForm::NamesText() const {
    std::vector<Match> rows;
    for (const RowNames& row : rows_)
        rows.push_back({row.first, row.second, row.second != 0});
    return QString::fromUtf8(assets::CopiedNames(CodeL()->text().toStdString(), rows));
}

// One copy carries both, so the program the user pastes into takes the form
// it can show.
void ResultsForm::CopyNames() const {
    auto* both = new QMimeData;
    both->setText(NamesText());
    both->setImageData(BPic()->grab().toImage());
    QGuiApplication::clipboard()->setMimeData(both);
}

void ResultsForm::keyPressEvent(QKeyEvent* event) {
    switch (keyUse(FrontWindow::Results, *event)) {
    case KeyUse::Dismiss:
        close();
        break;
    case KeyUse::Copy:
        CopyNames();
        break;
    case KeyUse::PassOn:
        PictureBox::keyPressEvent(event);
        break;
    }
}

void ResultsForm::closeEvent(QCloseEvent* event) {
    // A close request from the window system sent before the user could have
    // seen the rows a search just refilled was meant for the window as it
    // was: the search's results stay on screen, as they do when the request
    // comes first.
    if (event->spontaneous() && refilledBySearch_.isValid() &&
        refilledBySearch_.elapsed() < UnseenMilliseconds) {
        event->ignore();
        return;
    }
    PictureBox::closeEvent(event);
    closing_ = event->isAccepted();
    // Deleted once its dialogs have returned, not by the close itself.
    if (closing_ && dialogsOpen_ > 0) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        CloseDialogs();
    }
}

void ResultsForm::showWindow() {
    if (!placed_) {
        platform::placeWindow(this, assets::ResultsFormDesign());
        placed_ = true;
    }
    // Only rows refilled in a window already on screen can meet a close
    // request meant for the rows before them; a window a search opens
    // anew closes at once when asked.
    if (isVisible())
        refilledBySearch_.start();
    else
        refilledBySearch_.invalidate();
    show();
    raise();
    activateWindow();
}

} // namespace tt::forms

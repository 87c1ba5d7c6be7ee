#include "assets/guidance.h"

namespace tt::assets {

namespace {

constexpr ControlTip Controls[] = {
    // The main window.
    {"BookForm", "About", "تعارف\nAbout this program"},
    {"BookForm", "MinBtn", "چھوٹا کریں\nMinimise"},
    {"BookForm", "CrossBtn", "بند کریں\nClose the program"},
    {"BookForm", "Picture3", "اسمِ اعظم کیا ہے؟\nWhat is the Greatest Name?"},
    {"BookForm", "Picture1", "تحقیقِ اسمِ اعظم\nResearch on the Greatest Name"},
    {"BookForm", "Picture2", "مجموعۂ اسمِ اعظم\nCollection of the Greatest Name"},
    {"BookForm", "Picture4", "اسمِ اعظم کا جدید نظریہ\nThe modern theory of the Greatest Name"},
    {"BookForm", "Picture5",
     "اپنے نام کے حروف چنیں اور اس کے اعداد دیکھیں\nChoose the letters of your name and see "
     "its value"},
    {"BookForm", "MovUp", "اوپر لے جائیں (دبائے رکھیں)\nScroll up (hold the button down)"},
    {"BookForm", "MovDown", "نیچے لے جائیں (دبائے رکھیں)\nScroll down (hold the button down)"},
    {"BookForm", "MovLeft", "بعد کے حروف دکھائیں\nShow the later letters of your name"},
    {"BookForm", "MovRight", "پہلے کے حروف دکھائیں\nShow the earlier letters of your name"},
    {"BookForm", "FindBtn",
     "اپنے نام کے اعداد کے مطابق اسمائے حسنیٰ تلاش کریں\nFind the Names of Allah that match "
     "your name's value"},
    // The notices close on a click.
    {"NoAl", "Picture1", ""},
    {"NoAl", "Picture2", ""},
    // The About windows.
    {"Aboutfrm", "Picture1", ""},
    {"Aboutfrm", "Label1", ""},
    {"frmAbout", "", ""},
};

} // namespace

std::span<const ControlTip> ClickableControls() {
    return Controls;
}

} // namespace tt::assets

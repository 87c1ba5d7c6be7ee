#include "assets/accessibility.h"

#include "assets/identity.h"

#include <array>

namespace tt::assets {

namespace {

constexpr std::string_view ClickCloses = "Click to close it";

constexpr AccessibleText Texts[] = {
    // The main window.
    {"BookForm", "CrossBtn", -1, "Close", "Ends the program and opens the maker's web page"},
    {"BookForm", "MinBtn", -1, "Minimise", "Minimises the window"},
    {"BookForm", "About", -1, "About", "Shows who made this program"},
    {"BookForm", "Picture1", -1, "Research on the Greatest Name — تحقیقِ اسمِ اعظم",
     "Opens this section of the booklet"},
    {"BookForm", "Picture2", -1, "Collection of the Greatest Name — مجموعۂ اسمِ اعظم",
     "Opens this section of the booklet"},
    {"BookForm", "Picture3", -1, "What is the Greatest Name? — اسمِ اعظم کیا ہے؟",
     "Opens this section of the booklet"},
    {"BookForm", "Picture4", -1, "The modern theory of the Greatest Name — اسمِ اعظم کا جدید نظریہ",
     "Opens this section of the booklet"},
    {"BookForm", "Picture5", -1, "Torvane Tallimar — your name's letters — تروانے تلیمار",
     "Opens the letter keyboard to write your name"},
    {"BookForm", "MovUp", -1, "Scroll up", "Scrolls the booklet up while held down"},
    {"BookForm", "MovDown", -1, "Scroll down", "Scrolls the booklet down while held down"},
    {"BookForm", "MovLeft", -1, "Show later letters", "Moves the letters of your name right"},
    {"BookForm", "MovRight", -1, "Show earlier letters", "Moves the letters of your name left"},
    {"BookForm", "FindBtn", -1, "Find", "Find the Names of Allah for your name"},
    // The notices.
    {"NoAl", "Picture1", -1,
     "Your Greatest Name was not found. Change the spelling of your name and try again. — آپ کا "
     "اسمِ اعظم نہیں ملا۔ نام کا املا بدل کر دوبارہ کوشش کریں۔",
     ClickCloses},
    {"NoAl", "Picture2", -1,
     "Please choose the letters of your name. — براہِ کرم اپنے نام کے حروف منتخب کریں۔",
     ClickCloses},
    // The About windows.
    {"Aboutfrm", "Picture1", -1, "About Torvane Tallimar — تروانے تلیمار", ClickCloses},
    {"Aboutfrm", "Label1", -1, MakersWebAddress, "Opens the maker's web page"},
    {"frmAbout", "", -1, "About the programmer", ClickCloses},
};

} // namespace

std::span<const AccessibleText> AccessibleTexts() {
    return Texts;
}

} // namespace tt::assets

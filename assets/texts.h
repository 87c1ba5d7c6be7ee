// The words the windows say in message boxes, menus and dialogs, kept with the
// rest of the program's texts rather than in the windows' code. Bilingual
// hints and the screen reader's words are in guidance.h and accessibility.h.
#pragma once

#include <string_view>

namespace tt::assets {

// Over the name strip when a paste found the clipboard's owner silent: "The
// clipboard did not answer." The hint is a picture of these words, which a
// screen reader says.
inline constexpr std::string_view PasteHintUrdu = "کلپ بورڈ نے جواب نہیں دیا۔";
// "The clipboard holds no writing."
inline constexpr std::string_view PasteNoTextUrdu = "کلپ بورڈ میں کوئی تحریر نہیں۔";

// Asked before a letter clicked in the name strip is deleted.
inline constexpr std::string_view DeleteQuestion = "Do you want to delete this character.";

// The booklet's error report: a page that is not a picture is named as the
// file the booklet's pages came in; the report ends with this line.
inline constexpr std::string_view InvalidPageFile = "Invalid file: %1\\Page%2.dll";
inline constexpr std::string_view EndingText = "Ending the program ...";

// The results window's context menu: Urdu first, English beside it, as the
// tooltips are; & marks each entry's key, in the English.
inline constexpr std::string_view MenuCopy = "کاپی کریں — &Copy";
inline constexpr std::string_view MenuSavePicture =
    "تصویر کے طور پر محفوظ کریں — Save as &picture\u2026";
inline constexpr std::string_view MenuSavePdf =
    "پی ڈی ایف کے طور پر محفوظ کریں — Save as P&DF\u2026";
inline constexpr std::string_view MenuPrint = "پرنٹ کریں — P&rint\u2026";

// Keeping the Names: dialog titles, file kinds, the name of what is kept
// (%1 the value; a file adds its ending to it, a print job is called by it)
// and the messages when it fails, each an Urdu paragraph over its English.
inline constexpr std::string_view SavePictureTitle = "تصویر محفوظ کریں — Save as picture";
inline constexpr std::string_view SavePdfTitle = "پی ڈی ایف محفوظ کریں — Save as PDF";
inline constexpr std::string_view PictureFileKind = "PNG picture (*.png)";
inline constexpr std::string_view PdfFileKind = "PDF document (*.pdf)";
inline constexpr std::string_view KeptName = "Tallimar %1";
inline constexpr std::string_view SaveFailure =
    "اسمائے حسنیٰ \u201C%1\u201D میں محفوظ نہیں ہو سکے۔ کچھ نہیں لکھا گیا۔\n\n"
    "The Names could not be saved to \u201C%1\u201D: %2.\nNothing was written.";
inline constexpr std::string_view PrintFailure =
    "اسمائے حسنیٰ پرنٹ نہیں ہو سکے: پرنٹر یا فائل \u201C%1\u201D کھل نہیں سکی۔\n\n"
    "The Names could not be printed: the printer or the file \u201C%1\u201D could not be opened.";
// %1 the bytes the name takes on the disk, %2 the most the folder allows.
inline constexpr std::string_view NameTooLong =
    "This file name is too long: it takes %1 bytes, and the folder allows at most %2.\n"
    "Choose a shorter name.";

} // namespace tt::assets

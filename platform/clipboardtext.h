// The text on the clipboard, read without making the program wait. On X the
// clipboard is another program's answer to a request, and a program that is
// hung, slow or sends 50 MB would otherwise hold the window still until it
// is done; here the window goes on while the answer comes in, a piece at a
// time, and a program that does not answer within a second is given up.
#pragma once

#include <QString>
#include <functional>

class QObject;

namespace tt::platform {

// How a reading of the clipboard ended.
enum class ClipboardEnd {
    Read,     // the text was read, or as much of it as was wanted
    NoText,   // the clipboard holds no text
    NoAnswer, // the program holding the clipboard did not answer in time
};

// Takes a piece of the text as it arrives; false once it has all it wants,
// which ends the reading there.
using ClipboardPiece = std::function<bool(const QString& piece)>;
// Hears how the reading ended, once, after the last piece.
using ClipboardDone = std::function<void(ClipboardEnd)>;

// Reads the clipboard's text: plain text where the clipboard offers it, else
// the text of the HTML it holds. Returns at once on X, where the pieces and
// the end come later from the event loop; elsewhere they come before it
// returns. Nothing comes once `receiver` is gone.
void readClipboardText(QObject* receiver, ClipboardPiece piece, ClipboardDone done);

// How long a program holding the clipboard may keep the reader waiting for
// its answer, or for the next piece of it.
inline constexpr int ClipboardPatienceMs = 1000;

} // namespace tt::platform

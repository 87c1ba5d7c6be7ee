// A stand-in for the user's browser: an `xdg-open` that records every web
// page the program asks for and opens nothing. Put its folder first on the
// program's PATH.
#pragma once

#include <QStringList>
#include <QTemporaryDir>

class StandInBrowser {
public:
    StandInBrowser();
    bool ready() const { return ready_; }
    // Private to this user, so it also serves as XDG_RUNTIME_DIR.
    QString folder() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // The pages asked for. The browser is started detached and may write
    // after the program has ended, so this waits for a first page and then a
    // little longer for any second one.
    QStringList openedPages() const;

private:
    QTemporaryDir dir_;
    bool ready_ = false;
};

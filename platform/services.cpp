#include "platform/services.h"
#include "assets/identity.h"
#include "assets/texts.h"

#include "platform/closerequests.h"
#include "platform/environment.h"
#include "platform/lostwindows.h"
#include "platform/onscreen.h"
#include "platform/output.h"
#include "platform/tone.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>
#include <QWidget>
#include <csignal>

namespace tt::platform {

namespace {

// A message box opens centred over the window that asks, kept on the screen
// like every other window of the program.
class PlacedMessageBox : public QMessageBox {
public:
    PlacedMessageBox(Icon icon, QWidget* parent, const QString& text, StandardButtons buttons)
        : QMessageBox(icon, QString::fromUtf8(assets::ProgramTitle), text, buttons, parent) {}

protected:
    void showEvent(QShowEvent* event) override {
        // The box has taken its final size only now, just before it is mapped.
        QMessageBox::showEvent(event);
        centreOver(this, parentWidget() ? parentWidget()->window() : nullptr);
    }
};

// A dialog whose window was destroyed from outside would go on blocking
// every other window with no window of its own to answer: it counts as
// cancelled.
void closedWhenDestroyedFromOutside(QDialog& dialog) {
    whenDestroyedFromOutside(&dialog, [&dialog] { dialog.reject(); });
}

// Qt's save dialog stays open without a word on a name longer than the
// folder allows; this one says why. A name of many Arabic letters, two
// bytes each on the disk, is refused here too rather than by the save.
class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        const QStringList chosen = selectedFiles();
        if (!chosen.isEmpty()) {
            const NameRoom room = nameRoom(chosen.constFirst());
            if (room.taken > room.allowed) {
                PlacedMessageBox box(
                    QMessageBox::Warning, this,
                    QString::fromUtf8(assets::NameTooLong).arg(room.taken).arg(room.allowed),
                    QMessageBox::Ok);
                closedWhenDestroyedFromOutside(box);
                box.exec();
                return;
            }
        }
        QFileDialog::accept();
    }
};

class RealServices final : public Services {
public:
    void openWebPage(const QString& url) override { QDesktopServices::openUrl(QUrl(url)); }

    void beep(int hertz, int milliseconds) override { Tone::instance().play(hertz, milliseconds); }

    void endProgram() override {
        // Hide everything now so nothing is seen closing one by one; the event
        // loop then returns and main() ends without any close handling.
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        QCoreApplication::exit(0);
    }

    bool askYesNo(QWidget* parent, const QString& question) override {
        PlacedMessageBox box(QMessageBox::Question, parent, question,
                             QMessageBox::Yes | QMessageBox::No);
        // Every question asks before something is undone: Return, Enter and
        // Space answer No, the safer answer. Yes takes a click or its Y.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        // A question destroyed from outside is answered No, which gives the
        // user the window that it held back.
        whenDestroyedFromOutside(&box, [&box] { box.done(QMessageBox::No); });
        // A close request meanwhile answers No and then closes its window,
        // as it would have without the question.
        const CloseRequestWatch watch(&box, [&box] { box.done(QMessageBox::No); });
        const bool yes = box.exec() == QMessageBox::Yes;
        if (QWidget* closing = watch.requested()) {
            closing->close();
            return false;
        }
        return yes;
    }

    void showCritical(QWidget* parent, const QString& text) override {
        PlacedMessageBox box(QMessageBox::Critical, parent, text, QMessageBox::Ok);
        closedWhenDestroyedFromOutside(box);
        box.exec();
    }

    // Qt's own dialog, the same on every desktop: a desktop's native one
    // would note the file among its recently used ones.
    QString askSavePath(QWidget* parent, const SaveQuestion& question) override {
        const DialogSettingsAsFound keptAsFound;
        SaveDialog dialog(parent, question.caption, question.suggestedPath, question.filter);
        dialog.setOptions(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(question.suffix);
        closedWhenDestroyedFromOutside(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    bool askPrint(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dialog(&printer, parent);
        closedWhenDestroyedFromOutside(dialog);
        return dialog.exec() == QDialog::Accepted;
    }
};

RealServices realOnes;

} // namespace

Services& services() {
    return *environment().services;
}

Services& realServices() {
    return realOnes;
}

void ignoreBrokenPipes() {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

} // namespace tt::platform

// The floor the program is measured against: the least a Qt Widgets program
// does to show a window of the main window's size with a picture in it.
//
//   tt-minimal-window [--tick-ms N]
//
// With --tick-ms it also runs a precise timer of that interval whose ticks do
// nothing: the floor of a program that wakes up that often.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window;
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    // The main window's own picture, decoded from the same compiled-in data.
    window.setPixmap(QPixmap(QStringLiteral(":/pics/BookForm.png")));
    window.setFixedSize(529, 517);
    window.show();
    QTimer ticks;
    const QStringList args = QApplication::arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--tick-ms"));
        at > 0 && at + 1 < args.size()) {
        ticks.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticks, &QTimer::timeout, &window, [] {});
        ticks.start(args[at + 1].toInt());
    }
    return app.exec();
}

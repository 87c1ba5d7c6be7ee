// The floor the program is measured against: the least a Qt Widgets program
// does to show a window of the main window's size with a picture in it.
#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window;
    window.setWindowTitle(QStringLiteral("Minimal Qt window"));
    // The main window's own picture, decoded from the same compiled-in data.
    window.setPixmap(QPixmap(QStringLiteral(":/pics/BookForm.png")));
    window.setFixedSize(529, 517);
    window.show();
    return app.exec();
}

// A shown main window with the recording services in force, and the few
// mouse gestures the main-window tests share.
#pragma once

#include "fake_services.h"
#include "forms/BookForm.h"
#include "platform/pictures.h"

#include <QImage>
#include <QTest>
#include <QWindow>
#include <memory>
#include <vector>

using C = tt::assets::BookFormControl;

// The keys whose tip names the Urdu letter they also stand for.
inline std::vector<int> KeysWithTips() {
    std::vector<int> keys;
    for (const tt::Letter& letter : tt::Letters())
        if (!letter.urdu.empty())
            keys.push_back(letter.keyIndex);
    return keys;
}

// Text typed into a window as the window system delivers it, one key per
// character. QTest::keyClicks cannot carry it: it narrows each character to
// Latin-1, and an Arabic letter has no Latin-1 form.
inline void typeInto(QWindow* window, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

class BookFormTest : public FakeServicesFixture {
protected:
    void SetUp() override {
        FakeServicesFixture::SetUp();
        form = std::make_unique<tt::forms::BookForm>();
        form->show();
    }

    tt::platform::PictureBox* box(C control, int index = -1) const {
        return form->controls().box(control, index);
    }
    // Booklet page box i, or null before the booklet made it.
    tt::platform::PictureBox* page(int i) const { return form->page(i); }
    tt::platform::PictureBox* slot(int s) const { return box(C::nDigits, s); }
    tt::platform::PictureBox* key(int k) const { return box(C::Digits, k); }

    static void click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(w, button);
    }
    void openKeyboard() const { click(box(C::Picture5)); }
    void type(std::initializer_list<int> keys) const {
        for (int k : keys)
            click(key(k));
    }
    // Letters cycling through the keys, as many as asked.
    void typeMany(int count) const {
        for (int i = 0; i < count; ++i)
            click(key(i % tt::LetterTotal));
    }

    static QPixmap list(const char* name, int n) {
        return tt::platform::ImageList(name).picture(n);
    }
    static QImage pixels(const QPixmap& p) {
        return p.toImage().convertToFormat(QImage::Format_RGB32);
    }
    static QImage seen(QWidget* w) { return pixels(w->grab()); }

    std::unique_ptr<tt::forms::BookForm> form;
};

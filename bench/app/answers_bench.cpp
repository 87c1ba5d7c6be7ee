// How quickly the main window answers the user: a letter key's click until the
// name strip is painted, and the find button's release until the results
// window is painted, beside the floor of a bare label taking a new picture.
// Runs on Qt's offscreen platform with quiet services, so nothing leaves the
// process. Each paint is a grab(): it paints the widget and everything in it
// at once, whether or not the offscreen window has been exposed yet.
#include "core/numerology.h"
#include "forms/BookForm.h"
#include "forms/ResultsForm.h"
#include "platform/environment.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/windowing.h"
#include "quiet_services.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

using C = tt::assets::BookFormControl;

namespace {

using tt::forms::BookForm;
using tt::platform::PictureBox;

constexpr int Alif = 0, Ha = 4, Lam = 11;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// A main window with the keyboard open.
std::unique_ptr<BookForm> openKeyboard() {
    auto form = std::make_unique<BookForm>();
    form->show();
    click(form->controls().box(C::Picture5));
    QApplication::processEvents();
    return form;
}

PictureBox* key(const BookForm& form, int k) {
    return form.controls().box(C::Digits, k);
}

// The strip is the panel the slots stand in.
QWidget* strip(const BookForm& form) {
    return form.controls().box(C::nDigits, 0)->parentWidget();
}

// The newest letter stands at the left end of the view; with the quiet
// services' yes, a click on it deletes it.
void emptyStrip(BookForm& form) {
    while (form.composedName().LetterCount() > 0) {
        click(form.controls().box(C::nDigits, form.composedName().LetterCount() - 1));
        QApplication::processEvents();
    }
}

void LetterKeyUntilStripPainted(benchmark::State& state) {
    auto form = openKeyboard();
    int k = 0;
    for (auto _ : state) {
        if (form->composedName().LetterCount() == tt::ComposedName::NameSlots)
            emptyStrip(*form);
        const auto start = Clock::now();
        click(key(*form, k));
        benchmark::DoNotOptimize(strip(*form)->grab());
        state.SetIterationTime(secondsSince(start));
        k = (k + 1) % tt::LetterTotal;
    }
}
BENCHMARK(LetterKeyUntilStripPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

// Alif, lam, lam, ha: 66, whose search stops at its seventh match.
std::unique_ptr<BookForm> composeSixtySix() {
    auto form = openKeyboard();
    for (int k : {Alif, Lam, Lam, Ha})
        click(key(*form, k));
    return form;
}

// Times the release only: the press merely shows the pressed button.
double findUntilResultsPainted(BookForm& form) {
    PictureBox* find = form.controls().box(C::FindBtn);
    const QPoint middle = find->rect().center();
    QTest::mousePress(find, Qt::LeftButton, {}, middle);
    const auto start = Clock::now();
    QTest::mouseRelease(find, Qt::LeftButton, {}, middle);
    benchmark::DoNotOptimize(form.resultsWindow()->grab());
    return secondsSince(start);
}

void FirstFindUntilResultsPainted(benchmark::State& state) {
    auto form = composeSixtySix();
    for (auto _ : state) {
        delete form->resultsWindow();
        state.SetIterationTime(findUntilResultsPainted(*form));
        if (form->resultsWindow()->NamePic(7) == nullptr)
            state.SkipWithError("the results window has no seventh row");
    }
}
BENCHMARK(FirstFindUntilResultsPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

// As at the program's first search: the results page and the Names'
// pictures are decoded too.
void FirstFindWithPicturesUndecoded(benchmark::State& state) {
    auto form = composeSixtySix();
    for (auto _ : state) {
        delete form->resultsWindow();
        tt::platform::forgetPictures();
        state.SetIterationTime(findUntilResultsPainted(*form));
    }
}
BENCHMARK(FirstFindWithPicturesUndecoded)->UseManualTime()->Unit(benchmark::kMillisecond);

void RepeatedFindUntilResultsPainted(benchmark::State& state) {
    auto form = composeSixtySix();
    findUntilResultsPainted(*form);
    for (auto _ : state)
        state.SetIterationTime(findUntilResultsPainted(*form));
}
BENCHMARK(RepeatedFindUntilResultsPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor: a shown label of the main window's size takes another picture
// and is painted at once.
void BareLabelSetPixmap(benchmark::State& state) {
    QLabel label;
    label.setFixedSize(529, 517);
    label.show();
    const QPixmap pictures[] = {tt::platform::Picture("BookForm"),
                                tt::platform::Picture("ResultsForm")};
    int n = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        label.setPixmap(pictures[n]);
        benchmark::DoNotOptimize(label.grab());
        state.SetIterationTime(secondsSince(start));
        n = 1 - n;
    }
}
BENCHMARK(BareLabelSetPixmap)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QuietServices quiet;
    const tt::platform::EnvironmentScope world({.services = &quiet});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

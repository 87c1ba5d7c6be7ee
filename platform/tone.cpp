#include "platform/tone.h"

#include "platform/toneoutput.h"

#include <QCoreApplication>
#include <QtEndian>
#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

namespace tt::platform {

namespace {
constexpr double Loudness = 0.2;
} // namespace

// Everything the tone's thread touches. One tone is under way at a time
// (`busy`), so the thread has it to itself.
struct Tone::Player {
    Player(const QString& library, QByteArray device) : output(library, std::move(device)) {}

    ToneOutput output;
    std::atomic<bool> busy = false;
};

// The program may end just after a tone began. Its thread is given a moment
// to end while the application is taken down, before the C library's end:
// there ALSA would be unloaded under the thread, and under Wine the end
// stops at a thread that is still loading the sound drivers.
Tone& Tone::instance() {
    static Tone tone(QString::fromLatin1(ToneOutput::UsualLibrary), ToneOutput::UsualDevice);
    static const bool waitsAtTheEnd = [] {
        qAddPostRoutine([] { instance().awaitToneUnderWay(); });
        return true;
    }();
    Q_UNUSED(waitsAtTheEnd);
    return tone;
}

Tone::Tone(QString library, QByteArray device)
    : player_(std::make_shared<Player>(std::move(library), std::move(device))) {}

Tone::~Tone() = default;

// A device that hangs longer is left to it.
void Tone::awaitToneUnderWay() const {
    using namespace std::chrono_literals;
    for (auto waited = 0ms; player_->busy && waited < 2s; waited += 5ms)
        std::this_thread::sleep_for(5ms);
}

bool ToneOutput::play(const QByteArray& samples) {
    // Tried once: a machine without sound stays without it for this run.
    if (!tried_) {
        tried_ = true;
        openDevice();
    }
    return device_ && sound(samples);
}

QByteArray Tone::samples(int hertz, int milliseconds, int sampleRate) {
    const int count = sampleRate * milliseconds / 1000;
    QByteArray out(count * 2, Qt::Uninitialized);
    auto* p = reinterpret_cast<qint16*>(out.data());
    for (int i = 0; i < count; ++i) {
        double v = std::sin(2.0 * std::numbers::pi * hertz * i / sampleRate) * Loudness;
        p[i] = qToLittleEndian(static_cast<qint16>(v * 32767));
    }
    return out;
}

std::future<bool> Tone::play(int hertz, int milliseconds) {
    // Shared: the thread's work is a copyable function.
    auto sounded = std::make_shared<std::promise<bool>>();
    std::future<bool> result = sounded->get_future();
    if (player_->busy.exchange(true)) {
        sounded->set_value(false);
        return result;
    }
    const bool started = ToneOutput::startThread([player = player_, hertz, milliseconds, sounded] {
        const bool took = player->output.play(samples(hertz, milliseconds, ToneOutput::SampleRate));
        player->busy = false;
        sounded->set_value(took);
    });
    if (!started) {
        // No thread to be had: no tone, and the window goes on.
        player_->busy = false;
        sounded->set_value(false);
    }
    return result;
}

} // namespace tt::platform

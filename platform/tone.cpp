#include "platform/tone.h"

#include <QLibrary>
#include <QtEndian>
#include <alsa/asoundlib.h>
#include <atomic>
#include <cmath>
#include <numbers>
#include <system_error>
#include <thread>

namespace tt::platform {

namespace {
// 22050 Hz sits exactly at the Nyquist limit of 44100 Hz, where a sampled
// sine is silent; 48000 Hz carries it.
constexpr int SampleRate = 48000;
constexpr double Loudness = 0.2;
// Long enough that a busy program does not starve the device, short enough
// that the tone follows the click.
constexpr unsigned LatencyMicroseconds = 100000;

// ALSA writes its complaints to stderr; a missing device is not worth them.
void quietly(const char*, int, const char*, int, const char*, ...) {}

// The few ALSA functions the tone uses, taken from the library once loaded,
// and the open playback device.
struct Output {
    decltype(&snd_pcm_open) open = nullptr;
    decltype(&snd_pcm_set_params) setParams = nullptr;
    decltype(&snd_pcm_drop) drop = nullptr;
    decltype(&snd_pcm_prepare) prepare = nullptr;
    decltype(&snd_pcm_writei) write = nullptr;
    decltype(&snd_pcm_state) state = nullptr;
    decltype(&snd_pcm_start) start = nullptr;
    decltype(&snd_pcm_close) close = nullptr;
    decltype(&snd_lib_error_set_handler) setErrorHandler = nullptr;
    snd_pcm_t* pcm = nullptr;

    bool resolve(QLibrary& library) {
        const auto take = [&library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            return function != nullptr;
        };
        return take(open, "snd_pcm_open") && take(setParams, "snd_pcm_set_params") &&
               take(drop, "snd_pcm_drop") && take(prepare, "snd_pcm_prepare") &&
               take(write, "snd_pcm_writei") && take(state, "snd_pcm_state") &&
               take(start, "snd_pcm_start") && take(close, "snd_pcm_close") &&
               take(setErrorHandler, "snd_lib_error_set_handler");
    }
};

} // namespace

// Everything the tone's thread touches. One tone is under way at a time
// (`busy`), so the thread has it to itself.
struct Tone::Player {
    Player(const QString& libraryName, QByteArray deviceName)
        : library(libraryName, 2), device(std::move(deviceName)) {}
    ~Player() {
        // The library stays loaded: ALSA may still have threads of its own.
        if (output && output->pcm)
            output->close(output->pcm);
    }

    bool ensureOutput();
    bool play(int hertz, int milliseconds);

    QLibrary library;
    QByteArray device;
    std::unique_ptr<Output> output;
    QByteArray data;
    bool unavailable = false;
    std::atomic<bool> busy = false;
};

Tone& Tone::instance() {
    static Tone tone(QStringLiteral("asound"), "default");
    return tone;
}

Tone::Tone(QString library, QByteArray device)
    : player_(std::make_shared<Player>(std::move(library), std::move(device))) {}

Tone::~Tone() = default;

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
    std::promise<bool> sounded;
    std::future<bool> result = sounded.get_future();
    if (player_->busy.exchange(true)) {
        sounded.set_value(false);
        return result;
    }
    try {
        std::thread([player = player_, hertz, milliseconds,
                     sounded = std::move(sounded)]() mutable {
            const bool took = player->play(hertz, milliseconds);
            player->busy = false;
            sounded.set_value(took);
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: no tone, and the window goes on.
        player_->busy = false;
        std::promise<bool> none;
        result = none.get_future();
        none.set_value(false);
    }
    return result;
}

bool Tone::Player::ensureOutput() {
    if (output || unavailable)
        return output != nullptr;
    // Tried once: a machine without sound stays without it for this run.
    unavailable = true;
    auto opened = std::make_unique<Output>();
    if (!library.load() || !opened->resolve(library))
        return false;
    opened->setErrorHandler(quietly);
    // Not blocking once open: a busy device drops a tone instead of waiting.
    if (opened->open(&opened->pcm, device.constData(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) <
        0)
        return false;
    if (opened->setParams(opened->pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                          SampleRate, 1, LatencyMicroseconds) < 0) {
        opened->close(opened->pcm);
        return false;
    }
    output = std::move(opened);
    unavailable = false;
    return true;
}

bool Tone::Player::play(int hertz, int milliseconds) {
    if (!ensureOutput())
        return false;
    Output& out = *output;
    // A tone still sounding gives way to the new one.
    out.drop(out.pcm);
    if (out.prepare(out.pcm) < 0)
        return false;
    data = samples(hertz, milliseconds, SampleRate);
    const auto frames = static_cast<snd_pcm_uframes_t>(data.size() / 2);
    if (out.write(out.pcm, data.constData(), frames) < 0)
        return false;
    // A tone shorter than the device's start threshold is started by hand;
    // the device stops by itself once it has played it out.
    if (out.state(out.pcm) == SND_PCM_STATE_PREPARED)
        return out.start(out.pcm) >= 0;
    return true;
}

} // namespace tt::platform

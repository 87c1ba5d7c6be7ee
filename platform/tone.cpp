#include "platform/tone.h"

#include <QtEndian>
#include <alsa/asoundlib.h>
#include <cmath>
#include <numbers>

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
} // namespace

// The few ALSA functions the tone uses, taken from the library once loaded,
// and the open playback device.
struct Tone::Output {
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

Tone& Tone::instance() {
    static Tone tone(QStringLiteral("asound"), "default");
    return tone;
}

Tone::Tone(QString library, QByteArray device) : library_(library, 2), device_(std::move(device)) {}

Tone::~Tone() {
    // The library stays loaded: ALSA may still have threads of its own.
    if (output_ && output_->pcm)
        output_->close(output_->pcm);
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

bool Tone::ensureOutput() {
    if (output_ || unavailable_)
        return output_ != nullptr;
    // Tried once: a machine without sound stays without it for this run.
    unavailable_ = true;
    auto output = std::make_unique<Output>();
    if (!library_.load() || !output->resolve(library_))
        return false;
    output->setErrorHandler(quietly);
    // Not blocking: a device that is busy or slow never holds up the window.
    if (output->open(&output->pcm, device_.constData(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) <
        0)
        return false;
    if (output->setParams(output->pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                          SampleRate, 1, LatencyMicroseconds) < 0) {
        output->close(output->pcm);
        return false;
    }
    output_ = std::move(output);
    unavailable_ = false;
    return true;
}

bool Tone::play(int hertz, int milliseconds) {
    if (!ensureOutput())
        return false;
    Output& out = *output_;
    // A tone still sounding gives way to the new one.
    out.drop(out.pcm);
    if (out.prepare(out.pcm) < 0)
        return false;
    data_ = samples(hertz, milliseconds, SampleRate);
    const auto frames = static_cast<snd_pcm_uframes_t>(data_.size() / 2);
    if (out.write(out.pcm, data_.constData(), frames) < 0)
        return false;
    // A tone shorter than the device's start threshold is started by hand;
    // the device stops by itself once it has played it out.
    if (out.state(out.pcm) == SND_PCM_STATE_PREPARED)
        return out.start(out.pcm) >= 0;
    return true;
}

} // namespace tt::platform

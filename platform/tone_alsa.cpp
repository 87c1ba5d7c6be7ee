#include "platform/toneoutput.h"

#include <alsa/asoundlib.h>
#include <system_error>
#include <thread>

namespace tt::platform {

// ALSA: routed to PulseAudio or PipeWire where they run.
const char* const ToneOutput::UsualLibrary = "asound";
const char* const ToneOutput::UsualDevice = "default";

namespace {
// Long enough that a busy program does not starve the device, short enough
// that the tone follows the click.
constexpr unsigned LatencyMicroseconds = 100000;

// ALSA writes its complaints to stderr; a missing device is not worth them.
void quietly(const char*, int, const char*, int, const char*, ...) {}
} // namespace

// The few ALSA functions the tone uses, taken from the library once loaded,
// and the open playback device.
struct ToneOutput::Device {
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

    bool resolve(QLibrary& l) {
        return takeFunction(l, open, "snd_pcm_open") &&
               takeFunction(l, setParams, "snd_pcm_set_params") &&
               takeFunction(l, drop, "snd_pcm_drop") &&
               takeFunction(l, prepare, "snd_pcm_prepare") &&
               takeFunction(l, write, "snd_pcm_writei") &&
               takeFunction(l, state, "snd_pcm_state") && takeFunction(l, start, "snd_pcm_start") &&
               takeFunction(l, close, "snd_pcm_close") &&
               takeFunction(l, setErrorHandler, "snd_lib_error_set_handler");
    }
};

ToneOutput::ToneOutput(const QString& library, QByteArray device)
    : library_(library, 2), deviceName_(std::move(device)) {}

ToneOutput::~ToneOutput() {
    // The library stays loaded: ALSA may still have threads of its own.
    if (device_ && device_->pcm)
        device_->close(device_->pcm);
}

bool ToneOutput::openDevice() {
    auto opened = std::make_unique<Device>();
    if (!library_.load() || !opened->resolve(library_))
        return false;
    opened->setErrorHandler(quietly);
    // Not blocking once open: a busy device drops a tone instead of waiting.
    if (opened->open(&opened->pcm, deviceName_.constData(), SND_PCM_STREAM_PLAYBACK,
                     SND_PCM_NONBLOCK) < 0)
        return false;
    if (opened->setParams(opened->pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                          SampleRate, 1, LatencyMicroseconds) < 0) {
        opened->close(opened->pcm);
        return false;
    }
    device_ = std::move(opened);
    return true;
}

bool ToneOutput::sound(const QByteArray& samples) {
    Device& out = *device_;
    // A tone still sounding gives way to the new one.
    out.drop(out.pcm);
    if (out.prepare(out.pcm) < 0)
        return false;
    const auto frames = static_cast<snd_pcm_uframes_t>(samples.size() / 2);
    if (out.write(out.pcm, samples.constData(), frames) < 0)
        return false;
    // A tone shorter than the device's start threshold is started by hand;
    // the device stops by itself once it has played it out.
    if (out.state(out.pcm) == SND_PCM_STATE_PREPARED)
        return out.start(out.pcm) >= 0;
    return true;
}

bool ToneOutput::startThread(std::function<void()> work) {
    try {
        std::thread(std::move(work)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace tt::platform

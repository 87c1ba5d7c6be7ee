#include "platform/toneoutput.h"

#include <windows.h>

#include <process.h>

// After windows.h, whose types it uses.
#include <mmsystem.h>

namespace tt::platform {

// The Windows multimedia library's wave output, which every Windows has.
const char* const ToneOutput::UsualLibrary = "winmm";
// The device Windows plays sounds on: the user's default.
const char* const ToneOutput::UsualDevice = "default";

// The few wave-output functions the tone uses, taken from the library once
// loaded; the open device; and the tone it is playing, whose samples must
// stay while the device reads them.
struct ToneOutput::Device {
    decltype(&waveOutOpen) open = nullptr;
    decltype(&waveOutPrepareHeader) prepare = nullptr;
    decltype(&waveOutUnprepareHeader) unprepare = nullptr;
    decltype(&waveOutWrite) write = nullptr;
    decltype(&waveOutReset) reset = nullptr;
    decltype(&waveOutClose) close = nullptr;
    HWAVEOUT wave = nullptr;
    QByteArray playing;
    WAVEHDR header{};
    bool prepared = false;

    bool resolve(QLibrary& l) {
        return takeFunction(l, open, "waveOutOpen") &&
               takeFunction(l, prepare, "waveOutPrepareHeader") &&
               takeFunction(l, unprepare, "waveOutUnprepareHeader") &&
               takeFunction(l, write, "waveOutWrite") && takeFunction(l, reset, "waveOutReset") &&
               takeFunction(l, close, "waveOutClose");
    }

    // Stops the tone under way and lets its samples go.
    void stop() {
        reset(wave);
        if (prepared)
            unprepare(wave, &header, sizeof header);
        prepared = false;
    }
};

namespace {

// "default" is the user's default device; a number is that device.
bool deviceId(const QByteArray& name, UINT& id) {
    if (name == "default") {
        id = WAVE_MAPPER;
        return true;
    }
    bool number = false;
    id = name.toUInt(&number);
    return number;
}

} // namespace

ToneOutput::ToneOutput(const QString& library, QByteArray device)
    : library_(library), deviceName_(std::move(device)) {}

ToneOutput::~ToneOutput() {
    if (device_ && device_->wave) {
        device_->stop();
        device_->close(device_->wave);
    }
}

bool ToneOutput::openDevice() {
    auto opened = std::make_unique<Device>();
    UINT id = 0;
    if (!deviceId(deviceName_, id) || !library_.load() || !opened->resolve(library_))
        return false;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = SampleRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = SampleRate * 2;
    if (opened->open(&opened->wave, id, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
        return false;
    device_ = std::move(opened);
    return true;
}

bool ToneOutput::sound(const QByteArray& samples) {
    Device& out = *device_;
    // A tone still sounding gives way to the new one.
    out.stop();
    out.playing = samples;
    out.header = {};
    out.header.lpData = out.playing.data();
    out.header.dwBufferLength = static_cast<DWORD>(out.playing.size());
    if (out.prepare(out.wave, &out.header, sizeof out.header) != MMSYSERR_NOERROR)
        return false;
    out.prepared = true;
    return out.write(out.wave, &out.header, sizeof out.header) == MMSYSERR_NOERROR;
}

namespace {

unsigned __stdcall runWork(void* work) {
    std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(work));
    (*owned)();
    return 0;
}

} // namespace

bool ToneOutput::startThread(std::function<void()> work) {
    auto owned = std::make_unique<std::function<void()>>(std::move(work));
    const uintptr_t thread = _beginthreadex(nullptr, 0, runWork, owned.get(), 0, nullptr);
    if (thread == 0)
        return false;
    owned.release();
    CloseHandle(reinterpret_cast<HANDLE>(thread));
    return true;
}

} // namespace tt::platform

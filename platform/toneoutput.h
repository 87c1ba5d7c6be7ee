// The sound device behind the tone: ALSA on Linux, the Windows multimedia
// library on Windows. The library is loaded when the first tone sounds.
#pragma once

#include "assets/tone.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>
#include <functional>
#include <memory>

namespace tt::platform {

// Sets `function` to the loaded library's function of that name; false when
// the library has none.
template <typename Function>
bool takeFunction(QLibrary& library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

class ToneOutput {
public:
    // The library and device every desktop of this system has.
    static const char* const UsualLibrary;
    static const char* const UsualDevice;
    // A sampled sine is heard only below half the sample rate: the no-match
    // tone sits exactly at half of 44100 Hz, where it is silent; 48000 Hz
    // carries it.
    static constexpr int SampleRate = 48000;
    static_assert(2 * assets::NoMatchHertz < SampleRate, "the no-match tone would be silent");

    ToneOutput(const QString& library, QByteArray device);
    ~ToneOutput();
    ToneOutput(const ToneOutput&) = delete;
    ToneOutput& operator=(const ToneOutput&) = delete;

    // Sounds 16-bit mono samples at SampleRate; false where the library or
    // the device is missing, then and on every later try, or where the device
    // refused them.
    bool play(const QByteArray& samples);

    // Runs `work` on a thread of its own that nobody waits for; false when no
    // thread can be had. On Windows the thread is the system's own: a
    // detached thread of MinGW's pthreads is at times never run under Wine.
    static bool startThread(std::function<void()> work);

private:
    struct Device;
    // The device opened on the first tone; false where it is missing.
    bool openDevice();
    // The samples handed to the open device; false where it refused them.
    bool sound(const QByteArray& samples);

    QLibrary library_;
    QByteArray deviceName_;
    std::unique_ptr<Device> device_;
    bool tried_ = false;
};

} // namespace tt::platform

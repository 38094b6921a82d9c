/*
 * Provides the engine's ports without a window or a device: pictures go to a bitmap, and sounds
 * are only timed. Outputs ties the painter, renderer and audio to the host, whose settings and
 * clock they read directly, so a change takes effect without passing it on.
 */
#include "Host/Headless/HeadlessHost.h"

#include "Host/Drawing/Compositor.h"
#include "Host/Drawing/HostRenderer.h"
#include "Host/Sound/SilentAudio.h"

namespace {

class MemoryPainter final : public Painter {
public:
    /// Follows the size as it changes.
    explicit MemoryPainter(const Size& size) : _size(size) {}

    Size ScreenSize() const override { return _size; }

    void Present(std::span<const Stroke> strokes) override {
        // The size may have changed since the last frame.
        if (_screen.GetSize() != _size) _screen = Bitmap(_size);
        _compositor.Draw(strokes, _screen.View());
    }

private:
    const Size& _size;
    Bitmap _screen;
    Compositor _compositor;
};

}  // namespace

struct HeadlessHost::Outputs {
    // The references stay valid because the host declares its outputs last, and so destroys them
    // first.
    explicit Outputs(HeadlessHost& host) : painter(host._options.size), audio([&host] { return host.Elapsed(); }) {
        audio.Started.Add([&host](const Playback& playback) { host.SoundStarted.Raise(playback); });
        audio.Stopped.Add([&host](const Playback& playback) { host.SoundStopped.Raise(playback); });
    }

    MemoryPainter painter;
    HostRenderer renderer{painter};
    SilentAudio audio;
};

HeadlessHost::HeadlessHost() : HeadlessHost(Options()) {}

HeadlessHost::HeadlessHost(Options options)
    : _options(std::move(options)), _outputs(std::make_unique<Outputs>(*this)) {}

// Defined here because the unique_ptr needs the complete Outputs to delete it.
HeadlessHost::~HeadlessHost() = default;

Ports HeadlessHost::GetPorts() {
    return {_outputs->renderer, _outputs->audio, *this};
}

std::chrono::system_clock::time_point HeadlessHost::Now() const {
    // With 1.5 seconds elapsed, a start at 13:30:00 gives 13:30:01.5.
    return _options.start + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(_elapsed));
}

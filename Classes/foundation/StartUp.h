#pragma once

namespace engine {
class Application;
}

// The start-up path a phone host drives: its renderer calls `surfaceReady` every time its drawing surface is
// made. The first call starts the game; later ones (the surface was lost and made again) only restore graphics.
namespace startup {

// Returns true when this call started the game. A width or height of 0 leaves the renderer's size as the host
// has set it.
bool surfaceReady(int width, int height);

// The application started by the first call, or null before it.
engine::Application* application();

// The notification posted each time the surface is made again.
constexpr const char* kComeToForeground = "event_come_to_foreground";

} // namespace startup

#pragma once

#include <filesystem>
#include <string>

#include "Engine/Ports/Application.h"

/// Facts and settings of the running application.
namespace App {

/// The folder for the player's data.
const std::filesystem::path& DataPath();
const std::string& ProductName();
/// The identifier that stores know the application by.
const std::string& Identifier();
FramePacing& Pacing();
const Ports& GetPorts();
/// Whether the designers' aids are on, such as gizmos. They never are for a player.
bool IsDesignMode();
/// Ends the run with a FatalError at the end of this frame, for a failure that it cannot go on from, even where the
/// step that failed is contained. The reason is logged at once, and the first one is kept.
void Stop(std::string reason);

}  // namespace App

namespace Screen {

/// In pixels.
Size GetSize();
/// The part that nothing covers, in pixels from the lower left.
Rect SafeArea();

enum class Orientation { Unknown, Portrait, Landscape };

inline Orientation GetOrientation() {
    return GetSize().y > GetSize().x ? Orientation::Portrait : Orientation::Landscape;
}

}  // namespace Screen

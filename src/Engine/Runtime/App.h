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

}  // namespace App

namespace Screen {

/// In pixels.
Size GetSize();

}  // namespace Screen

#pragma once

/// Lets scenes and data files name the game's classes, and the Framework's managers that it uses.
void RegisterGameTypes();

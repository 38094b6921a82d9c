#pragma once

/// Lets scenes name the engine's own components.
void RegisterEngineTypes();

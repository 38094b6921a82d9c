#pragma once

/// Lets scenes name the Framework's widgets and utility components.
void RegisterFrameworkComponents();

#pragma once

/// Where on the screen a banner or a medium rectangle sits. It is always centred from side to side.
enum class AdPosition { Top, Center, Bottom };

#pragma once

#include <string>

struct Define {
    /// The names of the engine's layers.
    struct Layer {
        static inline const std::string DEFAULT = "Default";
        static inline const std::string UI = "UI";
    };
};

/*
 * Gives programs a shared size option that is checked while the command line is parsed.
 */
#pragma once

#include <optional>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "Engine/Core/Math.h"

/// Adds "--size WIDTHxHEIGHT" to a program's options.
inline void AddSizeOption(CLI::App& program, std::optional<Size>& size, const std::string& description) {
    const auto read = [&size](const std::string& text) {
        constexpr int kLargest = 8192;
        std::istringstream input(text);
        Size pixels;
        char separator = 0;
        input >> pixels.x >> separator >> pixels.y;
        // Reading must stop at the very end, so "540x960px" is refused. Clamping leaves a size
        // unchanged only if both sides lie within 1 to 8192.
        if (input.fail() || !input.eof() || separator != 'x' || glm::clamp(pixels, 1, kLargest) != pixels) {
            throw CLI::ValidationError("--size", "expected a size such as 540x960");
        }
        size = pixels;
    };
    program.add_option_function<std::string>("--size", read, description)->type_name("WIDTHxHEIGHT");
}

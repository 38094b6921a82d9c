#pragma once

#include <cstdlib>
#include <optional>
#include <string>

/// Sets the process's time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* rule) {
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        setenv("TZ", rule, 1);
    }
    ~TimeZone() { _previous ? setenv("TZ", _previous->c_str(), 1) : unsetenv("TZ"); }

private:
    std::optional<std::string> _previous;
};

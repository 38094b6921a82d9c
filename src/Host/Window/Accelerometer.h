#pragma once

#include <optional>

#include "Engine/Core/Math.h"
#include "Host/SdlPointer.h"
#include "Host/Subsystem.h"

/// The machine's accelerometer, if it has one.
class Accelerometer {
public:
    Accelerometer() {
        for (int index = 0; index < SDL_NumSensors() && !_sensor; ++index) {
            if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) _sensor.reset(SDL_SensorOpen(index));
        }
    }

    /// In g, pointing with gravity. SDL's sensors measure the force that holds the device up.
    std::optional<Vec3> Read() const {
        float force[3] = {};
        if (!_sensor || SDL_SensorGetData(_sensor.get(), force, 3) != 0) return std::nullopt;
        return Vec3(force[0], force[1], force[2]) / -SDL_STANDARD_GRAVITY;
    }

private:
    Subsystem _sensors{SDL_INIT_SENSOR};
    SdlPointer<SDL_Sensor, SDL_SensorClose> _sensor;
};

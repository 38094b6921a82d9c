#pragma once

#include <stdexcept>
#include <string>

/// A handle was used while it was empty or its object was destroyed.
struct NullReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};

struct ArgumentError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct IndexError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// The call is not valid in the object's present state.
struct OperationError : std::logic_error {
    using std::logic_error::logic_error;
};

struct NotSupportedError : std::logic_error {
    using std::logic_error::logic_error;
};

struct NotImplementedError : std::logic_error {
    using std::logic_error::logic_error;
};

struct IoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A file or a text does not hold what its reader expects. The message says where.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;

    /// Runs a step of a reading, and puts its place in front of any complaint about data or files.
    template <class Step>
    static auto At(const std::string& place, Step step) {
        try {
            return step();
        } catch (const std::runtime_error& error) {
            throw DataError(place + ": " + error.what());
        }
    }
};

/// The run cannot go on, as when an installed file is missing or damaged. It ends the frame loop, and so the program.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Thrown inside a routine whose delay was cancelled. It ends the routine silently unless the routine catches it.
struct CancelledError : std::runtime_error {
    CancelledError() : std::runtime_error("The operation was cancelled.") {}
};

/*
 * Registers the Framework's components in the fixture's constructor, so before a test body can
 * spawn a scene that uses them, and compares vectors within a small tolerance.
 */
#pragma once

#include "Framework/FrameworkComponents.h"
#include "Support/EngineTest.h"

/// A running engine whose scenes can name the Framework's components.
class ComponentTest : public EngineTest {
protected:
    static inline const Vec2 kMiddle{540, 960};

    ComponentTest() { RegisterFrameworkComponents(); }

    template <class Vector>
    static testing::AssertionResult Near(Vector actual, Vector expected) {
        const float distance = glm::distance(actual, expected);
        return testing::AssertionResult(distance < 1e-3f) << "off by " << distance;
    }
};

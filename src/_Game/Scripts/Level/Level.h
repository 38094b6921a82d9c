#pragma once

#include "_Game/Scripts/Pool/PoolElement.h"

/// A pooled level, with no behaviour of its own.
class Level : public PoolElement {
public:
    void OnInit() {}
    void Clear() {}

private:
    BOOST_DESCRIBE_CLASS(Level, (PoolElement), (), (), ())
};

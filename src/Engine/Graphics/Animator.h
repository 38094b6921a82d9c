#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

struct AnimationClip : Asset {
    std::string name;
};
BOOST_DESCRIBE_STRUCT(AnimationClip, (Asset), (name))

struct AnimationParameter {
    enum class Kind { Number, Integer, Switch, Trigger };
    BOOST_DESCRIBE_NESTED_ENUM(Kind, Number, Integer, Switch, Trigger)

    std::string name;
    Kind kind = Kind::Number;
};
BOOST_DESCRIBE_STRUCT(AnimationParameter, (), (name, kind))

/// The clips that belong to one kind of object, and the parameters that choose between them.
struct AnimationSet : Asset {
    std::vector<AnimationParameter> parameters;
    std::vector<Handle<AnimationClip>> clips;
};
BOOST_DESCRIBE_STRUCT(AnimationSet, (Asset), (parameters, clips))

/// Says which animations its object has. It plays none of them.
class Animator : public Component {
public:
    Handle<AnimationSet> Controller() const { return _controller; }
    void SetController(Handle<AnimationSet> controller) { _controller = std::move(controller); }

private:
    OptionalHandle<AnimationSet> _controller;

    BOOST_DESCRIBE_CLASS(Animator, (Component), (SetController), (), (_controller))
};

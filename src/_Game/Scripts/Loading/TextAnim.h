/*
 * Cycles a label through a list of texts without end, in a routine that starts once the label has
 * been fetched.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/References.h"
#include "Engine/UI/Text.h"

/// Shows its texts in turn on the label of its object.
class TextAnim : public Component {
public:
    void CheckNeeds() const override {
        RequireBeside<Text>(Owner(), "for _tmp");
        // Cycle takes its index modulo the number of texts and reads one before its first wait, so
        // the list can't be empty.
        RequireAtLeast(_contents, "_contents", 1);
    }

private:
    void OnCreate() override { _tmp = Get<Text>(); }
    void OnFirstFrame() override { StartRoutine(Cycle()); }

    Routine Cycle() {
        for (;;) {
            _tmp->SetText(_contents.at(_id));
            _id = (_id + 1) % static_cast<int>(_contents.size());
            co_await Seconds(_timeInterval);
        }
    }

    std::vector<std::string> _contents;
    float _timeInterval = 0;
    OptionalHandle<Text> _tmp;
    int _id = 0;

    BOOST_DESCRIBE_CLASS(TextAnim, (Component), (), (), (_contents, _timeInterval, _tmp, _id))
};

#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/References.h"
#include "Engine/Core/Ambient.h"
#include "Engine/UI/Text.h"

/// The languages that the game speaks, and its labels in the selected one.
class Localization : public Ambient<Localization> {
public:
    Event<> LocaleChanged;

    virtual ~Localization() = default;

    /// Language codes. The first is selected at launch.
    virtual const std::vector<std::string>& AvailableLocales() const = 0;
    /// Takes an index into the available locales. Throws IndexError.
    virtual void SelectLocale(int index) = 0;
    /// Throws DataError when the selected language has no such label.
    virtual const std::string& Translate(const std::string& key) const = 0;
};

/// Keeps the text on its object in the selected language.
class LocalizedText : public Component {
public:
    void CheckNeeds() const override { RequireBeside<Text>(Owner(), "to translate"); }

private:
    void OnCreate() override {
        Localization::Current().LocaleChanged.Add(this, &LocalizedText::Refresh);
        Refresh();
    }

    void Refresh() { Get<Text>()->SetText(Localization::Current().Translate(_key)); }

    std::string _key;

    BOOST_DESCRIBE_CLASS(LocalizedText, (Component), (), (), (_key))
};

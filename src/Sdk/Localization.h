#pragma once

#include <optional>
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
    /// The first available language that has no such label, or none when all have it. Throws DataError or IoError.
    virtual std::optional<std::string> LanguageWithout(const std::string& key) const = 0;
};

/// Keeps the text on its object in the selected language.
class LocalizedText : public Component {
public:
    /// Its key must be in every language, as the player may select any of them.
    void CheckNeeds() const override;

private:
    void OnCreate() override {
        Localization::Current().LocaleChanged.Add(this, &LocalizedText::Refresh);
        Refresh();
    }

    void Refresh() { Get<Text>()->SetText(Localization::Current().Translate(_key)); }

    std::string _key;

    BOOST_DESCRIBE_CLASS(LocalizedText, (Component), (), (), (_key))
};

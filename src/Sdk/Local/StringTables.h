#pragma once

#include <filesystem>
#include <map>

#include "Sdk/Localization.h"

/// Labels from a folder that has a list of language codes, "locales.json", and a "<code>.json" for each.
class StringTables : public Localization {
public:
    /// Throws DataError or IoError.
    explicit StringTables(std::filesystem::path folder);

    const std::vector<std::string>& AvailableLocales() const override { return _locales; }
    void SelectLocale(int index) final;
    const std::string& Translate(const std::string& key) const override;
    std::optional<std::string> LanguageWithout(const std::string& key) const override;

private:
    using Labels = std::map<std::string, std::string>;

    /// Every language's labels, in the order of the codes.
    const std::vector<Labels>& AllLabels() const;

    std::filesystem::path _folder;
    std::vector<std::string> _locales;
    std::string _selected;
    Labels _labels;
    /// Read at the first check only, as playing needs the selected language alone.
    mutable std::vector<Labels> _allLabels;
};

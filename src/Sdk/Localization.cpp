/*
 * Checks a `LocalizedText` step by step, each check building on the last: a `Text` beside it, a
 * key, languages, and a label in each.
 */
#include "Sdk/Localization.h"

void LocalizedText::CheckNeeds() const {
    RequireBeside<Text>(Owner(), "to translate");
    if (_key.empty()) throw DataError("the key is empty");
    const Localization* languages = Localization::Find();
    if (!languages) throw DataError("there are no languages to find the key " + _key + " in");
    if (const auto lacking = languages->LanguageWithout(_key))
        throw DataError("the language " + *lacking + " has no label for the key " + _key);
}

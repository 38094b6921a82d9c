#include <set>

#include "App/PocketToys.h"
#include "Engine/Assets/TemplateDocuments.h"
#include "Engine/Types/TypeRegistry.h"
#include "Host/AssetFolders.h"
#include "Support/LocalServicesTest.h"

namespace {

namespace fs = std::filesystem;

/// The installed templates and scenes, read as the game reads them.
struct TemplateReferencesTest : LocalServicesTest {
    TemplateReferencesTest() : LocalServicesTest({.size = {90, 160}}) {
        RegisterAllTypes();
        StartLocalServices();
    }

    /// The templates that others build on, and that may need what those add.
    static std::set<std::string> Bases() {
        std::set<std::string> bases;
        for (const std::string& file : Files("templates")) {
            const Json document = ReadJsonFile(SourceAssetFolder() / (file + ".json"));
            AddBases(document, bases);
        }
        return bases;
    }

    static void AddBases(const Json& json, std::set<std::string>& bases) {
        if (!json.is_object()) return;
        if (json.contains("template") && json["template"].is_string())
            bases.insert("templates/" + json["template"].get<std::string>());
        for (const auto& member : json.items()) AddBases(member.value(), bases);
    }

    static std::vector<std::string> Files(const char* folder) {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(SourceAssetFolder() / folder)) {
            if (entry.path().extension() == ".json")
                files.push_back(fs::relative(entry.path(), SourceAssetFolder()).replace_extension().string());
        }
        std::ranges::sort(files);
        return files;
    }

    /// A reference of an object description, given by the JSON pointer to its member.
    struct Reference {
        Json::json_pointer member;
        std::string field;
        bool isList;
    };

    /// Every member of the description that sets a reference that must be set, or a list of them.
    static void FindReferences(const Json& object, const Json::json_pointer& at, std::vector<Reference>& found) {
        for (const auto& member : object.items()) {
            if (member.key() == "children" && member.value().is_object()) {
                for (const auto& child : member.value().items())
                    FindReferences(child.value(), at / "children" / child.key(), found);
                continue;
            }
            const TypeInfo* type = member.value().is_object() ? TypeRegistry::Find(member.key()) : nullptr;
            if (!type || !type->As<TypeShape::Record>()) continue;
            for (const auto& field : member.value().items()) {
                const FieldInfo* info = type->As<TypeShape::Record>()->FindField(field.key());
                if (!info) continue;
                const TypeInfo& fieldType = info->type();
                const auto* list = fieldType.As<TypeShape::List>();
                const auto* reference =
                    list ? list->element().As<TypeShape::Reference>() : fieldType.As<TypeShape::Reference>();
                if (reference && !reference->mayBeEmpty)
                    found.push_back({at / member.key() / field.key(), std::string(info->name), list != nullptr});
            }
        }
    }
};

TEST_F(TemplateReferencesTest, EveryInstalledTemplateAndSceneHasTheReferencesThatItsCodeNeeds) {
    const std::set<std::string> bases = Bases();
    for (const std::string& file : Files("templates")) {
        if (bases.contains(file)) continue;
        EXPECT_NO_THROW(Resources::Current().LoadTemplate(file.substr(std::string("templates/").size()))) << file;
    }
    for (const std::string& file : Files("scenes")) {
        EXPECT_NO_THROW(Resources::Current().BuildScene(fs::path(file).filename())) << file;
    }
}

// A template without one of its references is a broken install, and is refused as it is built, naming the object, its
// class, the reference and the file. A list may be left empty.
TEST_F(TemplateReferencesTest, ATemplateWithoutOneOfItsReferencesIsRefusedNamingIt) {
    TemplateDocuments documents(SourceAssetFolder());
    const std::set<std::string> bases = Bases();
    int refused = 0;
    for (const std::string& file : Files("templates")) {
        if (bases.contains(file)) continue;
        const Json& document = documents.Read(file + ".json");
        std::vector<Reference> references;
        FindReferences(document, Json::json_pointer(), references);
        for (const Reference& reference : references) {
            Json broken = document;
            broken[reference.member.parent_pointer()].erase(reference.member.back());
            try {
                Resources::Current().BuildFromText("Broken", ToText(broken));
                ADD_FAILURE() << file << " plays on without " << reference.member.to_string();
            } catch (const DataError& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr((reference.isList ? "the list " : "the reference ") +
                                                             reference.field + " is empty"));
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 100);
}

}  // namespace

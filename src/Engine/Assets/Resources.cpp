/*
 * Loads pictures, sounds, data files and templates into one map keyed by file, while scenes are
 * built anew on each call. Loads nest: a reference met while reading one file calls Load or
 * LoadTemplate again, with the outer entry still null. LoadOnce keeps the map right through this,
 * and Noting remembers the first failure.
 */
#include "Engine/Assets/Resources.h"

#include <algorithm>

#include "Engine/Assets/AudioClip.h"
#include "Engine/Assets/ObjectBuilder.h"
#include "Engine/Assets/References.h"
#include "Engine/Assets/Sprite.h"
#include "Engine/Assets/TemplateDocuments.h"
#include "Engine/Ports/AudioDevice.h"
#include "Engine/Storage/Files.h"
#include "Engine/Types/TypeRegistry.h"

namespace {

std::string SceneFile(const std::string& name) {
    return "scenes/" + name + ".json";
}

/// Checks the file as the audio device will read it, so that one it would refuse stops the game here.
std::unique_ptr<Asset> OpenClip(const std::filesystem::path& file) {
    Files::ReadStart(file, 0, Playback::kLargestFile);
    return std::make_unique<AudioClip>(file);
}

}  // namespace

Resources::Resources(AssetFolders folders, Renderer& renderer)
    : _folders(std::move(folders)),
      _renderer(renderer),
      _documents(std::make_unique<TemplateDocuments>(_folders.source)) {}

Resources::~Resources() = default;

template <class Loaded, class Loader>
Loaded& Resources::LoadOnce(const std::string& file, Loader load) {
    // The null entry goes in before the load starts. If A refers to B and B to A, the second
    // request for A finds that null and throws. The iterator stays valid while nested loads
    // insert, as std::map guarantees.
    const auto [entry, isNew] = _loaded.try_emplace(file);
    if (!isNew && !entry->second) throw DataError(file + " refers to itself");
    try {
        if (isNew) entry->second = load(file);
    } catch (...) {
        // Without this the null would stay, and a later try would be told that the file refers to
        // itself.
        _loaded.erase(entry);
        throw;
    }
    // The cast is unchecked: the folder at the start of the key decides whether the entry is an
    // Asset or a SceneObject.
    return static_cast<Loaded&>(*entry->second);
}

template <class Step>
decltype(auto) Resources::Noting(Step step) {
    // Declared outside the try block, so the count drops only after the handler below has compared
    // it, and on every way out.
    struct Depth {
        int& depth;
        explicit Depth(int& depth) : depth(++depth) {}
        ~Depth() { --depth; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } const depth(_depth);
    try {
        return step();
    } catch (const std::runtime_error& error) {
        if (depth.depth == 1 && !_failure) _failure = error.what();
        throw;
    }
}

Asset& Resources::Load(const std::type_info& type, const std::string& path) {
    return Noting([&]() -> Asset& { return LoadAsset(type, path); });
}

Asset& Resources::LoadAsset(const std::type_info& type, const std::string& path) {
    const auto named = [&path](std::unique_ptr<Asset> asset) {
        asset->SetName(path);
        return asset;
    };
    // Types are compared exactly, so a class derived from Sprite or AudioClip would be looked for
    // in data/.
    if (type == typeid(Sprite)) {
        return LoadOnce<Asset>("pictures/" + path, [&](const std::string& file) {
            return named(std::make_unique<Sprite>(_renderer.OpenPicture(_folders.baked / file)));
        });
    }
    if (type == typeid(AudioClip)) {
        return LoadOnce<Asset>("sounds/" + path + ".wav",
                               [&](const std::string& file) { return named(OpenClip(_folders.baked / file)); });
    }
    return LoadOnce<Asset>("data/" + path + ".json", [&](const std::string& file) { return named(ReadData(file)); });
}

std::unique_ptr<Asset> Resources::ReadData(const std::string& file) {
    const Json document = ReadJsonFile(_folders.source / file);
    return DataError::At(file, [&] {
        if (!document.is_object() || document.size() != 1) throw DataError("expected one member, named by its class");
        auto asset = TypeRegistry::Create<Asset>(document.begin().key());
        // With no object to search from, a name in an asset can reach other assets and "@"
        // templates only.
        ReadFields(*asset, document.front(), {});
        CheckReferences(*asset);
        asset->CheckNeeds();
        return asset;
    });
}

SceneObject& Resources::LoadTemplate(const std::string& path) {
    return Noting([&]() -> SceneObject& {
        return LoadOnce<SceneObject>(TemplateDocuments::TemplateFile(path), [&](const std::string& file) {
            const Json& document = _documents->Read(file);
            // The object is named by the last part: "Cards/VapeItem" gives "VapeItem". Without a
            // slash, npos + 1 wraps to 0 and the whole path is used.
            return DataError::At(file, [&] { return BuildObject(path.substr(path.rfind('/') + 1), document); });
        });
    });
}

std::optional<std::string> Resources::TemplateFileOf(const SceneObject& object) const {
    // Compares addresses, so a copy of a template is not found, nor is a template still being
    // built, whose entry is null.
    const auto loaded = std::ranges::find_if(_loaded, [&](const auto& entry) { return entry.second.get() == &object; });
    return loaded == _loaded.end() ? std::nullopt : std::optional(loaded->first);
}

std::unique_ptr<SceneObject> Resources::BuildScene(const std::string& name) {
    return Noting([&] {
        const Json& document = _documents->Read(SceneFile(name));
        return DataError::At(SceneFile(name), [&] { return BuildSceneRoot(name, document); });
    });
}

// Stays out of Noting, whose _depth and _failure have no lock. A failure here is thrown but not
// noted.
void Resources::ReadSceneAhead(const std::string& name) {
    _documents->Read(SceneFile(name));
}

// Faults in the text itself are not noted, but those of assets and templates that its fields load
// are.
std::unique_ptr<SceneObject> Resources::BuildFromText(const std::string& name, std::string_view text) {
    return BuildObject(name, _documents->Expand(ParseJson(text)));
}

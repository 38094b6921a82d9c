#include <set>
#include <stdexcept>

#include "App/PocketToys.h"
#include "Engine/Assets/TemplateDocuments.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Storage/Files.h"
#include "Engine/Types/TypeRegistry.h"
#include "Engine/UI/ScrollView.h"
#include "Host/AssetFolders.h"
#include "Sdk/Local/StringTables.h"
#include "Support/LocalServicesTest.h"
#include "_Game/Scripts/Configs/GunConfig.h"
#include "_Game/Scripts/Configs/LightSaberConfig.h"
#include "_Game/Scripts/Configs/VapeConfig.h"
#include "_Game/Scripts/Data/DataManager.h"
#include "_Game/Scripts/Data/MiniGameData.h"
#include "_Game/Scripts/Data/SavedSwitches.h"
#include "_Game/Scripts/Gameplay/SaberController.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/UI/BackgroundGalleryScreen.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Gun/GunGalleryScreen.h"
#include "_Game/Scripts/UI/Gun/GunInGameScreen.h"
#include "_Game/Scripts/UI/HomeScreen.h"
#include "_Game/Scripts/UI/IntroductionScreen.h"
#include "_Game/Scripts/UI/LanguageScreen.h"
#include "_Game/Scripts/UI/RateUsPopup.h"
#include "_Game/Scripts/UI/RefillPopUp.h"
#include "_Game/Scripts/UI/Saber/LightSaberGalleryScreen.h"
#include "_Game/Scripts/UI/Saber/LightSaberInGameScreen.h"
#include "_Game/Scripts/UI/SettingsPopup.h"
#include "_Game/Scripts/UI/Vape/ItemJuice.h"
#include "_Game/Scripts/UI/Vape/VapeGalleryScreen.h"
#include "_Game/Scripts/UI/Vape/VapeInGameScreen.h"

namespace {

namespace fs = std::filesystem;

/// The installed templates and scenes, read as the game reads them.
struct TemplateReferencesTest : LocalServicesTest {
    TemplateReferencesTest() : LocalServicesTest({.size = {90, 160}}) {
        RegisterAllTypes();
        StartLocalServices();
    }

    /// A label's key must be in every language when it is built.
    const StringTables installedLanguages{SourceAssetFolder() / "strings"};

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

    /// Calls the visitor with each reference of each template that no other builds on, of those that must be set or of
    /// those that may be empty.
    template <class Visitor>
    static void ForEachReference(bool mayBeEmpty, Visitor visit) {
        TemplateDocuments documents(SourceAssetFolder());
        const std::set<std::string> bases = Bases();
        for (const std::string& file : Files("templates")) {
            if (bases.contains(file)) continue;
            const Json& document = documents.Read(file + ".json");
            std::vector<Reference> references;
            FindReferences(document, Json::json_pointer(), mayBeEmpty, references);
            for (const Reference& reference : references) visit(file, document, reference);
        }
    }

    /// Why the step is refused, or "nothing".
    template <class Step>
    static std::string Refusal(Step step) {
        try {
            step();
        } catch (const DataError& error) {
            return error.what();
        }
        return "nothing";
    }

    /// Why an object of that description is refused as it is built, or "nothing".
    static std::string BuildRefusal(std::string_view text) {
        return Refusal([&] { Resources::Current().BuildFromText("Broken", text); });
    }

    static Json Without(const Json& document, const Reference& reference) {
        Json broken = document;
        broken[reference.member.parent_pointer()].erase(reference.member.back());
        return broken;
    }

    /// The in-game screen of the toy's kind, if it is a toy.
    static Handle<UIBase> ScreenOf(const SceneObject& toy) {
        UIManager& ui = *UIManager::Instance();
        if (toy.Get<GunController>()) return ui.GetScreen<GunInGameScreen>();
        if (toy.Get<SaberController>()) return ui.GetScreen<LightSaberInGameScreen>();
        if (toy.Get<VapeController>()) return ui.GetScreen<VapeInGameScreen>();
        return nullptr;
    }

    /// Shows the in-game screen of the toy that the template carries, if it carries one, and puts a copy of it in play
    /// there. Null for anything else.
    static Handle<SceneObject> PlayAsToy(SceneObject& original) {
        const Handle<UIBase> screen = ScreenOf(original);
        if (!screen) return nullptr;
        screen->OnShow();
        return &PutInPlay(original);
    }

    /// An in-game screen plays with a toy of its kind: the first that is installed.
    static void PlayFirstToyOf(const UIBase& screen) {
        const DataManager& data = *DataManager::Instance();
        SceneObject* toy = nullptr;
        if (dynamic_cast<const GunInGameScreen*>(&screen)) toy = data.GetItems<GunConfig>().front().GunObj.Get();
        if (dynamic_cast<const LightSaberInGameScreen*>(&screen))
            toy = data.GetItems<LightSaberConfig>().front().SaberObj.Get();
        if (dynamic_cast<const VapeInGameScreen*>(&screen)) toy = data.GetItems<VapeConfig>().front().VapeObj.Get();
        if (toy) PutInPlay(*toy);
    }

    /// Puts a copy of the toy in play, as a card does. A gun is loaded as the first gun's card loads its own, with a
    /// magazine that lasts through every mode.
    static SceneObject& PutInPlay(SceneObject& toy) {
        SceneObject& copy = GameController::Instance()->CreateGameController(toy);
        if (const Handle<GunController> gun = copy.Get<GunController>()) {
            const DataManager& data = *DataManager::Instance();
            gun->Init(data.GetItems<GunConfig>().front(), data.GetData<MiniGameData>());
        }
        return copy;
    }

    /// Plays the toy in play in each of its modes but the first, on the screen that it is played on.
    void PlayEveryOtherMode(UIBase& screen) {
        if (auto* gun = dynamic_cast<GunInGameScreen*>(&screen)) PlayEveryGunMode(*gun);
        if (auto* saber = dynamic_cast<LightSaberInGameScreen*>(&screen)) PlayEverySaberMode(*saber);
        if (auto* vape = dynamic_cast<VapeInGameScreen*>(&screen)) PlayEveryVapeMode(*vape);
    }

    /// Fires in Hold and in Shake, and leaves the gun in Single with a full magazine, reloaded as the refill popup
    /// does.
    void PlayEveryGunMode(GunInGameScreen& screen) {
        ChooseFiringMode(screen, ShotingMode::HOLD);
        Hold(0.5);
        ChooseFiringMode(screen, ShotingMode::SHAKE);
        host.SetAcceleration({2, 0, 0});  // a jolt, and then the phone at rest
        RunFrames();
        host.SetAcceleration({0, -1, 0});
        RunSeconds(0.3);
        ChooseFiringMode(screen, ShotingMode::SINGLE);
        GameController::Refill_Action.Raise();
        RunSeconds(1.1);
    }

    void ChooseFiringMode(GunInGameScreen& screen, ShotingMode mode) {
        for (const Handle<GunBtnShotingType>& button : ComponentsUnder<GunBtnShotingType>(screen.Owner())) {
            if (button->ShotingMode == mode) Tap(CenterOf(button->Owner()));
        }
        // The buttons set the mode of the screen that the game registers, which a copy in play is not.
        screen.ShotingMode = mode;
    }

    /// Holds the saber in ultimate until it thunders, and switches ultimate off again. The energy, which every saber of
    /// the run shares, is refilled as the refill popup does.
    void PlayEverySaberMode(LightSaberInGameScreen& screen) {
        const Vec2 ultimate = CenterOf(Named(screen.Owner(), "Ultimate"));
        RunSeconds(0.2);  // the buttons take half a second to come back after a release
        Tap(ultimate);
        Hold(2.1);  // the first thunder comes two seconds after the press
        GameController::Refill_Action.Raise();
        RunSeconds(1);
        Tap(ultimate);
    }

    /// Draws long on the multicolour juice, and chooses the first juice again, which is chosen to begin with.
    void PlayEveryVapeMode(VapeInGameScreen& screen) {
        const std::vector<Handle<ItemJuice>> juices = ComponentsUnder<ItemJuice>(screen.Owner());
        ChooseJuice(screen, *juices.back());  // the list ends with the multicolour juice
        RunSeconds(1);                        // the short puff of the first press locks the vape for 1.5 s
        Hold(1.1);                            // a draw of a second or more puffs long
        ChooseJuice(screen, *juices.front());
    }

    void ChooseJuice(VapeInGameScreen& screen, ItemJuice& juice) {
        Tap(CenterOf(Named(screen.Owner(), "Juice")));
        RunSeconds(0.5);                                                            // the list opens
        juice.Owner().GetInParents<ScrollView>()->Reveal(juice.Owner().GetRect());  // as a player scrolls to it
        Tap(CenterOf(juice.Owner()));
        CloseAnyAd();
        // A chip's choice waits for the screen that the game registers to show, which a copy in play is not.
        juice.ChangeColorJuice();
    }

    /// Presses the middle of the screen, and draws the frame before the release.
    void Hold(double seconds) {
        const Vec2 middle = CenterOf(UIManager::Instance()->Owner());
        Press(middle);
        RunSeconds(seconds);
        runtime->Draw();
        Release(middle);
    }

    void CloseAnyAd() {
        if (local->FindTarget("ad.close")) TapTarget("ad.close");
    }

    template <class T>
    static std::vector<Handle<T>> ComponentsUnder(SceneObject& root) {
        std::vector<Handle<T>> found;
        root.ForEachInTree([&](const SceneObject& object) {
            if (const Handle<T> component = object.Get<T>()) found.push_back(component);
        });
        return found;
    }

    /// The first object of that name in the tree.
    static SceneObject& Named(SceneObject& root, std::string_view name) {
        SceneObject* found = nullptr;
        root.ForEachInTree([&](SceneObject& object) {
            if (!found && object.Name() == name) found = &object;
        });
        if (!found) throw std::runtime_error("There is no " + std::string(name) + " under " + root.Path());
        return *found;
    }

    /// Leaves the running game as the sweep found it, on the language screen with no toy, whatever a press led to.
    static void BackToTheStart() {
        GameController::Instance()->DestroyGameController();
        HideShowing<IntroductionScreen, HomeScreen, GunGalleryScreen, LightSaberGalleryScreen, VapeGalleryScreen,
                    BackgroundGalleryScreen, GunInGameScreen, LightSaberInGameScreen, VapeInGameScreen>();
        HideShowing<SettingsPopup, RefillPopUp, RateUsPopup>();
    }

    template <class... Views>
    static void HideShowing() {
        UIManager& ui = *UIManager::Instance();
        const auto hide = [&ui]<class View>() {
            if constexpr (std::derived_from<View, ScreenBase>) {
                if (ui.GetScreen<View>()->IsShowing()) ui.HideScreen<View>();
            } else {
                if (ui.GetPopup<View>()->IsShowing()) ui.HidePopup<View>();
            }
        };
        (hide.template operator()<Views>(), ...);
    }

    /// Every member of the description that sets a reference, or a list of them, that must be set or that may be empty.
    static void FindReferences(const Json& object, const Json::json_pointer& at, bool mayBeEmpty,
                               std::vector<Reference>& found) {
        for (const auto& member : object.items()) {
            if (member.key() == "children" && member.value().is_object()) {
                for (const auto& child : member.value().items())
                    FindReferences(child.value(), at / "children" / child.key(), mayBeEmpty, found);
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
                if (reference && reference->mayBeEmpty == mayBeEmpty)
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

// A template without one of its references, or without a list of them that must hold one, is a broken install, and is
// refused as it is built, naming the object, its class, the reference and the file.
TEST_F(TemplateReferencesTest, ATemplateWithoutOneOfItsReferencesIsRefusedNamingIt) {
    int removed = 0;
    ForEachReference(false, [&](const std::string& file, const Json& document, const Reference& reference) {
        ++removed;
        EXPECT_THAT(
            BuildRefusal(ToText(Without(document, reference))),
            testing::HasSubstr((reference.isList ? "the list " : "the reference ") + reference.field + " is empty"))
            << file << " without " << reference.member.to_string();
    });
    EXPECT_GT(removed, 400);
}

// A name in a file means an object of what that file builds. One that the file has lost is refused, naming the file,
// rather than found on another screen that has an object of that name.
TEST_F(TemplateReferencesTest, ANameMeansAnObjectOfWhatItsFileBuilds) {
    const struct {
        const char* file;
        const char* removed;
        const char* refusal;
    } losses[] = {
        {"Prefabs/LanguageScreen", "/children/Choice/children/Next",
         "LanguageScreen: field _btnNext: there is no object Next in what templates/Prefabs/LanguageScreen.json "
         "builds"},
        {"Widgets/ToyScreen", "/children/Interface/children/Back",
         "GunInGameScreen: field _btnBack: there is no object Back in what templates/Prefabs/GunInGameScreen.json "
         "builds"},
        {"Widgets/LanguageRow", "/children/Tick",
         "LanguageItem: field _greenTickObj: there is no object Tick in what templates/Widgets/LanguageRow.json "
         "builds"},
        {"Prefabs/BackgroundGalleryScreen", "/children/List/children/Rows",
         "there is no object Rows in what templates/Widgets/List.json builds"},
    };
    TemporaryFolder assets;
    fs::copy(SourceAssetFolder(), assets.Path(), fs::copy_options::recursive);
    for (const auto& loss : losses) {
        const std::string file = TemplateDocuments::TemplateFile(loss.file);
        const std::string original = Files::Read(assets.Path() / file);
        Json lost = ParseJson(original);
        lost[Json::json_pointer(loss.removed)] = nullptr;
        assets.Write(file, ToText(lost));
        Relaunch(assets.Path());
        EXPECT_THAT(Refusal([] { Resources::Current().BuildScene("Home"); }), testing::HasSubstr(loss.refusal))
            << loss.file << " without " << loss.removed;
        assets.Write(file, original);
    }

    // A file names its own objects from a part that it builds on a template, and that template's names stay its own,
    // in an event binding too.
    assets.Write("templates/Parts/Sparkler.json",
                 R"({"rect": {}, "ParticleSystem": {"_sprites": ["effects/glow"]},
                     "TouchArea": {"Clicked": ["Spark:ParticleSystem.Play", "ParticleSystem.Play"]},
                     "children": {"Spark": {"ParticleSystem": {"_sprites": ["effects/glow"]}}}})");
    Relaunch(assets.Path());
    const std::pair<const char*, const char*> parts[] = {
        {R"({"rect": {}, "children": {"List": {"template": "Widgets/List", "ScrollView": {"content": "Shelf"}},
                                      "Shelf": {"rect": {}}}})",
         "nothing"},
        {R"({"rect": {}, "children": {"List": {"template": "Widgets/List", "children": {"Rows": null}},
                                      "Rows": {"rect": {}}}})",
         "object Broken/List of templates/Widgets/List.json: ScrollView: field content: there is no object Rows in "
         "what "
         "templates/Widgets/List.json builds"},
        {R"({"rect": {}, "children": {"Part": {"template": "Parts/Sparkler", "children": {"Spark": null}},
                                      "Spark": {"ParticleSystem": {"_sprites": ["effects/glow"]}}}})",
         "TouchArea: field Clicked: there is no object Spark in what templates/Parts/Sparkler.json builds"},
        {R"({"rect": {}, "ParticleSystem": {"_sprites": ["effects/glow"]},
             "children": {"Part": {"template": "Parts/Sparkler", "ParticleSystem": null}}})",
         "TouchArea: field Clicked: there is no ParticleSystem to call in what templates/Parts/Sparkler.json builds"},
    };
    for (const auto& [text, refusal] : parts) EXPECT_THAT(BuildRefusal(text), testing::HasSubstr(refusal)) << text;
}

// What an object's code walks or takes from elsewhere must be there when it is built: each entry of a list, even of one
// that may be empty, what it takes from beside it, what it needs of a template that it names, as many entries as it
// reads, and a label in every language.
TEST_F(TemplateReferencesTest, AnObjectWithoutWhatItsCodeNeedsIsRefusedNamingIt) {
    TemporaryFolder languages;
    fs::copy(SourceAssetFolder() / "strings", languages.Path());
    Json russian = ReadJsonFile(languages.Path() / "ru.json");
    russian.erase("rate_text");
    languages.Write("ru.json", ToText(russian));
    const StringTables strings(languages.Path());
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rect": {}, "SafeArea": {"panels": [".", null]}})", "SafeArea: the reference _panels[1] is empty"},
        {R"({"template": "Ads/NativeCard", "ItemNativeAds": {"bigImage": null}})",
         "object Broken of templates/Ads/NativeCard.json: NativeAdsLoadOnceCustom: the reference nativeAd.bigImage is "
         "empty"},
        {R"({"rect": {}, "TextAnim": {"_contents": ["Loading"]}})",
         "TextAnim: there is no Text on the object for _tmp"},
        {R"({"rect": {}, "Scroller": {}, "RawImage": {}})", "Scroller: there is no Image on the object for _img"},
        {R"({"rect": {}, "Scroller": {"_isRawImage": true}, "Image": {}})",
         "Scroller: there is no RawImage on the object for _rawImg"},
        {R"({"template": "Prefabs/GunGalleryScreen", "GunGalleryScreen": {"_itemGunPrefab": "@Cards/VapeItem"}})",
         "GunGalleryScreen: the template _itemGunPrefab (templates/Cards/VapeItem.json) has no GunItem"},
        {R"({"template": "Prefabs/BackgroundGalleryScreen",
             "BackgroundGalleryScreen": {"_itemCharBGPrefab": "@Cards/GunItem"}})",
         "BackgroundGalleryScreen: the template _itemCharBGPrefab (templates/Cards/GunItem.json) has no "
         "BackgroundItem"},
        {R"({"template": "Prefabs/LightSaberGalleryScreen",
             "LightSaberGalleryScreen": {"_lightSaberPrefab": "@Cards/GunItem"}})",
         "LightSaberGalleryScreen: the template _lightSaberPrefab (templates/Cards/GunItem.json) has no "
         "ItemLightSaber"},
        {R"({"template": "Prefabs/VapeGalleryScreen", "VapeGalleryScreen": {"_vapePrefab": "@Cards/GunItem"}})",
         "VapeGalleryScreen: the template _vapePrefab (templates/Cards/GunItem.json) has no VapeItem"},
        {R"({"template": "Prefabs/GunGalleryScreen", "GunGalleryScreen": {"_nativePrefab": "@Ads/Parts/NativeSlot"}})",
         "GunGalleryScreen: the template _nativePrefab (templates/Ads/Parts/NativeSlot.json) has no NativeAdsLoadOnce"},
        {R"({"template": "Prefabs/GunGalleryScreen", "GunGalleryScreen": {"_scrollRect": "Rows"}})",
         "GunGalleryScreen: the object _scrollRect has no ScrollView"},
        {R"({"template": "Prefabs/LightSaberGalleryScreen", "LightSaberGalleryScreen": {"_scollRect": "Rows"}})",
         "LightSaberGalleryScreen: the object _scollRect has no ScrollView"},
        {R"({"template": "Prefabs/VapeGalleryScreen", "VapeGalleryScreen": {"_scollRect": "Rows"}})",
         "VapeGalleryScreen: the object _scollRect has no ScrollView"},
        {R"({"template": "Prefabs/BackgroundGalleryScreen", "BackgroundGalleryScreen": {"_scrollRect": "Rows"}})",
         "BackgroundGalleryScreen: the object _scrollRect has no ScrollView"},
        {R"({"template": "Prefabs/VapeInGameScreen", "VapeInGameScreen": {"_scrollJuice": "Zoom"}})",
         "VapeInGameScreen: the object _scrollJuice has no ScrollView"},
        {R"({"template": "Prefabs/VapeInGameScreen", "VapeInGameScreen": {"_btnZoom": "Bare"},
             "children": {"Bare": {"rect": {}, "Button": {}}}})",
         "VapeInGameScreen: the object _btnZoom has no Image"},
        {R"({"template": "Prefabs/GunInGameScreen", "GunInGameScreen": {"_btnHide": "Bare"},
             "children": {"Bare": {"rect": {}, "Button": {}}}})",
         "GunInGameScreen: the object _btnHide has no Image"},
        {R"({"template": "Prefabs/LightSaberInGameScreen", "LightSaberInGameScreen": {"_btnUltimate": "Bare"},
             "children": {"Bare": {"rect": {}, "Button": {}}}})",
         "LightSaberInGameScreen: the object _btnUltimate has no Image"},
        {R"({"template": "Prefabs/RefillPopUp", "RefillPopUp": {"_boardTrans": "."}})",
         "RefillPopUp: the object _boardTrans is not in a MediumRectangleRoom"},
        {R"({"rect": {}, "MediumRectangleRoom": {}})", "MediumRectangleRoom: it is not in a screen or a popup"},
        {R"({"rect": {}, "HoldToTriggerButton": {}})",
         "HoldToTriggerButton: there is no Button on the object for _button"},
        {R"({"rect": {}, "HoldToScaleButton": {}})", "HoldToScaleButton: there is no Button on the object for _button"},
        {R"({"rect": {}, "LocalizedText": {"key": "guns"}})",
         "LocalizedText: there is no Text on the object to translate"},
        {R"({"rect": {}, "Joystick": {"_background": ".", "_handle": "Knob", "_hideVisual": true},
             "children": {"Knob": {"rect": {}, "Image": {}}}})",
         "Joystick: the object _background has no Image"},
        {R"({"rect": {}, "Image": {}, "Joystick": {"_background": ".", "_handle": "Knob", "_hideVisual": true},
             "children": {"Knob": {"rect": {}}}})",
         "Joystick: the object _handle has no Image"},
        {R"({"template": "Prefabs/IntroductionScreen", "IntroductionScreen": {"_listDot": ["Dot1", "Dot2"]}})",
         "IntroductionScreen: the list _listDot holds 2 entries, and needs exactly 3"},
        {R"({"template": "Prefabs/IntroductionScreen",
             "IntroductionScreen": {"_listTab": ["GunPage", "SaberPage", "VapePage", "GunPage"]}})",
         "IntroductionScreen: the list _listTab holds 4 entries, and needs exactly 3"},
        {R"({"template": "Prefabs/IntroductionScreen",
             "IntroductionScreen": {"_listContentTab": ["GunPage/Content", "SaberPage/Content"]}})",
         "IntroductionScreen: the list _listContentTab holds 2 entries, and needs exactly 3"},
        {R"({"template": "Sabers/Saber", "SaberController": {"_thunderEffectList": ["Thunder"]}})",
         "SaberController: the list _thunderEffectList holds 1 entry, and needs at least 2"},
        {R"({"template": "Vapes/Vape", "VapeController": {"_shortSmokeFx": ["Plain/ShortLeft"]}})",
         "VapeController: the list _shortSmokeFx holds 1 entry, and needs at least 2"},
        {R"({"template": "Vapes/Vape", "VapeController": {"_shortSmokeFx_MC": ["Rainbow/ShortRight"]}})",
         "VapeController: the list _shortSmokeFx_MC holds 1 entry, and needs at least 2"},
        {R"({"rect": {}, "Text": {}, "TextAnim": {"_contents": []}})",
         "TextAnim: the list _contents holds 0 entries, and needs at least 1"},
        {R"({"template": "Widgets/Label"})", "LocalizedText: the key is empty"},
        {R"({"template": "Widgets/Label", "LocalizedText": {"key": "rate_text"}})",
         "LocalizedText: the language ru has no label for the key rate_text"},
    };
    for (const auto& [text, refusal] : cases) EXPECT_THAT(BuildRefusal(text), testing::HasSubstr(refusal));

    // Every screen and popup shows and hides by its canvas group, whatever else its class checks.
    for (const char* view : {"SettingsPopup", "RefillPopUp", "GunGalleryScreen", "GunInGameScreen",
                             "LightSaberInGameScreen", "VapeInGameScreen", "IntroductionScreen"}) {
        EXPECT_THAT(BuildRefusal(fmt::format(R"({{"template": "Prefabs/{}", "CanvasGroup": null}})", view)),
                    testing::HasSubstr(std::string(view) + ": there is no CanvasGroup on the object for _canvasGroup"));
    }
}

// Only the screens and popups that the registry lists are initialised, and so hidden: one that the scene places and
// leaves out would lie over every other. A scene that places none may list none.
TEST_F(TemplateReferencesTest, AScreenOrPopupThatTheSceneDoesNotListIsRefusedNamingIt) {
    const Json home = ReadJsonFile(SourceAssetFolder() / "scenes/Home.json");
    const Json::json_pointer lists("/children/Interface/UIManager");
    Json screenLeftOut = home;
    screenLeftOut[lists / "_arrScreens"].erase(2);
    Json popupsLeftOut = home;
    popupsLeftOut[lists].erase("_arrPopups");
    Json popupOutside = home;
    popupOutside["children"]["Stray"] = ParseJson(R"({"template": "Prefabs/RateUsPopup"})");
    const struct {
        const char* scene;
        Json document;
        const char* refusal;
    } cases[] = {
        {"ScreenLeftOut", screenLeftOut,
         "scenes/ScreenLeftOut.json: object Interface: UIManager: the screen Interface/Screens/HomeScreen is in the "
         "scene but not in _arrScreens"},
        {"PopupsLeftOut", popupsLeftOut,
         "scenes/PopupsLeftOut.json: object Interface: UIManager: the popup Interface/Popups/SettingsPopup is in the "
         "scene but not in _arrPopups"},
        {"PopupOutside", popupOutside,
         "scenes/PopupOutside.json: object Interface: UIManager: the popup Stray is in the scene but not in "
         "_arrPopups"},
        {"NothingPlaced", ParseJson(R"({"children": {"Interface": {"rect": {}, "Canvas": {}, "UIManager": {}}}})"),
         "nothing"},
    };
    TemporaryFolder assets;
    fs::copy(SourceAssetFolder(), assets.Path(), fs::copy_options::recursive);
    for (const auto& row : cases) assets.Write(std::string("scenes/") + row.scene + ".json", ToText(row.document));
    Relaunch(assets.Path());
    for (const auto& row : cases)
        EXPECT_EQ(Refusal([&] { Resources::Current().BuildScene(row.scene); }), row.refusal) << row.scene;

    // A refusal stops the game, which is launched again to play the scene that was not refused.
    Relaunch(assets.Path());
    const StringTables strings(SourceAssetFolder() / "strings");
    SceneLoader::LoadNow("NothingPlaced");
    RunFrames(2);
    const Handle<LanguageScreen> language = UIManager::Instance()->GetScreen<LanguageScreen>();
    ASSERT_TRUE(language);
    EXPECT_TRUE(language->IsShowing());
}

// A toy's item list names for each item the template that the game makes the toy of, which must carry the toy.
TEST_F(TemplateReferencesTest, AnItemListThatNamesATemplateWithoutItsToyIsRefusedNamingIt) {
    TemporaryFolder assets;
    fs::copy(SourceAssetFolder(), assets.Path(), fs::copy_options::recursive);
    assets.Write("data/Guns.json", R"({"GunConfig": {"ListItem": [{"Icon": "guns/sidekick", "GunObj": "@Guns/Sidekick"},
        {"Icon": "guns/sidekick", "GunObj": "@Vapes/Pen"}]}})");
    assets.Write("data/LightSabers.json",
                 R"({"LightSaberConfig": {"ListItem": [{"Icon": "guns/sidekick", "SaberObj": "@Guns/Sidekick"}]}})");
    assets.Write("data/Vapes.json",
                 R"({"VapeConfig": {"ListItem": [{"Icon": "guns/sidekick", "VapeObj": "@Sabers/Saber"}]}})");
    Relaunch(assets.Path());
    EXPECT_EQ(Refusal([] { Resources::Current().Load<GunConfig>("Guns"); }),
              "data/Guns.json: the template ListItem[1].GunObj (templates/Vapes/Pen.json) has no GunController");
    EXPECT_EQ(Refusal([] { Resources::Current().Load<LightSaberConfig>("LightSabers"); }),
              "data/LightSabers.json: the template ListItem[0].SaberObj (templates/Guns/Sidekick.json) has no "
              "SaberController");
    EXPECT_EQ(Refusal([] { Resources::Current().Load<VapeConfig>("Vapes"); }),
              "data/Vapes.json: the template ListItem[0].VapeObj (templates/Sabers/Saber.json) has no VapeController");
}

// A template without a reference that it may leave empty is built, shown and played in the running game without an
// exception, or refused as it is built, naming the reference, where something else that it holds needs it. Playing is a
// press at the middle of the screen, held for half a second: it fires a gun, lights a saber and draws a vape, and taps
// whatever a screen has there. A toy is then played in each of its other modes: a gun in Hold and in Shake, a saber in
// ultimate until it thunders, and a vape drawn long on the multicolour juice.
TEST_F(TemplateReferencesTest, ATemplateWithoutAReferenceThatItMayLeaveEmptyPlaysOnOrIsRefusedNamingIt) {
    const StringTables strings(SourceAssetFolder() / "strings");
    const SavedSwitches switches;
    SceneLoader::LoadNow("Loading");
    for (int frame = 0; frame < 1200 && World::Current().Scenes().front()->Name() != "Home"; ++frame) {
        RunFrames();
        if (local->FindTarget("consent.accept")) TapTarget("consent.accept");
        if (local->FindTarget("ad.close")) TapTarget("ad.close");
    }
    RunSeconds(4);
    SceneObject& world = *World::Current().Scenes().front();
    SceneObject& screens = UIManager::Instance()->Owner();
    const Vec2 middle = CenterOf(screens);
    int played = 0;
    ForEachReference(true, [&](const std::string& file, const Json& document, const Reference& reference) {
        SCOPED_TRACE(file + " without " + reference.member.to_string());
        std::unique_ptr<SceneObject> built;
        try {
            built = Resources::Current().BuildFromText("Broken", ToText(Without(document, reference)));
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reference.field + " is empty"));
            return;
        }
        Handle<SceneObject> object = PlayAsToy(*built);
        const Handle<UIBase> toyScreen = object ? ScreenOf(*object) : nullptr;
        if (!object) object = &World::Current().Place(std::move(built), document.contains("rect") ? &screens : &world);
        const Handle<UIBase> screen = object->Get<UIBase>();
        if (screen) {
            EXPECT_NO_THROW(screen->OnInit(*UIManager::Instance()));
            EXPECT_NO_THROW(screen->OnShow());
            PlayFirstToyOf(*screen);
        }
        RunSeconds(0.5);
        Press(middle);
        RunSeconds(0.5);
        Release(middle);
        RunSeconds(0.5);
        CloseAnyAd();
        runtime->Draw();
        if (const Handle<UIBase> playedOn = toyScreen ? toyScreen : screen) PlayEveryOtherMode(*playedOn);
        if (screen) {
            EXPECT_NO_THROW(screen->OnHide());
        }
        if (object) object->Destroy();
        BackToTheStart();
        RunFrames();
        EXPECT_THAT(log.TakeExceptions(), testing::IsEmpty());
        ++played;
    });
    EXPECT_GT(played, 400);
}

}  // namespace

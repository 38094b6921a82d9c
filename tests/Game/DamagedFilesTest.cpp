/*
 * Tests what the game does with files that are cut, altered, emptied, huge or not files at all.
 * Damage in the player's data folder must not keep the game from starting, while a broken asset
 * must stop it with a message that names the file. Vandal deals random but repeatable damage to
 * saves, templates and scenes. BrokenInstallTest breaks one chosen file in a copy of the assets,
 * plays commands along a road until the game stops, and compares the reason with the one expected,
 * both as the game reports it and as it logs it.
 */
#include <atomic>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "App/PocketToys.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Storage/Files.h"
#include "Game/GameTest.h"
#include "Host/AssetFolders.h"
#include "Sdk/Local/LocalServices.h"
#include "Sdk/Local/StringTables.h"
#include "Support/EngineTest.h"
#include "Support/PipeWatch.h"
#include "_Game/Scripts/Data/Base64.h"
#include "_Game/Scripts/Data/SavedSwitches.h"

namespace {

/// Damages JSON text: mostly by putting an odd value somewhere, and now and then by changing or cutting its bytes.
class Vandal {
public:
    // The text must be valid JSON and not empty: it is parsed in six cases of eight, and Roll
    // cannot take a size of 0.
    std::string Damage(std::string text) {
        switch (Roll(8)) {
            // The length rolled is below the size, so at least one byte goes, and possibly all.
            case 0: return text.substr(0, Roll(text.size()));
            case 1: text[Roll(text.size())] = static_cast<char>(Roll(256)); return text;
            default: break;
        }
        // Values that are valid JSON but seldom expected: wrong types, empty containers, the
        // limits of a 32-bit int, and 1e300, which a double holds and a float does not.
        static const Json kOdd = ParseJson(R"([null, true, 0, -1, 0.001, 3e38, -3e38, 1e300, 2147483647, -2147483648,
            "", ".", "@", "x", [], {}, [[]], [0, 0], [3e38, -3e38]])");
        Json document = ParseJson(text);
        Json* victim = &document;
        // Walks down to a random child and stops at a plain value, at an empty container, or at
        // each level with a chance of 1 in 12. So mostly single values are replaced, but at times
        // a whole section or even the root.
        while (victim->is_structured() && !victim->empty() && Roll(12) > 0) {
            victim = &*std::next(victim->begin(), Roll(victim->size()));
        }
        *victim = kOdd[Roll(kOdd.size())];
        return ToText(document);
    }

private:
    std::size_t Roll(std::size_t sides) { return _dice() % sides; }

    // The seed is fixed, so each Vandal deals the same damage in every run and a failure can be
    // repeated.
    std::mt19937 _dice{7};
};

using DamagedDataTest = GameTest;

TEST_F(DamagedDataTest, TheGameStartsWhateverItsDataFolderHolds) {
    LaunchToHome();
    Do("quit");
    // The preferences that a real run leaves are the sound text from which each round starts.
    const Json preferences = ReadJsonFile(dataFolder.Path() / "preferences.json");
    const std::string settings = Files::Read(SourceAssetFolder() / "local_services.json");
    Vandal vandal;
    // Ends after the first round that fails, so that its services text is not buried under later
    // ones.
    for (int round = 0; round < 24 && !HasFailure(); ++round) {
        // A fresh copy in each round, so the damage does not pile up.
        Json damaged = preferences;
        for (const char* block : {"UserData", "MiniGameData"}) {
            // The blocks are JSON inside Base64. They are decoded, damaged and encoded again, so
            // that the damage reaches the readers of the data and does not just spoil the
            // encoding.
            damaged[block] = Base64::Encode(vandal.Damage(Base64::Decode(damaged[block].get<std::string>())));
        }
        // The last round's game has to be gone before the file it works with is replaced.
        game.reset();
        // Even rounds keep the outer file intact, so the damaged blocks are certain to be reached;
        // odd rounds damage the file around them as well.
        dataFolder.Write("preferences.json", round % 2 ? vandal.Damage(ToText(damaged)) : ToText(damaged));
        const std::string services = vandal.Damage(settings);
        SCOPED_TRACE(services);
        Launch(services.c_str());
        EXPECT_THAT(Showing(), testing::ElementsAre("LanguageScreen"));
    }
}

// Far past what each is read up to; the game must neither read it whole nor wait for it.
TEST_F(DamagedDataTest, AHugeFileInTheDataFolderIsSetAsideUnread) {
    const std::vector<std::string> files = {"local_services.json", "preferences.json", "notifications.json",
                                            "consent.json"};
    // Growing an empty file to 64 MiB writes no data, so the huge files are quick to make.
    for (const std::string& file : files) std::filesystem::resize_file(dataFolder.Write(file, ""), 64 << 20);
    game.emplace(dataFolder.Path());
    Wait(1.6);
    EXPECT_THAT(Showing(), testing::ElementsAre("LanguageScreen"));
    for (const std::string& file : files) {
        // Setting aside means that the file is still there under a new name, and the log says why.
        EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / (file + ".damaged"))) << file;
        EXPECT_THAT(Files::Read(dataFolder.Path() / "game.log"), testing::HasSubstr(file + " is larger than"));
    }
}

// Of what looks left by a killed save, only what the game's own saves leave goes.
TEST_F(DamagedDataTest, OnlyTheLeftoversOfTheGamesOwnSavesAreRemovedAtStart) {
    std::vector<std::filesystem::path> leftovers, strangers;
    // Each is the name of a save followed by two numbers and .tmp, in the folder where that save
    // belongs.
    for (const char* name : {"preferences.json.11-1.tmp", "notifications.json.12-2.tmp", "consent.json.13-3.tmp",
                             "Save/UserData.14-4.tmp", "Save/MiniGameData.15-5.tmp"})
        leftovers.push_back(dataFolder.Write(name, "{}"));
    // These come close: foreign names with the same ending, or a save's name in a folder where the
    // game does not keep that save.
    for (const char* name : {"photos/7/report.2024-05.tmp", "notes.2024-05.tmp", "sub/preferences.json.16-6.tmp",
                             "Save/old/UserData.17-7.tmp", "Save/preferences.json.18-8.tmp"})
        strangers.push_back(dataFolder.Write(name, "mine"));
    Launch();
    for (const auto& leftover : leftovers) EXPECT_FALSE(std::filesystem::exists(leftover)) << leftover;
    for (const auto& stranger : strangers) EXPECT_TRUE(std::filesystem::exists(stranger)) << stranger;
}

struct DamagedTemplateTest : EngineTest {
    // The types must be registered before a template can name them. On a screen of 90 by 160, the
    // taps at (45, 80) hit the middle.
    DamagedTemplateTest() : EngineTest({.size = {90, 160}}) { RegisterAllTypes(); }
};

TEST_F(DamagedTemplateTest, IsRefusedOrRunsButNeverCrashes) {
    StringTables strings(SourceAssetFolder() / "strings");
    SceneObject& world = Spawn(R"({"Camera": {}})");
    SceneObject& canvas = Spawn(R"({"rect": {}, "Canvas": {}})");
    Vandal vandal;
    int refused = 0;
    int ran = 0;
    for (const char* name : {"Effects/Thunder", "Effects/Cough", "Sabers/Saber", "Cards/ToyCard", "Widgets/List"}) {
        const std::string text = Files::Read(SourceAssetFolder() / "templates" / (std::string(name) + ".json"));
        for (int round = 0; round < 120; ++round) {
            try {
                // A template whose text mentions a rect belongs to the interface and is put under
                // the canvas, the others under the object with the camera. The choice uses the
                // undamaged text, so damage cannot change the parent.
                SceneObject& object = Spawn(vandal.Damage(text), text.find("rect") == text.npos ? &world : &canvas);
                // Starts every effect, so that damaged particle settings are used even where an
                // effect does not play by itself.
                for (const auto& effect : World::Current().FindAll<ParticleSystem>()) effect->Play();
                Tap({45, 80});
                runtime->Draw();
                object.Destroy();
                // Frames run once more after Destroy, so the removal of a damaged object is tried
                // too.
                RunFrames();
                ++ran;
            } catch (const std::runtime_error&) {
                // Only a runtime_error counts as a refusal; an exception of another kind leaves
                // the loop and fails the test.
                ++refused;
            }
        }
    }
    // Exceptions logged while damaged objects ran are expected here, so they are taken out of the
    // log and not examined.
    log.TakeExceptions();
    // Both counts must be above zero: if all the damage were refused, or none of it, one half of
    // the test would have tried nothing.
    EXPECT_GT(refused, 0);
    EXPECT_GT(ran, 0);
}

/// The game's pieces put together as the game does, but on a copy of its assets in which a scene can be damaged.
struct DamagedSceneTest : EngineTest {
    DamagedSceneTest() : EngineTest({.size = {90, 160}}) {
        RegisterAllTypes();
        std::filesystem::copy(SourceAssetFolder(), assets.Path(), std::filesystem::copy_options::recursive);
    }

    TemporaryFolder assets;
};

TEST_F(DamagedSceneTest, IsRefusedOrRunsButNeverCrashes) {
    Vandal vandal;
    int refused = 0;
    int ran = 0;
    for (const std::string scene : {"Loading", "Home"}) {
        const std::string text = Files::Read(SourceAssetFolder() / "scenes" / (scene + ".json"));
        for (int round = 0; round < 60; ++round) {
            // The damage starts from the sound text each time and is in place before Relaunch
            // opens the folder.
            assets.Write("scenes/" + scene + ".json", vandal.Damage(text));
            Relaunch(assets.Path());
            // These three are made anew after each Relaunch and, declared outside the try block,
            // are still alive when the runtime quits at the end of the round.
            const LocalServices services;
            const StringTables strings(assets.Path() / "strings");
            const SavedSwitches switches;
            try {
                SceneLoader::LoadNow(scene);
                RunSeconds(2);
                Tap({45, 80});
                RunFrames(10);
                ++ran;
            } catch (const std::runtime_error& error) {
                // A refusal has to name the scene file, whatever the damage was.
                EXPECT_THAT(error.what(), testing::HasSubstr("scenes/" + scene + ".json"));
                ++refused;
            }
            runtime->Quit();
        }
    }
    log.TakeExceptions();
    EXPECT_GT(refused, 0);
    EXPECT_GT(ran, 0);
}

/// The game on a copy of its installed files, one of which is broken.
struct BrokenInstallTest : GameTest {
    /// Consent is asked for only on the road to it, and a toast is brought up by the offer of the Wi-Fi settings. Every
    /// language is read as the first scene is built, as each label is checked against all of them.
    enum class Road { Loading, Home, Consent, Toast, Gun };
    // Edited changes only the text, Pipe puts a named pipe in the file's place, and Huge stretches
    // the file after it is written.
    enum class Damage { Edited, Pipe, Huge };

    struct Case {
        bool isBaked;  ///< Whether the file is one that the build makes.
        std::string file;
        std::string removedText;  ///< Empty to empty the whole file, unless a member is left out.
        Road road;                ///< How far the game gets before it needs the file.
        std::string reason;
        Damage damage = Damage::Edited;
        std::string leftOut = "";  ///< A JSON pointer to a member of the file that is set to null.
    };

    // Breaks the file in place, so it must be given a path within a copy. It returns nothing
    // because ASSERT_EQ needs a void function; a failed mkfifo ends only this function, not the
    // test.
    static void Break(const std::filesystem::path& file, const Case& broken) {
        // With neither a text nor a member to take out, the new content is empty and the file is
        // not even read.
        std::string text = broken.removedText.empty() && broken.leftOut.empty() ? "" : Files::Read(file);
        if (!broken.leftOut.empty()) {
            Json document = ParseJson(text);
            // The pointer must match a member that exists, since for an unknown key this operator
            // adds one instead of failing.
            document[Json::json_pointer(broken.leftOut)] = nullptr;
            text = ToText(document);
        }
        // For a case with only leftOut the text to remove is empty: it is found at 0 and nothing
        // is erased. A text that is not found leaves the file whole, and the case then fails
        // because the game does not stop. It must therefore match the asset to the last space.
        if (const auto at = text.find(broken.removedText); at != text.npos) text.erase(at, broken.removedText.size());
        // mkfifo fails if something already has the name, so the file goes first.
        std::filesystem::remove(file);
        if (broken.damage == Damage::Pipe) {
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        } else {
            Files::WriteAtomically(file, text);
        }
        // Makes it 4 GiB, mostly without writing data. The ull is needed because 4 << 30 does not
        // fit a 32-bit int.
        if (broken.damage == Damage::Huge) std::filesystem::resize_file(file, 4ull << 30);
    }

    struct Stop {
        std::string failure;
        std::string logged;  ///< The line of the game's log that tells it.
        // The texts of the exception events in the answers to the commands; a case that plays on
        // expects none.
        std::vector<std::string> exceptions;
        Json showing;  ///< At the end of the road, for a case that plays on.
    };

    /// Plays until the game stops by itself, on a data folder of its own, and gives why it did. A case without a reason
    /// plays on to the end of its road.
    Stop PlayUntilItStops(const Case& broken) {
        TemporaryFolder source;
        TemporaryFolder baked;
        std::filesystem::copy(SourceAssetFolder(), source.Path(), std::filesystem::copy_options::recursive);
        if (broken.isBaked) {
            std::filesystem::copy(BakedAssetFolder(), baked.Path(), std::filesystem::copy_options::recursive);
        }
        // The source assets are copied for every case, the baked ones only if the broken file is
        // among them; otherwise the game reads them where they are.
        const AssetFolders assets{source.Path(), broken.isBaked ? baked.Path() : BakedAssetFolder()};
        const std::filesystem::path file = (broken.isBaked ? assets.baked : assets.source) / broken.file;
        Break(file, broken);
        // Made after Break, so that it watches what has taken the file's place.
        const PipeWatch watch(file);
        const TemporaryFolder data;
        // Only the consent road leaves consent to the defaults. The others turn it off, so that
        // the form does not stand in their way.
        data.Write("local_services.json", broken.road == Road::Consent ? "{}" : R"({"consent": {"required": false}})");
        Stop stop;
        // The game can stop in two ways: it throws, and the message is caught below, or it quits
        // between commands and Failure tells why. Both end up in stop.failure.
        try {
            game.emplace(data.Path(), HeadlessHost::Options{}, assets);
            for (const std::string& command : Commands(broken.road)) {
                // Once the game has quit, the rest of the road is not played.
                if (game->HasQuit()) break;
                const Json answer = game->Execute(command);
                for (const Json& event : answer["events"]) {
                    if (event["kind"] == "exception") stop.exceptions.push_back(event["text"]);
                }
            }
            // A case with a reason must have stopped by now, and one without must still be
            // running.
            EXPECT_EQ(game->HasQuit(), !broken.reason.empty());
            if (!game->HasQuit()) stop.showing = game->Execute("showing")["value"];
            stop.failure = game->Failure().value_or("");
            // The game is a member and would outlive the folders of this function, so it is ended
            // here, before its log is read.
            game.reset();
        } catch (const std::runtime_error& error) {
            stop.failure = error.what();
        }
        EXPECT_FALSE(watch.HasFired()) << "The game waited at the pipe";
        stop.logged = LoggedStop(data.Path() / "game.log");
        return stop;
    }

    /// Pictures and texts are drawn only for a screenshot, and what failed there stops the game in the next frame.
    std::vector<std::string> Commands(Road road) const {
        // Every road begins like this, and for Loading and Consent it is the whole road.
        std::vector<std::string> commands = {"wait 12", "tap ad.close"};
        if (road == Road::Toast) {
            commands.insert(commands.end(), {"network none", "wait 1", "tap NoInternetPopup._okButton", "wait 1"});
        }
        // The road to the gun leads through the home screen, so it takes these steps first and
        // adds its own after them.
        if (road == Road::Home || road == Road::Gun) {
            commands.insert(commands.end(),
                            {"tap LanguageItem[0]", "tap LanguageScreen._btnNext", "wait 1", "tap ad.close",
                             "tap IntroductionScreen._btnNext", "tap IntroductionScreen._btnNext",
                             "tap IntroductionScreen._btnStart", "wait 2"});
        }
        if (road == Road::Gun) {
            // Opens a gun, taps the middle of the screen and goes back, so that the road ends on
            // the gallery.
            commands.insert(commands.end(),
                            {"tap HomeScreen._btnGun", "wait 1", "tap ad.close", "tap GunItem[0]._btnOnClick", "wait 1",
                             "tap ad.close", "tap 0.5,0.5", "wait 1", "tap GunInGameScreen._btnBack", "wait 1"});
        }
        return commands;
    }

    static std::string LoggedStop(const std::filesystem::path& file) {
        const std::string log = std::filesystem::exists(file) ? Files::Read(file) : "";
        // Takes the last such line, up to its end. If the log stops without a line break, the
        // count passed to substr is huge and the rest of the text is taken. Without a log or such
        // a line the result is empty, which fails a case that expects a reason.
        const auto at = log.rfind("The game stops: ");
        return at == log.npos ? "" : log.substr(at, log.find('\n', at) - at);
    }
};

TEST_F(BrokenInstallTest, AFileThatCannotBeLoadedStopsTheGameWithItsName) {
    // An emptied JSON file fails in the parser, whereas a removed member leaves valid JSON, so
    // that the reader of that member has to notice. This is why a removed text takes its comma
    // along where another member follows. Each reason contains the name of the broken file. The
    // road is the shortest on which the file is needed: an asset of the first scenes fails on
    // Loading, the banner only on Home.
    const Case cases[] = {
        {false, "data/Guns.json", "", Road::Loading, "data/Guns.json: [json.exception.parse_error.101]"},
        {false, "data/Guns.json", R"("GunObj": "@Guns/Sidekick",)", Road::Loading,
         "data/Guns.json: the reference ListItem[0].GunObj is empty"},
        {false, "data/HomePictures.json", R"("BgSprite": "heroes/trooper",)", Road::Loading,
         "data/HomePictures.json: the reference ListItem[0].BgSprite is empty"},
        {false, "scenes/Home.json", "", Road::Loading, "scenes/Home.json: [json.exception.parse_error.101]"},
        {true, "pictures/ui/back.png", "", Road::Loading, "pictures/ui/back.png: it is not a PNG file"},
        {false, "templates/Ads/Local/Banner.json", "", Road::Home, "templates/Ads/Local/Banner.json: [json"},
        {false, "templates/Prefabs/VapeInGameScreen.json", R"("_btnZoom": "Zoom",)", Road::Loading,
         "object Interface/Screens/VapeInGameScreen of templates/Prefabs/VapeInGameScreen.json: VapeInGameScreen: the "
         "reference _btnZoom is empty"},
        {false, "templates/Prefabs/GunGalleryScreen.json", R"("_content": "Rows",)", Road::Loading,
         "object Interface/Screens/GunGalleryScreen of templates/Prefabs/GunGalleryScreen.json: GunGalleryScreen: the "
         "reference _content is empty"},
        {false, "templates/Prefabs/IntroductionScreen.json",
         R"("_listContentTab": ["GunPage/Content", "SaberPage/Content", "VapePage/Content"],)", Road::Loading,
         "of templates/Prefabs/IntroductionScreen.json: IntroductionScreen: the list _listContentTab is empty"},
        {false, "templates/Widgets/LanguageRow.json", R"("_btnOnClick": ".", )", Road::Loading,
         "object Interface/Screens/LanguageScreen/Choice/English of templates/Widgets/LanguageRow.json: LanguageItem: "
         "the reference _btnOnClick is empty"},
        {false, "templates/Prefabs/NoInternetPopup.json", R"("_okButton": "Ok")", Road::Loading,
         "object Interface/AlwaysOnTop/NoInternetPopup of templates/Prefabs/NoInternetPopup.json: NoInternetPopup: the "
         "reference _okButton is empty"},
        {false, "templates/Ads/Local/FullScreen.json", R"("close": "ad.close", )", Road::Loading,
         "templates/Ads/Local/FullScreen.json: object Overlay/FullScreen: AdView: the reference close is empty"},
        {false, "templates/Ads/Local/Banner.json", R"("template": "Ads/Parts/View",)", Road::Home,
         "templates/Ads/Local/Banner.json: object Overlay/Banner: there is no AdView"},
        {false, "templates/Ads/Local/Banner.json", R"("Image": { "color": "#00000000" },)", Road::Home,
         "templates/Ads/Local/Banner.json: object Overlay/Banner: there is no Image"},
        {false, "templates/Services/ConsentForm.json",
         R"("template": "Services/DialogButton",
          "rect": { "position": [215, 60] },
          "children": { "Label": { "Text": { "text": "Accept" } } })",
         Road::Consent, "templates/Services/ConsentForm.json: object consent.accept: there is no Button"},
        {false, "templates/Services/Toast.json", ",\n      \"Text\": { \"size\": 42, \"color\": \"#0B0E1A\" }",
         Road::Toast, "templates/Services/Toast.json: object Message: there is no Text"},
        {true, "fonts/NotoSans-Bold.ttf", "", Road::Loading, "fonts/NotoSans-Bold.ttf: "},
        {false, "strings/fr.json", "", Road::Loading, "strings/fr.json: [json.exception.parse_error.101]"},
        {false, "strings/en.json", "", Road::Loading, "strings/en.json: [json.exception.parse_error.101]"},
        {false, "strings/locales.json", "", Road::Loading, "strings/locales.json: [json.exception.parse_error.101]"},
    };
    for (const Case& broken : cases) {
        const Stop stop = PlayUntilItStops(broken);
        EXPECT_THAT(stop.failure, testing::HasSubstr(broken.reason)) << broken.file;
        // The log must tell the same reason as the game itself, so that it can also be found
        // afterwards.
        EXPECT_THAT(stop.logged, testing::HasSubstr(broken.reason)) << broken.file;
    }
}

// A manager that the scene lacks is made with the defaults of its class, and only if they give it what its code needs:
// else the game stops, naming the scene, the manager and what it lacks.
TEST_F(BrokenInstallTest, AManagerThatTheSceneLacksIsMadeOnlyIfItsDefaultsWillDo) {
    // The member is a JSON pointer into the file. Break sets it to null, which stands for a scene
    // without that manager.
    const struct {
        const char* file;
        const char* member;
        const char* lack;  ///< Empty for a manager that plays on.
    } managers[] = {
        {"scenes/Home.json", "/children/Data",
         "DataManager, and one with the defaults of its class cannot do: the list GameConfigsList is empty"},
        {"scenes/Home.json", "/children/Audio",
         "Framework.AudioManager, and one with the defaults of its class cannot do: the list _soundClipList is empty"},
        {"scenes/Home.json", "/children/Pools",
         "PoolManager, and one with the defaults of its class cannot do: the reference poolAsset is empty"},
        {"scenes/Home.json", "/children/Camera",
         "CameraController, and one with the defaults of its class cannot do: the reference _currentMainCamera is "
         "empty"},
        {"scenes/Home.json", "/children/Toy",
         "GameController, and one with the defaults of its class cannot do: the reference BackgroundGameplay is empty"},
        {"scenes/Home.json", "/children/Vibration", ""},
        {"templates/Services/Services.json", "/CustomAdsManager", ""},
        {"templates/Services/Services.json", "/NativeRequestController", ""},
    };
    for (const auto& [file, member, lack] : managers) {
        // An empty lack gives an empty reason, which PlayUntilItStops takes as a game that must
        // play on.
        const std::string reason = *lack ? std::string("scenes/Home.json holds no ") + lack : "";
        // The longest road is used, so that a manager made with defaults is also put to work in
        // play and not just created.
        const Case broken{false, file, "", Road::Gun, reason, Damage::Edited, member};
        const Stop stop = PlayUntilItStops(broken);
        EXPECT_THAT(stop.failure, testing::HasSubstr(reason)) << member;
        EXPECT_THAT(stop.logged, testing::HasSubstr(reason)) << member;
        // An empty reason is contained in any text, so the two checks above prove nothing for
        // these managers. What counts is that no exception came up and that the road ended on the
        // gallery.
        if (reason.empty()) {
            EXPECT_THAT(stop.exceptions, testing::IsEmpty()) << member;
            EXPECT_EQ(stop.showing, Json::array({"GunGalleryScreen"})) << member;
        }
    }
}

// Neither waits for a writer at a pipe, nor reads a huge file before it refuses it.
TEST_F(BrokenInstallTest, AFileThatIsNoPlainFileOfItsKindStopsTheGameAtOnce) {
    // One file or more for each kind of reader: pictures, fonts, sounds, data, templates, settings
    // and strings. The local_services.json here is the installed one, which stops the game, unlike
    // the one in the data folder, which is set aside.
    const struct {
        bool isBaked;
        std::string file;
        Road road;
    } files[] = {
        {true, "pictures/ui/back.png", Road::Loading},
        {true, "fonts/NotoSans-Bold.ttf", Road::Loading},
        {true, "sounds/button_click.wav", Road::Loading},
        {false, "data/Guns.json", Road::Loading},
        {false, "templates/Prefabs/HomeScreen.json", Road::Loading},
        {false, "local_services.json", Road::Loading},
        {false, "strings/fr.json", Road::Loading},
    };
    for (const auto& [isBaked, file, road] : files) {
        // Each file is broken in both ways, so the seven files make fourteen plays. The reason is
        // the file's name and the ending given here, as in "data/Guns.json is not a regular file".
        for (const auto& [damage, reason] :
             {std::pair{Damage::Pipe, " is not a regular file"}, std::pair{Damage::Huge, " is larger than "}}) {
            // With no text to remove, Break starts from empty content: the pipe replaces it, and
            // the huge file is that content stretched with zeros.
            const Case broken{isBaked, file, "", road, file + reason, damage};
            const Stop stop = PlayUntilItStops(broken);
            EXPECT_THAT(stop.failure, testing::HasSubstr(broken.reason));
            EXPECT_THAT(stop.logged, testing::HasSubstr(broken.reason));
        }
    }
}

}  // namespace

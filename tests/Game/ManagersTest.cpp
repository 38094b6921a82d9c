/*
 * Checks the managers that the toys rely on: saved data, sounds, pools, screens, vibration, the
 * event bus and delays. Tests build small scenes from JSON text or bare objects, run frames or
 * seconds by hand, and then compare handles, log lines and stored text. Whatever touches the
 * player's data calls StartData first, because Toys() and UserData::Current() depend on the
 * DataManager that it spawns. Tests of saving read the result back from the preferences or from
 * files in the data folder, with a Relaunch where one run has to end before the next loads.
 */
#include "App/PocketToys.h"
#include "Engine/Storage/Files.h"
#include "Framework/AudioManager/Scripts/AudioHelper.h"
#include "Framework/Scripts/Extensions/MonoBehaviorExtension.h"
#include "Framework/Scripts/Helper/UniTaskHelper.h"
#include "Framework/Scripts/Vibration/VibrationManager.h"
#include "Host/AssetFolders.h"
#include "Sdk/Local/LocalServices.h"
#include "Sdk/Local/StringTables.h"
#include "Support/EngineTest.h"
#include "_Game/Scripts/Configs/GunConfig.h"
#include "_Game/Scripts/Configs/LightSaberConfig.h"
#include "_Game/Scripts/Data/Base64.h"
#include "_Game/Scripts/Data/DataManager.h"
#include "_Game/Scripts/Data/MiniGameData.h"
#include "_Game/Scripts/Observes/EventDispatcher.h"
#include "_Game/Scripts/Pool/PoolManager.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/InGameScreen.h"
#include "_Game/Scripts/UI/LanguageScreen.h"

using namespace Framework;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Compared character for character with what was stored, so the order of the members matters as
// much as their values.
constexpr const char* kNewUser =
    R"({"StartTimeString":"06/10/2026 13:30:00","CurrentIdBackGround":0,"CurrentIdLanguage":-1,"IsVibrationOn":true,)"
    R"("IsMusicOn":true,"IsSoundOn":true,"IsShowIntro":true,"ListIdBackgroundUnlock":[]})";

class ManagersTest : public EngineTest {
protected:
    // The types are registered before a test body runs, since Spawn finds components by the names
    // in its JSON. The options are a parameter so that a derived fixture can start on another
    // device.
    explicit ManagersTest(HeadlessHost::Options options = {}) : EngineTest(std::move(options)) { RegisterAllTypes(); }

    // GameDatasList refers to the two children by name, so the names in both places must agree.
    // The tests use "PlayerPrefs" for blocks in the preferences and "File" for one file per block
    // under Save.
    void StartData(const std::string& saveType = "PlayerPrefs") {
        Spawn(R"({"DataManager": {"SaveType": ")" + saveType +
              R"(", "GameConfigsList": ["HomePictures"], "GameDatasList": ["User", "Toys"]},
            "children": {"User": {"UserData": {}}, "Toys": {"MiniGameData": {}}}})");
    }

    static MiniGameData& Toys() { return *DataManager::Instance()->GetData<MiniGameData>(); }
    // Preferences hold a block as Base64, so this gives back its JSON text.
    static std::string Stored(const std::string& key) { return Base64::Decode(Preferences::Current().GetString(key)); }

    SavedSwitches switches;
};

TEST_F(ManagersTest, ANewPlayersBlocksAreStoredAsBase64Json) {
    // Covers the three ways a text can end: two bytes left over give one "=", one byte gives two,
    // and three bytes give none. The last text also yields "/", which is outside the letters and
    // digits.
    EXPECT_EQ(Base64::Encode("Ma") + Base64::Encode("M") + Base64::Encode("\xff\xfe?"), "TWE=TQ==//4/");
    StartData();
    EXPECT_EQ(Stored("MiniGameData"), R"({"ListData":[{"ItemUnlockList":[],"MODEGAME":1},)"
                                      R"({"ItemUnlockList":[],"MODEGAME":3},{"ItemUnlockList":[],"MODEGAME":2}]})");
    // The two blocks are stored at different times: the toys' block already while loading, the
    // user's only once the game is paused or ends.
    EXPECT_FALSE(Preferences::Current().HasKey("UserData"));
    runtime->SetPaused(true);
    EXPECT_EQ(Stored("UserData"), kNewUser);
}

TEST_F(ManagersTest, APartialRecordKeepsWhatItHasAndGainsTheMissingModes) {
    // "Later" is a member the record does not know, and it must not make the block count as
    // damaged.
    Preferences::Current().SetString("UserData", Base64::Encode(R"({"CurrentIdLanguage":2,"Later":1})"));
    Preferences::Current().SetString("MiniGameData", Base64::Encode(R"({"ListData":[]})"));
    StartData();
    EXPECT_EQ(UserData::Current().GetLanguageID(), 2);
    // A member missing from a stored record reads as false, although a new player starts with the
    // sound on.
    EXPECT_FALSE(UserData::Current().HasSound());
    Toys().UnlockItem(MODEGAME::VAPE, 4);
    // The stored list was empty, so the entry for mode 3 can only come from the modes added while
    // loading.
    EXPECT_THAT(Stored("MiniGameData"), HasSubstr(R"({"ItemUnlockList":[4],"MODEGAME":3})"));
}

TEST_F(ManagersTest, ADamagedBlockIsKeptAsideAndSparesTheOther) {
    // The samples fail at different stages: some are not proper Base64, one decodes to JSON that
    // breaks off, and one is whole JSON with text where a switch belongs.
    for (const std::string& damaged : {std::string(), std::string("e30"), std::string("!!!!"), Base64::Encode("{\"Is"),
                                       Base64::Encode(R"({"IsSoundOn":"yes"})")}) {
        Relaunch();
        // Cleared after the relaunch, because the run that ends there may still store its blocks,
        // and a copy set aside in the round before must not be taken for this round's.
        Preferences::Current().DeleteAll();
        Preferences::Current().SetString("UserData", damaged);
        Preferences::Current().SetString("MiniGameData",
                                         Base64::Encode(R"({"ListData":[{"ItemUnlockList":[7],"MODEGAME":1}]})"));
        StartData();
        // The fallback "absent" matches none of the samples, so a block that was not set aside
        // fails here.
        EXPECT_EQ(Preferences::Current().GetString("UserData.damaged", "absent"), damaged);
        // The user starts afresh with the sound on, unlike with a partial record, where a missing
        // switch is off.
        EXPECT_TRUE(UserData::Current().HasSound());
        EXPECT_TRUE(Toys().CheckItemUnlock(MODEGAME::GUN, 7));
    }
}

TEST_F(ManagersTest, FilesAreBoundToTheDevice) {
    StartData("File");
    Toys().UnlockItem(MODEGAME::GUN, 7);
    // Ends the first run, which writes the user's file, and leaves no data loaded until StartData
    // is called again.
    Relaunch();
    std::string bytes = Files::Read(dataFolder.Path() / "Save/UserData");
    const std::string id = Device::Current().UniqueId();
    // The file is the JSON combined by exclusive or with the device's id, repeated as often as
    // needed. Doing the same again restores the text. The id must not be empty, or the remainder
    // would divide by zero.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= id[i % id.size()];
    EXPECT_EQ(bytes, kNewUser);

    // Plain JSON turns to nonsense when the id is applied to it, so this device treats the file as
    // damaged. The copy set aside keeps the bytes as they were found, and the toys' own file is
    // not affected.
    dataFolder.Write("Save/UserData", kNewUser);
    StartData("File");
    EXPECT_EQ(Files::Read(dataFolder.Path() / "Save/UserData.damaged"), kNewUser);
    EXPECT_TRUE(Toys().CheckItemUnlock(MODEGAME::GUN, 7));
}

// While the preferences cannot be written, each store logs its failure, so the log counts them.
TEST_F(ManagersTest, AGunListAddsItsFreeGunsToTheUnlocksAndStoresThemOnce) {
    StartData();
    // Gun 2 is owned before the list is read, and it is also one of the free guns, 0 and 2. The
    // result [2,0] shows that it is not added twice and that new guns go to the end.
    Toys().UnlockItem(MODEGAME::GUN, 2);
    GunConfig guns;
    guns.MODEGAME = MODEGAME::GUN;
    for (const auto& [id, isUnlock] : {std::pair(0, true), {1, false}, {2, true}, {3, false}}) {
        GunConfigData gun;
        gun.Id = id;
        gun.IsUnlock = isUnlock;
        guns.ListItem.push_back(gun);
    }
    LightSaberConfig sabers;
    sabers.MODEGAME = MODEGAME::LIGHTSABER;
    DataManager::Instance()->GameConfigsList = {&sabers, &guns};
    // A folder in the file's place makes every save fail.
    const std::filesystem::path blocked = dataFolder.Path() / "preferences.json";
    // The file has to go first, as a folder cannot be created under a path that is a file.
    std::filesystem::remove(blocked);
    std::filesystem::create_directories(blocked / "in the way");
    // Drops what the setup logged, because the check below compares the whole log.
    log.lines.clear();

    Toys().CreateData();
    EXPECT_THAT(Toys().GetModeGameSaveData(MODEGAME::GUN)->ItemUnlockList, ElementsAre(2, 0));
    // The preferences in memory have the new list, even though writing it to disk failed.
    EXPECT_THAT(Stored("MiniGameData"), HasSubstr(R"({"ItemUnlockList":[2,0],"MODEGAME":1})"));
    EXPECT_THAT(Toys().GetModeGameSaveData(MODEGAME::LIGHTSABER)->ItemUnlockList, testing::IsEmpty());
    // One failure line means one store for the whole gun list, and none for the sabers, which
    // gained nothing. GUN comes first although the sabers lead GameConfigsList, so that list does
    // not set the order. VAPE has no list and leaves no line.
    EXPECT_THAT(log.lines, ElementsAre("Mode gameGUN", HasSubstr("preferences.json"), "Mode gameLIGHTSABER"));
    std::filesystem::remove_all(blocked);
}

struct NamelessDeviceTest : ManagersTest {
    // The id goes in through the constructor, since the host takes its options there, before a
    // test body runs.
    NamelessDeviceTest() : ManagersTest({.uniqueId = ""}) {}
};

TEST_F(NamelessDeviceTest, FilesAreWrittenPlain) {
    StartData("File");
    // Quitting stores the user's block, so the file can be read without a relaunch.
    runtime->Quit();
    EXPECT_EQ(Files::Read(dataFolder.Path() / "Save/UserData"), kNewUser);
}

TEST_F(ManagersTest, SoundsOverlapOnChannelsThatAreReusedAndMuted) {
    StartData();
    AudioManager& audio = *Spawn(R"({"AudioManager": {"_soundClipList": ["AKM"],
        "_soundChannelPrefab": "@Audio/SoundChannel", "_musicChannelPrefab": "@Audio/MusicChannel"}})")
                               .Get<AudioManager>();
    RunFrames();
    const Handle<SoundChannel> first = audio.PlaySound(ESound::AKM);
    // The first sound is still playing, so the second needs a channel of its own.
    EXPECT_NE(audio.PlaySound(ESound::AKM), first);
    // Long enough for both sounds to end, which frees their channels for the next call.
    RunSeconds(1);
    EXPECT_FALSE(audio.IsSoundPlaying(ESound::AKM));

    UserData::Current().SetSound(false);
    // A muted sound still takes a channel and runs its full time: it counts as playing after 2.4
    // seconds and has ended by 2.5.
    EXPECT_EQ(audio.PlaySound(ESound::AKM, 1, 0.5f, true, true, 2), first);
    EXPECT_TRUE(first->IsMute());
    RunSeconds(2.4);
    EXPECT_TRUE(audio.IsSoundPlaying(ESound::AKM));
    RunSeconds(0.1);
    EXPECT_FALSE(audio.IsSoundPlaying(ESound::AKM));
}

// A scene may give the screen registry no screens and no layers, the pools no lasting pool, and the sounds no music.
TEST_F(ManagersTest, AManagerPlaysOnWithoutWhatItsSceneMayLeaveOut) {
    StartData();
    // Neither object is used by name below; they matter by existing for as long as the screens do.
    const StringTables strings(SourceAssetFolder() / "strings");
    const LocalServices services;
    const SceneObject& screens = SpawnWidget(R"({"rect": {}, "UIManager": {}})");
    PoolManager& pools =
        *Spawn(R"({"SpawnPool": {}, "PoolManager": {"poolAsset": "Pools", "poolDestroy": "."}})").Get<PoolManager>();
    AudioManager& audio =
        *Spawn(R"({"AudioManager": {"_soundClipList": ["AKM"], "_soundChannelPrefab": "@Audio/SoundChannel"}})")
             .Get<AudioManager>();
    RunFrames();
    // The scene lists no screens, so the registry has to make this one itself. Without layers, it
    // hangs the screen directly under its own object.
    const Handle<LanguageScreen> language = UIManager::Instance()->GetScreen<LanguageScreen>();
    ASSERT_TRUE(language);
    EXPECT_TRUE(language->IsShowing());
    EXPECT_EQ(language->Owner().Parent(), &screens);

    const Handle<Transform> prefab = &Spawn(R"({"active": false})").GetTransform();
    EXPECT_TRUE(pools.SpawnObject(prefab));
    // No poolDontDestroy is given, so the handle is empty and one error is logged. DeSpawnAll also
    // meets the missing pool, but must not log that error a second time.
    EXPECT_FALSE(pools.SpawnDontDestroy(prefab));
    pools.DeSpawnAll();
    EXPECT_THAT(log.lines, Contains("[error]Cant spawn, Missing pool").Times(1));

    EXPECT_TRUE(audio.PlaySound(ESound::AKM));
    // Without a prefab for music channels the answer is an empty handle, while sounds play as
    // usual.
    EXPECT_FALSE(audio.PlayMusic(EMusic::None, 1));
}

TEST_F(ManagersTest, AMissingManagerIsMadeOnceAndVibratesByItsSwitch) {
    using Haptic = VibrationManager::EHapticType;
    std::vector<long> lengths;
    host.Vibrated.Add([&](auto length) { lengths.push_back(length.count()); });
    // Nothing has spawned a VibrationManager, so this first call of Instance makes one. The five
    // calls after it must find the same one, which is why its message may appear only once.
    VibrationManager::Instance()->IsPlayerPrefsSave = true;
    for (const Haptic type : {Haptic::Selection, Haptic::LightImpact, Haptic::None}) {
        VibrationManager::Instance()->Haptic(type);
    }
    VibrationManager::Instance()->SetIsVibrationOn(false);
    VibrationManager::Instance()->Haptic(Haptic::Success);
    // Three lengths for the three types asked for while the switch was on; Success came after it
    // was turned off and adds none.
    EXPECT_THAT(lengths, ElementsAre(500, 250, 1000));
    EXPECT_THAT(log.lines, Contains("No instance of Framework.VibrationManager, a temporary one is created.").Times(1));
}

TEST_F(ManagersTest, TheRegistryReportsAScreenThatItCannotMake) {
    // A bare registry, without prefabs or saved data, returns an empty handle and logs two lines
    // instead of throwing.
    EXPECT_FALSE(CreateObject("Interface").Add<UIManager>().ShowScreen<InGameScreen>());
    EXPECT_THAT(log.lines, ElementsAre(testing::StartsWith("Error : "), "Invalid screen InGameScreen"));
}

TEST_F(ManagersTest, TheBusCallsItsListenersInOrderAndOutlivesADuplicate) {
    std::string heard;
    const EventDispatcher::Listener first([&](const std::any&) { heard += 'a'; });
    EventDispatcher::Instance().RegisterListener(EventID::Language, first);
    EventDispatcher::Instance().RegisterListener(EventID::Language, [&](const std::any&) { heard += 'b'; });
    // Registered a second time on purpose. RemoveListener takes away one registration, the later
    // one: "ab" shows that the first still runs, and still before the other listener.
    EventDispatcher::Instance().RegisterListener(EventID::Language, first);
    const Handle<EventDispatcher> duplicate = &CreateObject("Second").Add<EventDispatcher>();
    RunFrames();
    EventDispatcher::Instance().RemoveListener(EventID::Language, first);
    EventDispatcher::Instance().PostEvent(EventID::Language, 1);
    EXPECT_EQ(heard, "ab");
    // The second dispatcher removes itself within a few frames, and the first keeps its listeners.
    EXPECT_FALSE(duplicate);
}

TEST_F(ManagersTest, AnEffectPutsItselfBackInRealTime) {
    PoolManager& pools =
        *Spawn(
             R"({"SpawnPool": {}, "PoolManager": {"poolAsset": "Pools", "poolDestroy": ".", "poolDontDestroy": "."}})")
             .Get<PoolManager>();
    const Handle<Transform> prefab = &Spawn(R"({"active": false, "AutoDespawn": {}})").GetTransform();
    // Game time stands still from here, so only a delay counted in real time can put the effect
    // back.
    Time::SetScale(0);
    const Handle<Transform> effect = pools.SpawnObject(prefab);
    RunSeconds(0.25);
    EXPECT_FALSE(effect->Owner().IsActive());
    // Getting the same object again shows that the effect went back to the pool and was not merely
    // hidden.
    EXPECT_EQ(pools.SpawnObject(prefab), effect);
}

TEST_F(ManagersTest, CancellingAllDelaysSparesThoseWithTheirOwnToken) {
    Component& owner = CreateObject("Owner").GetTransform();
    std::string ran;
    // A delay of no frames comes through, although the shared delays are cancelled a few lines
    // further on.
    MonoBehaviorExtension::InvokeDelayFrame(owner, 0, [&] { ran += "now "; });
    owner.CallAfter(UniTaskHelper::Delay(0.1f), [&] { ran += "cancelled "; });
    // Its own token takes this delay out of the shared group, so CancelAllAsynchronous does not
    // reach it.
    owner.CallAfter(UniTaskHelper::Delay(0.1f, owner.DestroyToken()), [&] { ran += "own "; });
    UniTaskHelper::CancelAllAsynchronous();
    // Started after the cancellation and must still run, so cancelling ends the delays pending at
    // that moment and not those to come.
    owner.CallAfter(UniTaskHelper::Delay(0.1f), [&] { ran += "later"; });
    RunSeconds(0.2);
    EXPECT_EQ(ran, "now own later");
}

}  // namespace

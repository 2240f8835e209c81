/*
 * Loads the menu, works its buttons by tap or by direct call, and reads the outcome where it
 * shows: icon sprites, source volumes, stored settings, log lines and the active scene. Mute
 * flags, the voice setting and the once-per-launch greeting have to outlast a scene change, so
 * several tests leave the menu and come back. Tests of outside links tap first, check that nothing
 * has opened, and then go through PassGate.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AdBannerController.h"
#include "app/MenuManager.h"
#include "audio/Speech.h"
#include "app/ShellFixture.h"
#include "services/ads/AdBannerView.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Voice.h"
#include "platform/ui/Image.h"

namespace tt::test {
namespace {

class MenuManagerTest : public ShellFixture {
protected:
    // Looked up on every call and not kept, since several tests load the menu again in between.
    MenuManager* Menu() { return world().Find("MenuManager")->GetComponent<MenuManager>(); }
    std::string MusicIcon() { return Menu()->musicImg->sprite; }
    std::string SoundIcon() { return Menu()->sfxImg->sprite; }
    std::string VoiceIcon() { return Menu()->voiceImg->sprite; }
    // Each click is expected as a source of its own, so the size is the number of clicks and the
    // index gives their order.
    std::vector<AudioSource*> Clicks() {
        std::vector<AudioSource*> out;
        for (AudioSource* s : Effects())
            if (ClipName(s) == "button_press") out.push_back(s);
        return out;
    }
};

TEST_F(MenuManagerTest, OpensWithItsMusicIconsAndBanner) {
    Load("menuscreen");
    ASSERT_NE(Music(), nullptr);
    EXPECT_EQ(ClipName(Music()), "music_menu");
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->volume, 0.65f);
    EXPECT_EQ(MusicIcon(), "ui/icon_music_on");
    EXPECT_EQ(SoundIcon(), "ui/icon_sound_on");
    AdBannerController* ads = AdBannerController::Find();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(ads->bannerView.value, nullptr);
    EXPECT_FALSE(ads->bannerView.value->IsHidden());
    // Both panels exist from the start but are inactive, so they are looked up with FindAny and
    // asked for their state.
    EXPECT_FALSE(world().FindAny("SettingsPanel")->activeSelf());
    EXPECT_FALSE(world().FindAny("InfoPanel")->activeSelf());
}

TEST_F(MenuManagerTest, EnteringAgainRestartsTheMenuTune) {
    Load("menuscreen");
    // An activity switches the music.
    SoundManager::StopBGM();
    // Volume and clip both differ from the menu's own, so the checks at the end can pass only if
    // entering the menu sets both again.
    SoundManager::SetBGMVolume(0.45f);
    SoundManager::PlayBGM(AudioSystem::Clip("music_archery"));
    Load("activityselectscreen");
    EXPECT_EQ(ClipName(Music()), "music_archery") << "the carousel plays no music of its own";
    Load("menuscreen");
    EXPECT_EQ(ClipName(Music()), "music_menu");
    EXPECT_FLOAT_EQ(Music()->volume, 0.65f);
}

TEST_F(MenuManagerTest, MusicSwitchMutesAndUnmutesAtFullVolume) {
    Load("menuscreen");
    Run("tap SettingsButton");
    ASSERT_TRUE(world().Find("SettingsPanel"));
    Run("tap MusicButton");
    EXPECT_TRUE(SoundManager::IsMusicMuted());
    EXPECT_EQ(MusicIcon(), "ui/icon_music_off");
    EXPECT_FLOAT_EQ(Music()->volume, 0.0f);
    // Muting the music leaves the effects alone, so the tap on the music button still adds its
    // click.
    EXPECT_EQ(Clicks().size(), 2u) << "settings and music clicks";

    Load("activityselectscreen");
    Load("menuscreen");
    EXPECT_EQ(MusicIcon(), "ui/icon_music_off") << "icons follow the mute flags on every entry";
    // Entering with music on sets 0.65; a mute flag that is still set has to win over that.
    EXPECT_FLOAT_EQ(Music()->volume, 0.0f);

    Menu()->ToggleMusic();
    EXPECT_FALSE(SoundManager::IsMusicMuted());
    EXPECT_EQ(MusicIcon(), "ui/icon_music_on");
    // Switching the music back on gives full volume, not the 0.65 that a fresh entry sets.
    EXPECT_FLOAT_EQ(Music()->volume, 1.0f);
}

TEST_F(MenuManagerTest, EffectsSwitchClicksOnlyWhenEffectsAreOn) {
    Load("menuscreen");
    Menu()->ToggleSFX();
    EXPECT_TRUE(SoundManager::IsSFXMuted());
    EXPECT_EQ(SoundIcon(), "ui/icon_sound_off");
    // A muted click is still played, at volume 0, so the number of sources grows either way and
    // only the volume tells whether it can be heard.
    ASSERT_EQ(Clicks().size(), 1u);
    EXPECT_FLOAT_EQ(Clicks()[0]->volume, 0.0f) << "the click after muting is silent";
    Menu()->ToggleSFX();
    EXPECT_EQ(SoundIcon(), "ui/icon_sound_on");
    ASSERT_EQ(Clicks().size(), 2u);
    // The flag changes before the click is played: the click that mutes is silent, and the one
    // that unmutes is heard at full volume.
    EXPECT_FLOAT_EQ(Clicks()[1]->volume, 1.0f);
}

TEST_F(MenuManagerTest, GreetsOncePerLaunchWhenTheTitleHasSettled) {
    Load("menuscreen");
    // Nothing is said on the first frame; the greeting comes only after its delay, and the extra
    // 0.05 below carries the wait past that moment.
    EXPECT_EQ(Voice::Speaking(), "");
    Wait(MenuManager::kGreetingDelay + 0.05);
    EXPECT_EQ(Voice::Speaking(), "Let's count!");
    // Lets the first greeting finish, or the last check could still find it speaking.
    Wait(2);
    Load("activityselectscreen");
    Load("menuscreen");
    // Waits as long as the first greeting needed, so a second one would have started by now.
    Wait(MenuManager::kGreetingDelay + 0.05);
    EXPECT_NE(Voice::Speaking(), "Let's count!") << "coming back to the menu is not a new launch";
}

TEST_F(MenuManagerTest, VoiceSwitchIsStoredShownAndSilencesTheGreeting) {
    Load("menuscreen");
    EXPECT_EQ(VoiceIcon(), "ui/icon_voice_on");
    Run("tap SettingsButton");
    Run("tap VoiceButton");
    EXPECT_FALSE(Speech::VoiceOn());
    // The fallback of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(Settings::GetInt(Speech::kVoiceSetting, -1), 0);
    EXPECT_EQ(VoiceIcon(), "ui/icon_voice_off");
    EXPECT_EQ(Clicks().size(), 2u) << "the settings and voice buttons click";
    // Waits past the moment the greeting would be due, to show that it stays unsaid with the voice
    // off.
    Wait(MenuManager::kGreetingDelay + 0.05);
    EXPECT_EQ(Voice::Speaking(), "");
    Load("menuscreen");
    EXPECT_EQ(VoiceIcon(), "ui/icon_voice_off") << "the menu opens with the stored switch";
    Run("tap SettingsButton");
    Run("tap VoiceButton");
    EXPECT_TRUE(Speech::VoiceOn());
    EXPECT_EQ(VoiceIcon(), "ui/icon_voice_on");
}

TEST_F(MenuManagerTest, RatingOpensTheStoreOnlyThroughTheGateAndIsRecordedOnceItOpened) {
    Load("menuscreen");
    Run("tap RateButton");
    EXPECT_TRUE(world().Find("GrownUpsGate"));
    // The count compares whole lines, so a line that only contains this text would not be
    // included.
    EXPECT_EQ(CountLines("would open https://tallytown.example/app"), 0) << "nothing opens at the first tap";
    EXPECT_FALSE(Settings::HasKey("hasRated"));
    Run("tap GateCloseButton");
    EXPECT_FALSE(Settings::HasKey("hasRated")) << "an abandoned gate rates nothing";

    Run("tap RateButton");
    PassGate();
    Run("tap RateButton");
    PassGate();
    EXPECT_EQ(Settings::GetInt("hasRated", 0), 1);
    // Three taps on the rate button log three requests, but the first gate was closed, so only two
    // open the link. The flag is still 1 after the second pass.
    EXPECT_EQ(CountLines("Rate the Game Please"), 3);
    EXPECT_EQ(CountLines("would open https://tallytown.example/app"), 2);
}

TEST_F(MenuManagerTest, AStoreLinkThatIsRefusedIsNeverCountedAsRated) {
    // The process id keeps test runs that go on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("tt_menu_rate_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the text is in the file before
    // Settings::Open reads it.
    std::ofstream(dir / "settings.ini") << "storeLink=file:///etc/passwd\n";
    Settings::Open(dir.string());
    Load("menuscreen");
    Run("tap RateButton");
    PassGate();
    // Shows that the gate was really passed, so the missing flag below comes from the refused link
    // and not from a failed hold or tap.
    EXPECT_TRUE(Log::Contains("Grown-ups' gate passed"));
    EXPECT_FALSE(Settings::HasKey("hasRated"));
    // Settings are shared by the whole process, so they are reset before their directory goes
    // away.
    Settings::Reset();
    std::filesystem::remove_all(dir);
}

TEST_F(MenuManagerTest, InfoShowsTheGrownUpsPanelWithThePrivacyLinkBehindTheGate) {
    Load("menuscreen");
    Run("tap InfoButton");
    EXPECT_TRUE(world().FindAny("InfoPanel")->activeSelf());
    EXPECT_TRUE(world().FindAny("DarkBG")->activeSelf());
    EXPECT_FALSE(Log::Contains("would open https://tallytown.example/privacy"));
    Run("tap PrivacyButton");
    // The same line is looked for before the tap, after it and after the gate, and only the last
    // look may find it.
    EXPECT_FALSE(Log::Contains("would open https://tallytown.example/privacy"));
    PassGate();
    EXPECT_TRUE(Log::Contains("would open https://tallytown.example/privacy"));
    EXPECT_TRUE(world().FindAny("InfoPanel")->activeSelf()) << "back on the panel after the gate";
}

// Each press takes away the top layer: the first closes the gate, the second the info panel with
// its dark background, and the third finds nothing open and asks to quit.
TEST_F(MenuManagerTest, BackKeyClosesTheGateThenTheInfoPanelThenQuits) {
    Load("menuscreen");
    Run("tap InfoButton");
    Run("tap PrivacyButton");
    Run("key back");
    EXPECT_FALSE(world().FindAny("GrownUpsGate")->activeSelf());
    EXPECT_TRUE(world().FindAny("InfoPanel")->activeSelf()) << "one press closes one thing";
    Run("key back");
    EXPECT_FALSE(world().FindAny("InfoPanel")->activeSelf());
    EXPECT_FALSE(world().FindAny("DarkBG")->activeSelf());
    // Read before the third press, so a second press that closed the panel and also quit would be
    // caught.
    EXPECT_FALSE(SceneManager::QuitRequested());
    Run("key back");
    EXPECT_TRUE(SceneManager::QuitRequested());
}

TEST_F(MenuManagerTest, SettingsPanelTogglesAndClassButtonsOnlyLog) {
    Load("menuscreen");
    Run("tap SettingsButton");
    EXPECT_TRUE(Menu()->IsSettingsActive());
    Run("tap ClassButton2");
    EXPECT_TRUE(Log::Contains("Class Selected 2"));
    // The class button must have left the panel open, since this second tap is expected to close
    // it.
    Run("tap SettingsButton");
    EXPECT_FALSE(Menu()->IsSettingsActive());
    EXPECT_FALSE(world().FindAny("SettingsPanel")->activeSelf());
}

TEST_F(MenuManagerTest, PlayGoesToTheCarousel) {
    Load("menuscreen");
    Run("tap PlayButton");
    EXPECT_EQ(SceneManager::activeSceneName(), "activityselectscreen");
    // The carousel starts no music, so the menu's tune has to play on across the change of scene.
    EXPECT_EQ(ClipName(Music()), "music_menu");
    EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(MenuManagerTest, WorksWithoutAnAdObjectOrArt) {
    // A scene with only the manager and its music clip: no icons, panels or banner are assigned.
    SceneManager::Register("menutest_bare", [] {
        auto* m = World::Current().Create("MenuManager")->AddComponent<MenuManager>();
        m->MenuMusic = AudioSystem::Clip("music_menu");
    });
    Load("menutest_bare");
    EXPECT_EQ(AdBannerController::Find(), nullptr);
    EXPECT_TRUE(Music()->isPlaying());
    // The calls below would update icons or panels that do not exist here; reaching the end
    // without a crash is most of the test.
    Menu()->ToggleMusic();
    Menu()->ToggleSFX();
    Menu()->ToggleVoice();
    Menu()->ToggleSettings();
    Menu()->HideInfoPanel();
    Run("key back");
    EXPECT_TRUE(SceneManager::QuitRequested());
}

}  // namespace
}  // namespace tt::test

// The settings panel of the main menu, with taps and slides on the real scene: what it changes is
// heard in the mixer and seen on the touch controls at once, and kept for the next run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "flow/game_audio.h"
#include "flow/game_settings.h"
#include "flow/grown_up_gate.h"
#include "menu_taps.h"
#include "platform/anim/animation_assets.h"
#include "platform/audio/speech_player.h"
#include "platform/core/object.h"
#include "platform/core/translation.h"
#include "platform/input/touch_layout.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace sw::test {
namespace {

// Drives the settings panel through taps and raw pointer events, then reads the outcome from the
// mixer, from GameSettings and TouchLayout, and from a second PrefsStore opened on the same data.
// The fixture opens the panel before a test's body runs. A test that asks what is kept calls
// nextRun(), which drops the state in memory and loads the menu again from the store, so a value
// seen afterwards was stored. The last test works without a scene, on a store in a directory of
// its own. The keys below belong to the player's progress and must not change when settings do.
const char* const kProgressKeys[] = {"level",   "levelUnlock",   "score",        "rateUs",
                                     "control", "swordSelected", "sword1Unlock", "sword2Unlock"};

class Settings : public MenuTaps {
protected:
    // Base classes are built first, so this tap relies on MenuTaps having the menu up already.
    Settings() { tap("/MenuCanvas/MainMenu/btnSettings"); }

    // The point `fraction` of the way across a slider.
    glm::vec2 along(const std::string& slider, float fraction) {
        // The rectangle is read at each call, so the point follows the slider if the layout has
        // changed since the last one.
        const Rect r = world().findPath(slider)->getComponent<RectTransform>()->screenRect();
        // The fraction is not clamped: on a bar from x 100 to 300, 0.25 gives 150, 1.5 gives 400
        // and -1 gives -100. Tests use this to draw the finger past either end.
        return {r.x + fraction * r.width, r.y + r.height / 2};
    }
    // Sends a single phase and runs a frame, so the panel has dealt with it before the next check.
    // After a Down the finger stays on the screen until an Up is pushed, which lets a test look at
    // the volume in the middle of a drag.
    void push(PointerPhase phase, glm::vec2 at) {
        InputQueue::get().push(PointerInput{kMousePointer, phase, at});
        runFrames(1);
    }
    // A new run of the program on the same data, with the menu opened again.
    void nextRun() {
        // Comes first, so that nothing set in memory by the run before can pass for a kept value.
        ClassState::resetAll();
        // As the program does on start: the menu's help plays clips from the asset folder.
        AnimationAssets::get().setRoot(SW_ASSETS_DIR);
        // The languages are given before the store, because the stored choice is weighed against
        // the system's and the command line's.
        GameSettings::useLanguages({SW_LOCALE_DIR, systemLanguage, forcedLanguage});
        // The mixer belongs to the fixture and outlives the run. Both groups go back to full here,
        // so a lower volume after the restart can only have come from the store.
        mixer.setBusVolume(audio::Bus::Music, 1);
        mixer.setBusVolume(audio::Bus::Effects, 1);
        GameAudio::use(&mixer, nullptr);
        restart();
        // The store is in use before the scene loads, so the panel comes up showing the kept
        // values.
        GameSettings::useStore(*store);
        // A failed ASSERT returns from this helper alone; the test that called it carries on.
        ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
        runFrames(2);
        tap("/MenuCanvas/MainMenu/btnSettings");
    }
    // The path must lead to an object with a Text on it, as neither lookup is checked.
    std::string label(const std::string& path) { return world().findPath(path)->getComponent<Text>()->text; }

    // What the system and the command line ask for on the next run.
    std::string systemLanguage, forcedLanguage;
    const std::string music = "/MenuCanvas/panelSettings/Music/Slider";
    const std::string effects = "/MenuCanvas/panelSettings/Effects/Slider";
};

TEST_F(Settings, ANoteStandsForTheMusicAndASpeakerForTheSounds) {
    const auto icon = [&](const std::string& row) {
        return world().findPath("/MenuCanvas/panelSettings/" + row + "/Icon")->getComponent<Image>()->sprite.name;
    };
    EXPECT_EQ(icon("Music"), "music");
    EXPECT_EQ(icon("Effects"), "speaker");
}

// The finger stays down through the first three volume checks, so a panel that set the volume at
// release would fail here.
TEST_F(Settings, VolumesAreHeardWhileTheFingerMovesAndKeptForTheNextRun) {
    EXPECT_TRUE(world().findPath("/MenuCanvas/panelSettings")->activeSelf());
    EXPECT_EQ(mixer.busVolume(audio::Bus::Music), 1) << "full volume on a first run";

    push(PointerPhase::Down, along(music, 0.25f));
    EXPECT_FLOAT_EQ(mixer.busVolume(audio::Bus::Music), 0.25f);
    push(PointerPhase::Move, along(music, 0.6f));
    EXPECT_FLOAT_EQ(mixer.busVolume(audio::Bus::Music), 0.6f);
    push(PointerPhase::Move, along(music, 1.5f));   // past the end: the slider's maximum
    EXPECT_FLOAT_EQ(mixer.busVolume(audio::Bus::Music), 1.0f);
    // Back from the end before letting go: the value to keep is the last one, 0.6, and not the 1.0
    // passed on the way.
    push(PointerPhase::Move, along(music, 0.6f));
    push(PointerPhase::Up, along(music, 0.6f));
    // Ends one whole width to the left of the bar, which must stop at the slider's minimum.
    slide(along(effects, 0.5f), {along(effects, -1.0f)});
    EXPECT_EQ(mixer.busVolume(audio::Bus::Effects), 0);
    EXPECT_FLOAT_EQ(mixer.busVolume(audio::Bus::Music), 0.6f) << "each slider its own group";

    nextRun();
    EXPECT_FLOAT_EQ(mixer.busVolume(audio::Bus::Music), 0.6f);
    EXPECT_EQ(mixer.busVolume(audio::Bus::Effects), 0);
    // Volumes are stored as whole percent, so 0.6 is kept as 60. The default of -1 is no valid
    // volume and would show a missing key.
    EXPECT_EQ(PrefsStore(dataDir).getInt(GameSettings::kMusicVolumeKey, -1), 60);
    EXPECT_EQ(world().findPath(music)->getComponent<Slider>()->value(), 60) << "the slider shows the kept volume";
}

TEST_F(Settings, EachVolumeHasAKnobAtItsValueThatAThumbCanTakeHoldOf) {
    const std::string knob = music + "/Knob";
    EXPECT_NEAR(centreOf(knob).x, along(music, 1.0f).x, 1e-3) << "at full volume on a first run";
    // Taken hold of above the bar, where only the knob is, and drawn down the bar.
    const glm::vec2 top = centreOf(knob) + glm::vec2(0, 40);
    push(PointerPhase::Down, top);
    // The finger moves sideways at the same height, off the bar all the way, so the knob must
    // follow by x alone once it is held.
    push(PointerPhase::Move, glm::vec2(along(music, 0.3f).x, top.y));
    push(PointerPhase::Up, glm::vec2(along(music, 0.3f).x, top.y));
    EXPECT_FLOAT_EQ(mixer.busVolume(audio::Bus::Music), 0.3f);
    EXPECT_NEAR(centreOf(knob).x, along(music, 0.3f).x, 1e-3) << "the knob went with the thumb";
}

TEST_F(Settings, ControlsLayoutMovesTheControlsAndIsKept) {
    // Both places are taken before the taps, since after the swap each control is compared with
    // where the other one stood.
    const glm::vec2 joystick = centreOf("/MenuCanvas/panelSettings/Preview/Joystick");
    const glm::vec2 button = centreOf("/MenuCanvas/panelSettings/Preview/Button");
    const auto hand = [&] {
        return world().findPath("/MenuCanvas/panelSettings/Controls/btnHands/Icon")->getComponent<Image>()->sprite.name;
    };
    EXPECT_EQ(hand(), "hand") << "a right hand";
    tap("/MenuCanvas/panelSettings/Controls/btnHands");
    tap("/MenuCanvas/panelSettings/Controls/btnLarge");
    EXPECT_EQ(label("/MenuCanvas/panelSettings/Controls/btnHands/Label"), "Left hand");
    EXPECT_EQ(hand(), "hand_left");
    // The sample controls swapped sides within their box, and grew.
    EXPECT_NEAR(centreOf("/MenuCanvas/panelSettings/Preview/Joystick").x, button.x, 1e-3);
    EXPECT_NEAR(centreOf("/MenuCanvas/panelSettings/Preview/Button").x, joystick.x, 1e-3);
    EXPECT_FLOAT_EQ(world().findPath("/MenuCanvas/panelSettings/Preview/Joystick")->transform().localScale().x, 1.3f);

    nextRun();
    // Nothing has been tapped since the restart except the button that opens the panel, so the
    // layout must have been set from the store.
    EXPECT_TRUE(TouchLayout::get().mirrored());
    EXPECT_FLOAT_EQ(TouchLayout::get().scale(), 1.3f);
    EXPECT_NEAR(centreOf("/MenuCanvas/panelSettings/Preview/Joystick").x, button.x, 1e-3);
    // The colours are read after the restart, so the lit button follows from the kept size and not
    // from the tap on it.
    const Image* large = world().findPath("/MenuCanvas/panelSettings/Controls/btnLarge")->getComponent<Image>();
    const Image* medium = world().findPath("/MenuCanvas/panelSettings/Controls/btnMedium")->getComponent<Image>();
    EXPECT_NE(large->color, medium->color) << "the chosen size is lit";
}

TEST_F(Settings, TheLanguageIsShownAtOnceAndKeptForTheNextRun) {
    const std::string language = "/MenuCanvas/panelSettings/btnLanguage/Label";
    systemLanguage = "fr";
    nextRun();
    EXPECT_EQ(label(language), "Français");
    EXPECT_EQ(tr("Back"), "Retour");
    // A missing key is what tells "follow the system" from a choice, so a start in French must not
    // write one.
    EXPECT_FALSE(PrefsStore(dataDir).hasKey(GameSettings::kLanguageKey)) << "following the system stores nothing";

    tap("/MenuCanvas/panelSettings/btnLanguage");
    EXPECT_EQ(label(language), "Español");
    EXPECT_EQ(tr("Back"), "Atrás") << "every text changes at once";
    EXPECT_EQ(PrefsStore(dataDir).getInt(GameSettings::kLanguageKey, -1), 4);

    // The next start keeps the player's choice over the system's.
    nextRun();
    // The system still asks for French here, so Spanish can only come from the stored 4.
    EXPECT_EQ(GameSettings::get().language(), "es");
    EXPECT_EQ(tr("Back"), "Atrás");
    // The command line wins for its run without storing, until the player picks again.
    forcedLanguage = "de";
    nextRun();
    EXPECT_EQ(label(language), "Deutsch");
    EXPECT_EQ(tr("Back"), "Zurück");
    EXPECT_EQ(PrefsStore(dataDir).getInt(GameSettings::kLanguageKey, -1), 4);
    // The step is taken from the language on show, not the stored one: German is forced while 4
    // (Spanish) is stored, and the tap gives French, stored as 3.
    tap("/MenuCanvas/panelSettings/btnLanguage");
    EXPECT_EQ(GameSettings::get().language(), "fr") << "the one after German";
    EXPECT_EQ(PrefsStore(dataDir).getInt(GameSettings::kLanguageKey, -1), 3);
}

TEST_F(Settings, LinesAreSaidInTheLanguageShownFromTheMomentItIsChosen) {
    // Voices in English only: a line in another language is not said at all.
    const std::filesystem::path voices = dataDir / "voices";
    std::filesystem::create_directories(voices / "en");
    // The clip's file name without its ending is the name a line is said by, so this one answers
    // to "hello".
    std::filesystem::copy_file(std::filesystem::path(SW_RENDERED_AUDIO_DIR) / "voices" / "en" / "help-page-1.ogg",
                               voices / "en" / "hello.ogg");
    // Set before the speech player is handed over, so the player must be told the language in
    // force at that moment and not just later changes.
    GameSettings::get().setLanguage("de");
    audio::SpeechPlayer speech{mixer, voices};
    GameAudio::use(&mixer, nullptr, nullptr, &speech);
    GameAudio::say({"hello"});
    EXPECT_EQ(GameAudio::saying(), "") << "handed over while German is shown";
    GameSettings::get().setLanguage("en");
    GameAudio::say({"hello"});
    EXPECT_EQ(GameAudio::saying(), "hello");
    GameSettings::get().setLanguage("es");
    GameAudio::say({"hello"});
    // No frame has run since "hello" began, so it did not simply reach its end: the change to
    // Spanish is what leaves nothing being said.
    EXPECT_EQ(GameAudio::saying(), "");
    // The speech player is local to this test, so GameAudio is given a setup without it before it
    // is destroyed.
    GameAudio::use(&mixer, nullptr);
}

TEST_F(Settings, AStoredLanguageOutOfRangeFollowsTheSystem) {
    // Spanish, at 4, is the last language, so 5 is the first number past the end and -1 the first
    // before the start.
    for (const int stored : {-1, 5, 99}) {
        store->setInt(GameSettings::kLanguageKey, stored);
        GameSettings::useLanguages({SW_LOCALE_DIR, "de", ""});
        GameSettings::useStore(*store);
        EXPECT_EQ(GameSettings::get().language(), "de") << stored;
    }
}

TEST_F(Settings, TheProgressKeysStayAsTheyAre) {
    auto progress = [&] {
        std::vector<std::int32_t> values;
        // The -99 stands for a key that is not there, so a progress key written for the first time
        // counts as a change too.
        for (const char* key : kProgressKeys) values.push_back(PrefsStore(dataDir).getInt(key, -99));
        return values;
    };
    const std::vector<std::int32_t> before = progress();
    slide(along(music, 0.3f), {along(music, 0.1f)});
    tap("/MenuCanvas/panelSettings/Controls/btnHands");
    tap("/MenuCanvas/panelSettings/Controls/btnSmall");
    EXPECT_EQ(progress(), before);
    // A shared name would let a setting overwrite progress. STRNE compares the characters, not the
    // pointers.
    for (const char* key : kProgressKeys)
        for (const char* own : {GameSettings::kMusicVolumeKey, GameSettings::kEffectsVolumeKey, GameSettings::kLeftHandedKey,
                                GameSettings::kControlSizeKey, GameSettings::kGrownUpGateKey})
            EXPECT_STRNE(key, own);
}

TEST_F(Settings, TurningTheGateOffTakesAGrownUpTurningItOnDoesNot) {
    const std::string gateLabel = "/MenuCanvas/panelSettings/btnGate/Label";
    tap("/MenuCanvas/panelSettings/btnGate");
    GrownUpGate* gate = GrownUpGate::shown(world());
    ASSERT_NE(gate, nullptr);
    EXPECT_TRUE(GameSettings::get().grownUpGate()) << "still on while the gate asks";
    tap("/GrownUpGate/Card/btnClose");
    EXPECT_TRUE(GameSettings::get().grownUpGate());

    tap("/MenuCanvas/panelSettings/btnGate");
    // The answer is read once, before the first tap, and typed digit by digit: 12 taps btnDigit1
    // and then btnDigit2.
    for (char c : std::to_string(GrownUpGate::shown(world())->answer())) tap(std::string("/GrownUpGate/Card/btnDigit") + c);
    EXPECT_FALSE(GameSettings::get().grownUpGate());
    EXPECT_EQ(label(gateLabel), "Grown-up gate: off");

    tap("/MenuCanvas/panelSettings/btnGate");
    // A null gate means that nothing was asked: this tap has already turned the setting on.
    EXPECT_EQ(GrownUpGate::shown(world()), nullptr);
    EXPECT_TRUE(GameSettings::get().grownUpGate());
    EXPECT_EQ(label(gateLabel), "Grown-up gate: on");
}

TEST(SettingsStore, ValuesOutOfRangeAreBroughtIntoIt) {
    // The process number keeps test programs running side by side out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("sw-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    ClassState::resetAll();
    {
        // This store is flushed and gone before the next one opens, so the values below are read
        // back from disk.
        PrefsStore store(dir);
        store.setInt(GameSettings::kMusicVolumeKey, 250);
        store.setInt(GameSettings::kEffectsVolumeKey, -4);
        store.setInt(GameSettings::kControlSizeKey, 9000);
        // Any number but 0 would read as on; 7 checks that the setting is not compared with 1.
        store.setInt(GameSettings::kGrownUpGateKey, 7);
        store.flush();
    }
    PrefsStore store(dir);
    GameSettings::useStore(store);
    EXPECT_EQ(GameSettings::get().musicVolume(), 100);
    EXPECT_EQ(GameSettings::get().effectsVolume(), 0);
    EXPECT_EQ(GameSettings::get().controlSize(), 200) << "the largest control size, in percent";
    EXPECT_TRUE(GameSettings::get().grownUpGate());
    // GameSettings was given a reference to the local store, so its state is dropped while that
    // store still exists.
    ClassState::resetAll();
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace sw::test

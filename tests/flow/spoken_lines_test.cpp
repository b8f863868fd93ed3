// The spoken lines in the real scenes: each text a child needs is said as it shows, is the line
// the lines file gives for it, and is said again by its speaker button.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>

#include "flow/game_audio.h"
#include "flow/number_words.h"
#include "flow/grown_up_gate.h"
#include "flow/mission_ui.h"
#include "flow/spoken_line.h"
#include "flow_fixture.h"
#include "platform/anim/animation_assets.h"
#include "platform/audio/sound_ref.h"
#include "platform/audio/speech_player.h"
#include "platform/core/object.h"
#include "platform/core/translation.h"
#include "platform/reflect/scene_files.h"
#include "platform/reflect/template_library.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace sw::test {
namespace {

// Checks the spoken lines from three sides: what the speech player is saying at a given moment,
// the text shown in the real scenes, and the lines file with its rendered clips. lineTexts() reads
// a lines file into a map from ID to text, and most tests compare against it. The fixture plugs
// the speech player and a clock for the mixer into the engine, so clips run on with the frames,
// and takes both out again before they are destroyed. The test of the other languages needs no
// engine and reads files only.
const std::filesystem::path kAssets = SW_ASSETS_DIR;
const std::filesystem::path kVoices = std::filesystem::path(SW_RENDERED_AUDIO_DIR) / "voices";

// ID -> text, from the lines file a language's voices are rendered from.
std::map<std::string, std::string> lineTexts(const std::string& language = "en") {
    std::map<std::string, std::string> texts;
    // A file that can't be opened gives no rows and so an empty map; the tests notice by the
    // missing IDs.
    std::ifstream in(kAssets / "voices" / (language + ".lines"));
    // Captures the ID, passes over one word and captures the quoted text, with a comment allowed
    // after it: line a b "Hi" # x gives "Hi" for a. Rows of another form are skipped.
    const std::regex line(R"re(^line (\S+) \S+ "(.*)"\s*(#.*)?$)re");
    std::smatch m;
    for (std::string row; std::getline(in, row);)
        if (std::regex_match(row, m, line)) texts[m[1]] = m[2];
    return texts;
}

// A text as it reads, whatever its line breaks.
std::string spokenForm(std::string text) {
    // One character for one: a line break becomes a space, and spaces already there stay, so a
    // space next to a break would read as two.
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

// Moves the mixer on by each frame's real time, whatever the game's time scale. Without it a clip
// would not reach its end however many frames were run.
struct MixerClock : Subsystem {
    explicit MixerClock(audio::Mixer& m) : mixer(m) {}
    void advancePlayback(Engine&, float, float unscaledDt) override { mixer.advance(unscaledDt); }
    audio::Mixer& mixer;
};

class SpokenLines : public FlowTest {
protected:
    SpokenLines() {
        AnimationAssets::get().setRoot(kAssets);
        setKnownLineNames(speech.names());
        registerSceneFiles(engine.scenes(), templates, kAssets);
        engine.addSubsystem(clock);
        engine.addSubsystem(speech);
        GameAudio::use(&mixer, nullptr, nullptr, &speech);
    }
    ~SpokenLines() override {
        // The world goes first, while the speech player still exists for any line that is stopped
        // as its object is destroyed. GameAudio and the engine must then let go of the player and
        // the clock, because both are members and are destroyed before the base class's engine.
        engine.world().clear();
        GameAudio::use(&mixer, nullptr);
        engine.removeSubsystem(speech);
        engine.removeSubsystem(clock);
        setKnownLineNames({});
    }
    void click(const std::string& path) {
        Object* o = world().findPath(path);
        ASSERT_NE(o, nullptr) << path;
        // Calls the button directly, with no pointer event, so nothing lying over it can get in
        // the way.
        o->getComponent<Button>()->click();
    }

    TemplateLibrary templates{kAssets / "templates"};
    MixerClock clock{mixer};
    audio::SpeechPlayer speech{mixer, kVoices};
    const std::map<std::string, std::string> texts = lineTexts();
};

// The briefing's way: a panel whose text says the line of the stored level as it shows.
TEST_F(SpokenLines, ABriefingSaysTheLevelsLineWhileItShowsAndAgainFromItsSpeaker) {
    engine.scenes().add("Briefing", [](std::string&) {
        auto scene = std::make_unique<Scene>("Briefing");
        Object& panel = scene->createRoot("Panel");
        panel.setActive(false);
        auto& spoken = panel.addChild("Text").addComponent<SpokenLine>();
        // Level 1 takes the first entry. With three entries, levels 0 and 4 have no line and must
        // stay silent.
        spoken.levelLines = {{"briefing-level-1"}, {"briefing-level-2"}, {"briefing-level-3"}};
        return scene;
    });
    struct Case {
        int level;
        std::string said;
    } cases[] = {{1, "briefing-level-1"}, {3, "briefing-level-3"}, {4, ""}, {0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Stored before the scene loads, as the text picks its line by the stored level.
        prefs().setLevel(c.level);
        ASSERT_TRUE(engine.loadSceneNow("Briefing"));
        Object& panel = *world().find("Panel");
        runFrames(1);
        EXPECT_EQ(speech.saying(), "") << "nothing is said while the text is hidden";
        panel.setActive(true);
        // No frame has run since the panel came up, so the line has to start with the activation
        // itself.
        EXPECT_EQ(speech.saying(), c.said);
    }
    prefs().setLevel(2);
    ASSERT_TRUE(engine.loadSceneNow("Briefing"));
    Object& panel = *world().find("Panel");
    panel.setActive(true);
    runFrames(30);
    EXPECT_EQ(speech.saying(), "briefing-level-2");
    panel.setActive(false);
    EXPECT_EQ(speech.saying(), "") << "put away, it stops";
    panel.setActive(true);
    runFrames(60 * 12); // to its end
    // Silence is made sure of first; otherwise the check after say() could be hearing the line
    // from before.
    ASSERT_EQ(speech.saying(), "");
    world().findFirst<SpokenLine>()->say(); // the speaker button's call
    EXPECT_EQ(speech.saying(), "briefing-level-2");
}

// Each other language says the same lines, each as the game shows its text there: the catalogue's
// translation, the gate's numbers in that language's words and its question's own pieces.
TEST(SpokenLanguages, EachLanguageSaysItsOwnTextsOfTheSameLines) {
    const std::map<std::string, std::string> english = lineTexts();
    for (const std::string language : {"de", "fr", "es"}) {
        SCOPED_TRACE(language);
        Catalogue catalogue;
        std::string error;
        ASSERT_TRUE(catalogue.read(std::filesystem::path(SW_LOCALE_DIR) / language / "LC_MESSAGES" / "sitework.mo", error))
            << error;
        const std::string question(catalogue.find("What is FIRST plus SECOND?"));
        // A piece of the question as it is said: without the spaces and question marks round it.
        const auto piece = [](std::string text) {
            // Goes round until a pass removes nothing, since marks can stand in any order. The
            // last two take more than one byte in UTF-8, so whole strings are compared, not single
            // characters.
            for (bool trimmed = true; trimmed;) {
                trimmed = false;
                for (const std::string mark : {" ", "?", "\u00bf", "\u00a0"}) {
                    if (text.starts_with(mark)) text.erase(0, mark.size()), trimmed = true;
                    if (text.ends_with(mark)) text.erase(text.size() - mark.size()), trimmed = true;
                }
            }
            return text;
        };
        // Cuts the question at its two placeholders. In English FIRST is at 8 and SECOND at 19, so
        // the pieces are "What is " and, from 13 for 6 characters, " plus ". This needs FIRST to
        // come before SECOND in each translation.
        const std::size_t first = question.find("FIRST"), second = question.find("SECOND");
        const std::map<std::string, std::string> texts = lineTexts(language);
        // Equal sizes, together with the lookup of each English ID below, mean that there are no
        // extra lines either.
        ASSERT_EQ(texts.size(), english.size()) << "the same lines as in English";
        for (const auto& [id, englishText] : english) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(texts.count(id));
            std::string wanted;
            // The number follows the 7 characters of "number-": "number-12" asks for 12 in words.
            if (id.starts_with("number-")) wanted = numberInWords(std::stoi(id.substr(7)), language);
            else if (id == "gate-what-is") wanted = piece(question.substr(0, first));
            else if (id == "gate-plus") wanted = piece(question.substr(first + 5, second - first - 5));
            else wanted = catalogue.find(englishText);
            EXPECT_EQ(texts.at(id), wanted);
            EXPECT_TRUE(std::filesystem::is_regular_file(kVoices / language / (id + ".ogg")));
        }
    }
}

TEST_F(SpokenLines, EachLevelsBriefingIsItsLine) {
    ASSERT_TRUE(engine.loadSceneNow("GamePlay"));
    const MissionUI& briefing = *world().findFirst<MissionUI>();
    const SpokenLine& spoken = *briefing.txtMission->object().getComponent<SpokenLine>();
    // Has to stop the test on failure, since the loop below reads ten entries by index.
    ASSERT_EQ(spoken.levelLines.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(spoken.levelLines[i].name, "briefing-level-" + std::to_string(i + 1));
        ASSERT_TRUE(texts.count(spoken.levelLines[i].name));
        EXPECT_EQ(texts.at(spoken.levelLines[i].name), briefing.missions[i]);
        EXPECT_TRUE(std::filesystem::is_regular_file(kVoices / "en" / (spoken.levelLines[i].name + ".ogg")));
    }
}

TEST_F(SpokenLines, EverySpokenTextIsTheLineItSays) {
    int checked = 0;
    for (const char* scene : {"MainMenu", "GamePlay"}) {
        ASSERT_TRUE(engine.loadSceneNow(scene));
        for (SpokenLine* spoken : world().findAll<SpokenLine>()) {
            if (!spoken->levelLines.empty()) continue; // the briefing: above
            const std::string& line = spoken->line.name;
            SCOPED_TRACE(line);
            const Text* text = spoken->object().getComponent<Text>();
            ASSERT_NE(text, nullptr) << "a spoken line sits on its text";
            ASSERT_TRUE(texts.count(line));
            EXPECT_EQ(spokenForm(text->text), texts.at(line));
            ++checked;
        }
    }
    // Scenes without a single spoken text would pass the loops above unnoticed.
    EXPECT_GT(checked, 0);
}

TEST_F(SpokenLines, TheGateSaysItsSumAsItAsksIt) {
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    runFrames(1);
    // The callback does nothing, since this test gives no right answer.
    GrownUpGate& gate = GrownUpGate::ask(world(), [] {});
    for (int sum = 0; sum < 20; ++sum) {
        std::string heard;
        // The question comes as several lines. Their texts, joined by spaces and closed with a
        // question mark, must read exactly as the sum on the card.
        for (const std::string& line : gate.spokenQuestion()) {
            ASSERT_TRUE(texts.count(line)) << line;
            heard += (heard.empty() ? "" : " ") + texts.at(line);
        }
        EXPECT_EQ(heard + "?", gate.question());
        // Still the first piece, because no frame runs between the sums. It also shows that a new
        // sum starts the question from its beginning.
        EXPECT_EQ(speech.saying(), "gate-what-is");
        gate.tapDigit(0); // wrong, and the next sum is asked
        gate.tapDigit(0);
    }
    click("/GrownUpGate/Card/btnClose");
    EXPECT_EQ(speech.saying(), "") << "closed, the gate stops asking";
}

} // namespace
} // namespace sw::test

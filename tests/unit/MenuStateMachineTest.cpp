/*
 * Drives the menus as a player would, by queueing clicks, keys and pointer moves and letting
 * Gameworld's event loop drain them, then checks the state, timer, sounds and settings that
 * result. The fixture's At() puts the game on a screen and Pass() runs one batch of input,
 * returning the sounds it caused. The sound and song logs keep growing across passes, so tests
 * measure from the length a log had beforehand. The last two tests run the whole application loop
 * and steer it from a frame hook.
 */
#include "frontend/MenuLayout.h"
#include "game/Gameworld.h"
#include "support/Services.h"
#include "support/SettingsFixture.h"

#include <memory>
#include <vector>

namespace {

// One queued input event.
struct Input {
    enum Kind { kClick, kKey, kMotion } kind;
    int a, b; // x and y, or key and modifiers
};
Input Click(int x, int y) { return {Input::kClick, x, y}; }
Input Key(int sym, int mod = KMOD_NONE) { return {Input::kKey, sym, mod}; }
Input Move(int x, int y) { return {Input::kMotion, x, y}; }

// Where the labels sit on screen.
Input ClickTitle(int entry) { return Click(632, 237 + 44 * entry); }
const Input kClickBack = Click(696, 543);

// Marks a row whose timer is not compared. It is no valid expected time, so the exact comparison
// below is enough.
const double kAny = -1.0;

// Holds the Gameworld by pointer so that one test can run many cases, each on a newly built game.
class MenuEvents : public WithServices {
protected:
    MenuEvents() : game(std::make_unique<Gameworld>()) {}

    // The new Gameworld is built before the old one is destroyed, so for a moment both exist.
    // Pointers taken into the old game dangle afterwards.
    void Fresh() { game = std::make_unique<Gameworld>(); }

    // Queues the events and drains them in one call of the event loop, as
    // one pass of the application loop does. Returns the sounds played.
    std::vector<int> Pass(const std::vector<Input>& inputs)
    {
        headless::FinishSounds();
        // The log length serves as an index into the list of ids below, so the two must have one
        // entry per sound, in the same order. With 4 sounds logged before and 2 played now, the
        // entries from index 4 on are returned.
        size_t before = headless::PlayedSounds().size();
        for (const Input& in : inputs) {
            if (in.kind == Input::kClick)
                headless::PushClick(in.a, in.b);
            else if (in.kind == Input::kKey)
                headless::PushKey(static_cast<SDLKey>(in.a), in.b);
            else
                headless::PushMouseMotion(in.a, in.b);
        }
        // The whole batch is queued before this single call. Rules about the first click of a pass
        // depend on that, so splitting a batch over two Pass() calls tests something different.
        game->ApplicationEventLoop();
        std::vector<int> ids = headless::PlayedSoundIds();
        return std::vector<int>(ids.begin() + before, ids.end());
    }

    // Sets the state directly and skips what a real transition would do, such as starting music.
    // Anything else a screen depends on has to be set by the test.
    void At(int state, double t)
    {
        game->gameState = state;
        game->titleAnimationTimer = t;
    }

    // Declared before the game because members are built in this order and destroyed in reverse:
    // the scratch settings exist before the first Gameworld and outlive the last.
    ScratchConfig config; // Back and name entry save the settings
    std::unique_ptr<Gameworld> game;
};

// Each row puts the game on a screen at a given timer value, sends one pass of input and names the
// resulting state, timer and exact sequence of sounds.
TEST_F(MenuEvents, Transitions)
{
    // A timer of 2.5 means the entrance is over. The first splash at 1.0 answers a click by
    // jumping to 2.5, and moves on only when clicked from there. Leaving the warning sets 2.5 too,
    // which is why two clicks in one pass get from the warning to the second splash. Back likewise
    // acts per click: from the controls, two of them lead through the options to the title.
    const struct {
        const char* what;
        int state;
        double t;
        std::vector<Input> input;
        int expectState;
        double expectT;
        std::vector<int> sounds;
    } cases[] = {
        {"warning click", kStateWarning, 1.0, {Click(10, 10)}, kStateSplash1, 2.5, {}},
        {"early splash click only brings the picture in", kStateSplash1, 1.0, {Click(10, 10)}, kStateSplash1, 2.5, {}},
        {"late splash click", kStateSplash1, 2.5, {Click(10, 10)}, kStateSplash2, 2.5, {}},
        {"second splash", kStateSplash2, 0.2, {Click(10, 10)}, kStateSplash3, 2.5, {}},
        {"third splash goes to the title, not through it", kStateSplash3, 0.2, {ClickTitle(kTitleQuit)},
         kStateTitleMenu, 2.5, {kSnd357Mag}},
        {"two clicks in one pass: two steps", kStateWarning, 0.0, {Click(1, 1), Click(1, 1)}, kStateSplash2, 2.5, {}},
        {"title click during the entrance only ends it", kStateTitleMenu, 1.0, {ClickTitle(kTitleNewGame)},
         kStateTitleMenu, 2.5, {kSnd357Mag}},
        {"NEW GAME", kStateTitleMenu, 3.0, {ClickTitle(kTitleNewGame)}, kStateNewGame, 3.0, {}},
        {"SURVIVAL", kStateTitleMenu, 3.0, {ClickTitle(kTitleSurvival)}, kStateSurvival, 3.0, {}},
        {"PRACTICE", kStateTitleMenu, 3.0, {ClickTitle(kTitlePractice)}, kStatePractice, 3.0, {}},
        {"STORY", kStateTitleMenu, 3.0, {ClickTitle(kTitleStory)}, kStateStory, 0.0, {}},
        {"HISCORES", kStateTitleMenu, 5.0, {ClickTitle(kTitleHiscores)}, kStateHiscores, 0.0, {kSnd357Mag}},
        {"OPTIONS", kStateTitleMenu, 5.0, {ClickTitle(kTitleOptions)}, kStateOptions, 0.0, {kSnd357Mag}},
        {"CREDITS", kStateTitleMenu, 5.0, {ClickTitle(kTitleCredits)}, kStateCredits, 0.0, {kSndWhoosh}},
        {"QUIT", kStateTitleMenu, 5.0, {ClickTitle(kTitleQuit)}, kStateQuit, kAny, {}},
        {"between labels", kStateTitleMenu, 5.0, {Click(632, 257)}, kStateTitleMenu, 5.0, {}},
        {"only the first click of a pass presses a title entry", kStateTitleMenu, 5.0,
         {Click(300, 300), ClickTitle(kTitleOptions)}, kStateTitleMenu, 5.0, {}},
        {"Back from the high scores", kStateHiscores, 1.0, {kClickBack}, kStateTitleMenu, 2.5, {kSnd357Mag}},
        {"Back from the options", kStateOptions, 1.0, {kClickBack}, kStateTitleMenu, 2.5, {kSnd357Mag}},
        {"Back from the credits", kStateCredits, 1.0, {kClickBack}, kStateTitleMenu, 2.5, {kSnd357Mag}},
        {"Back from the controls", kStateControls, 1.0, {kClickBack}, kStateOptions, 0.0, {kSnd357Mag}},
        {"Back from character and stage", kStateCharacterStage, 1.0, {kClickBack}, kStateOptions, 0.0, {kSnd357Mag}},
        {"Back acts on every click of a pass", kStateControls, 1.0, {kClickBack, kClickBack}, kStateTitleMenu, 2.5,
         {kSnd357Mag, kSnd357Mag}},
        {"no Back on the story", kStateStory, 1.0, {kClickBack}, kStateStory, 1.0, {}},
        {"Customize Controls...", kStateOptions, 1.0, {Click(220, 410)}, kStateControls, 0.0,
         {kSndBeep, kSndBeep, kSnd357Mag}},
        {"Character/Stage Select...", kStateOptions, 1.0, {Click(270, 450)}, kStateCharacterStage, 0.0,
         {kSndBeep, kSndBeep, kSnd357Mag}},
        {"a key square waits for a key", kStateControls, 1.0, {Click(180, 264)}, kStateAwaitKey, 1.0,
         {kSndBeep, kSndBeep}},
        {"fire squares are off while the mouse aims", kStateControls, 1.0, {Click(580, 264)}, kStateControls, 1.0, {}},
        {"the scheme replays the fade-in", kStateControls, 1.0, {Click(195, 155)}, kStateControls, 0.0, {kSnd357Mag}},
        {"unlock announcement click", kStateUnlocked, 1.0, {Click(5, 5)}, kStateHiscores, 1.0, {}},
        {"Escape on a splash", kStateSplash2, 3.0, {Key(SDLK_ESCAPE)}, kStateTitleMenu, 0.0, {}},
        {"Escape on the options", kStateOptions, 3.0, {Key(SDLK_ESCAPE)}, kStateTitleMenu, 0.0, {}},
        {"Escape on the title", kStateTitleMenu, 5.0, {Key(SDLK_ESCAPE)}, kStateTitleMenu, 0.0, {}},
        {"no Escape in name entry", kStateNameEntry, 3.0, {Key(SDLK_ESCAPE)}, kStateNameEntry, 3.0, {}},
        {"left Command 1", kStateCredits, 3.0, {Key(SDLK_1, KMOD_LMETA)}, kStateUnlocked, 0.0, {kSndWhoosh}},
        {"left Command 1 with Num Lock on", kStateOptions, 3.0, {Key(SDLK_1, KMOD_LMETA | KMOD_NUM)}, kStateUnlocked,
         0.0, {kSndWhoosh}},
        {"the right Command key does not count", kStateOptions, 3.0, {Key(SDLK_1, KMOD_RMETA)}, kStateOptions, 3.0,
         {}},
        {"1 alone", kStateOptions, 3.0, {Key(SDLK_1)}, kStateOptions, 3.0, {}},
        {"no Command keys in name entry", kStateNameEntry, 3.0, {Key(SDLK_1, KMOD_LMETA)}, kStateNameEntry, 3.0,
         {kSndLayMine}},
        {"no Command keys while a key is awaited", kStateAwaitKey, 3.0, {Key(SDLK_q, KMOD_LMETA)}, kStateControls,
         3.0, {kSndBeep}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // 0.3 is a marker: it differs from the 0.0 that Escape sets, so both a reset and an
        // untouched value can be told apart.
        game->arenaFadeIn = 0.3;
        // While a key is awaited, the next key is bound to this control, so it must name a real
        // one. -1 means that no control is being changed.
        game->controlToChange = c.state == kStateAwaitKey ? kControlPause : -1;
        // Keys in name entry go into a high score row, so one has to be open first.
        if (c.state == kStateNameEntry)
            game->highScores->InsertHighScoreWithBuffer(10);
        At(c.state, c.t);
        EXPECT_EQ(Pass(c.input), c.sounds);
        EXPECT_EQ(game->gameState, c.expectState);
        if (c.expectT != kAny) {
            EXPECT_DOUBLE_EQ(game->titleAnimationTimer, c.expectT);
        }
        // This holds for the title's QUIT as well: its click changes the state to kStateQuit, and
        // the application is still running when the pass ends.
        EXPECT_TRUE(game->applicationRunning);
        // Escape fades the backdrop out for the title's entrance.
        bool escaped = c.input[0].kind == Input::kKey && c.input[0].a == SDLK_ESCAPE &&
                       c.expectState == kStateTitleMenu;
        // Testing the expected state as well leaves out Escape in name entry, which stays on its
        // screen and keeps 0.3.
        EXPECT_DOUBLE_EQ(game->arenaFadeIn, escaped ? 0.0 : 0.3);
    }
}

TEST_F(MenuEvents, MusicFollowsTheScreens)
{
    // The timer matters on the title: a click at 1.0 ends the entrance and starts the song, while
    // one at 3.0 presses an entry. Going to the options and back neither restarts nor stops the
    // music.
    struct Case {
        int state;
        double t;
        Input input;
        bool songStarts;
        bool stops;
    } cases[] = {
        {kStateSplash3, 1.0, Click(1, 1), true, false},
        {kStateTitleMenu, 1.0, Click(1, 1), true, false},
        {kStateTitleMenu, 3.0, ClickTitle(kTitleNewGame), false, true},
        {kStateTitleMenu, 3.0, ClickTitle(kTitleStory), false, true},
        {kStateTitleMenu, 3.0, ClickTitle(kTitleOptions), false, false},
        {kStateOptions, 3.0, kClickBack, false, false},
        {kStateUnlocked, 3.0, Click(1, 1), true, false},
        {kStateHiscores, 3.0, Key(SDLK_ESCAPE), false, true},
        {kStateTitleMenu, 3.0, Key(SDLK_1, KMOD_LMETA), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.t);
        Fresh();
        // A song must be playing for a stop to show. The count is taken after this call, so only
        // songs started by the input are added to it.
        game->sounds->PlayMusic(kSongTitle);
        size_t songs = headless::PlayedSongs().size();
        At(c.state, c.t);
        Pass({c.input});
        EXPECT_EQ(headless::PlayedSongs().size(), songs + (c.songStarts ? 1 : 0));
        EXPECT_EQ(headless::MusicPaused(), c.stops);
    }
}

TEST_F(MenuEvents, NothingInParticularLeadsBackToTheTitle)
{
    At(kStateHiscores, 4.0);
    // Planted so that a stale value would show: the shortcut has to replace it with the title, or
    // the click below would lead to name entry.
    game->nextState = kStateNameEntry;
    Pass({Key(SDLK_1, KMOD_LMETA)});
    EXPECT_EQ(game->gameState, kStateUnlocked);
    EXPECT_EQ(game->unlockNumber, kUnlockNothing);
    EXPECT_EQ(game->nextState, kStateTitleMenu);
    Pass({Click(400, 300)});
    EXPECT_EQ(game->gameState, kStateTitleMenu);
}

TEST_F(MenuEvents, QuitRequests)
{
    // The left Command key is required and lock keys beside it do not matter. In name entry the
    // shortcut is off, so q does not end the application there.
    const struct {
        int state;
        Input input;
        bool quits;
    } cases[] = {
        {kStateOptions, Key(SDLK_q, KMOD_LMETA), true},
        {kStateWarning, Key(SDLK_q, KMOD_LMETA | KMOD_CAPS), true},
        {kStateOptions, Key(SDLK_q, KMOD_RMETA), false},
        {kStateOptions, Key(SDLK_q, KMOD_LCTRL), false},
        {kStateNameEntry, Key(SDLK_q, KMOD_LMETA), false},
    };
    for (const auto& c : cases) {
        Fresh();
        if (c.state == kStateNameEntry)
            game->highScores->InsertHighScoreWithBuffer(10);
        At(c.state, 1.0);
        Pass({c.input});
        EXPECT_EQ(game->applicationRunning, !c.quits) << c.state;
    }
    // The window's close request works everywhere.
    for (int state : {kStateNameEntry, kStateAwaitKey, kStateTitleMenu}) {
        Fresh();
        At(state, 1.0);
        // Queued directly, as Input has no kind for a close request. Unlike Command Q it is also
        // obeyed in name entry and while a key is awaited.
        headless::PushQuit();
        game->ApplicationEventLoop();
        EXPECT_FALSE(game->applicationRunning) << state;
        EXPECT_TRUE(game->gameOver);
    }
}

TEST_F(MenuEvents, LeftCommandFSwitchesFullScreen)
{
    At(kStateOptions, 1.0);
    Pass({Key(SDLK_f, KMOD_LMETA)});
    EXPECT_EQ(game->runningFullScreen, 1);
    // F without Command must change nothing, which is why the total below is two switches for
    // three key presses.
    Pass({Key(SDLK_f)});
    EXPECT_EQ(game->runningFullScreen, 1);
    Pass({Key(SDLK_f, KMOD_LMETA)});
    EXPECT_EQ(game->runningFullScreen, 0);
    EXPECT_EQ(headless::FullscreenSwitches(), 2);
}

TEST_F(MenuEvents, RolloverBeeps)
{
    // Before the entrance the labels are not shown: tracked, but silent.
    At(kStateTitleMenu, 1.0);
    EXPECT_EQ(Pass({Move(632, 237), Move(632, 281)}), std::vector<int>{});
    // 281 is 237 + 44, the middle of the second label, so the pointer was followed even though
    // nothing sounded.
    EXPECT_EQ(game->titleButtonRollover, kTitleSurvival);

    game->titleAnimationTimer = 2.5;
    // One beep for four moves: the first stays on SURVIVAL, already tracked from the silent pass,
    // the second falls in the gap and clears the rollover, the third enters PRACTICE and beeps,
    // and the fourth stays on it.
    EXPECT_EQ(Pass({Move(640, 281), Move(632, 257), Move(632, 325), Move(640, 325)}),
              std::vector<int>{kSndBeep});
    EXPECT_EQ(game->titleButtonRollover, kTitlePractice);

    // Back and the screen's own buttons beep on their own.
    At(kStateOptions, 0.0);
    EXPECT_EQ(Pass({Move(696, 543), Move(108, 140), Move(110, 140), Move(500, 580)}),
              (std::vector<int>{kSndBeep, kSndBeep}));
    // The last move hits nothing, so both rollovers are cleared. The move from 108 to 110 stayed
    // on one button and added no beep.
    EXPECT_EQ(game->titleButtonRollover, -1);
    EXPECT_EQ(game->otherButtonRollover, -1);

    // Under Keyboard + Mouse the hidden fire squares are silent, and so is
    // everything after them in that pass.
    At(kStateControls, 0.0);
    EXPECT_EQ(Pass({Move(580, 264), Move(195, 135)}), std::vector<int>{});
    // Silence does not stop the tracking: the pointer ended on the scheme button, and that is what
    // is recorded.
    EXPECT_EQ(game->otherButtonRollover, kCtrlSchemeKeyboardMouse);
    EXPECT_EQ(Pass({Move(180, 264)}), std::vector<int>{kSndBeep});
    // With this scheme the fire squares are in use, so the move that was silent above now beeps.
    game->controlScheme = kSchemeKeyboardOnly;
    EXPECT_EQ(Pass({Move(580, 264)}), std::vector<int>{kSndBeep});

    // Credits and the story track nothing of their own.
    At(kStateCredits, 1.0);
    // A planted value: the credits must leave it alone although the move crosses a spot that holds
    // a button on the options screen.
    game->otherButtonRollover = 3;
    EXPECT_EQ(Pass({Move(108, 140)}), std::vector<int>{});
    EXPECT_EQ(game->otherButtonRollover, 3);
    At(kStateStory, 1.0);
    // This is where Back lies on other screens. The story has none, so the title rollover stays at
    // -1.
    Pass({Move(696, 543)});
    EXPECT_EQ(game->titleButtonRollover, -1);
}

TEST_F(MenuEvents, OptionsChangeSettingsAtOnce)
{
    const int options = kStateOptions;
    At(options, 1.0);
    // Volume steps: the sound service hears step x 11 at once.
    EXPECT_EQ(Pass({Click(410 + 20 * 3, 255)}), (std::vector<int>{kSndBeep, kSndBeep, kSndLaser}));
    // The setting holds the step and the service the scaled level, so both are checked: step 3
    // gives 33 here, and step 11 gives 121 once it is unlocked.
    EXPECT_EQ(game->soundVolume, 3);
    EXPECT_EQ(headless::SoundVolume(kSndBeep), 33);
    Pass({Click(630, 315)});
    EXPECT_EQ(game->musicVolume, 10);
    EXPECT_EQ(headless::MusicVolume(), 110);

    // Locked choices beep and change nothing.
    const struct {
        Input click;
        int unlock;
    } locked[] = {
        {Click(685, 255), kUnlockVolumeEleven},
        {Click(685, 315), kUnlockVolumeEleven},
        {Click(528, 140), kUnlockInsane},
        {Click(668, 140), kUnlockExcessive},
    };
    // Values set earlier in this test, 3 and 10, must survive each locked click, as must the
    // Normal difficulty.
    for (const auto& l : locked) {
        EXPECT_EQ(Pass({l.click}), (std::vector<int>{kSndBeep, kSndBeep}));
        EXPECT_EQ(game->soundVolume, 3);
        EXPECT_EQ(game->musicVolume, 10);
        EXPECT_EQ(game->gameDifficultyLevel, kDifficultyNormal);
    }
    // From here on the same clicks that were refused above have to take effect.
    game->Unlocker.InitUnlock(kUnlockVolumeEleven);
    game->Unlocker.InitUnlock(kUnlockExcessive);
    Pass({Click(685, 255)});
    EXPECT_EQ(game->soundVolume, 11);
    EXPECT_EQ(headless::SoundVolume(kSndBeep), 121);
    Pass({Click(685, 315)});
    EXPECT_EQ(headless::MusicVolume(), 121);

    // Difficulty picks the lists the next game enters, not the ones shown.
    EXPECT_EQ(Pass({Click(668, 140)}), (std::vector<int>{kSndBeep, kSndBeep, kSndZombieAttack}));
    EXPECT_EQ(game->gameDifficultyLevel, kDifficultyExcessive);
    EXPECT_EQ(game->highScores, &game->highScoreLists[4]);
    EXPECT_EQ(game->survivalHighScores, &game->survivalHighScoreLists[4]);
    // The shown list is still that of Normal, index 1. It changes when the high score screen is
    // opened or a tab is clicked, not when the difficulty is picked.
    EXPECT_EQ(game->displayHighScores, &game->highScoreLists[1]);
    Pass({Click(388, 140)});
    EXPECT_EQ(game->gameDifficultyLevel, kDifficultyHard);
    EXPECT_EQ(game->highScores, &game->highScoreLists[2]);

    // Switches.
    Pass({Click(248, 200)});
    EXPECT_EQ(game->runningFullScreen, 1);
    // Choosing the mode already in use must not switch again, so the count stays at one after two
    // clicks.
    Pass({Click(248, 200)});
    EXPECT_EQ(headless::FullscreenSwitches(), 1); // already full screen
    Pass({Click(108, 200)});
    EXPECT_EQ(game->runningFullScreen, 0);
    Pass({Click(250, 375)});
    EXPECT_EQ(game->largeCrossHair, 1);
    Pass({Click(110, 375)});
    EXPECT_EQ(game->largeCrossHair, 0);

    Pass({Click(108, 260)});
    // The setting and the sound service each keep a switch of their own, and a click has to change
    // both.
    EXPECT_EQ(game->soundOn, 0);
    EXPECT_EQ(game->sounds->GetToggleSound(), 0);
    EXPECT_EQ(Pass({Click(248, 260)}), std::vector<int>{}); // the beeps came while off
    EXPECT_EQ(game->soundOn, 1);
    EXPECT_EQ(game->sounds->GetToggleSound(), 1);

    Pass({Click(108, 320)});
    EXPECT_EQ(game->musicOn, 0);
    EXPECT_EQ(game->sounds->GetToggleMusic(), 0);
    EXPECT_TRUE(headless::MusicPaused());
    // Counted while the music is off: switching it on again must start the title song anew, which
    // adds exactly one entry.
    size_t songs = headless::PlayedSongs().size();
    Pass({Click(248, 320)});
    EXPECT_EQ(game->musicOn, 1);
    EXPECT_EQ(headless::PlayedSongs().size(), songs + 1);
    EXPECT_EQ(headless::PlayedSongs().back(), kSongTitle);
    EXPECT_EQ(game->gameState, options);
}

TEST_F(MenuEvents, HighScoreScreenShowsTheDifficultysListAndClears)
{
    // Opening the screen picks the lists by the current difficulty, Excessive being index 4.
    game->gameDifficultyLevel = kDifficultyExcessive;
    At(kStateTitleMenu, 5.0);
    Pass({ClickTitle(kTitleHiscores)});
    EXPECT_EQ(game->displayHighScore, 4);
    EXPECT_EQ(game->displayHighScores, &game->highScoreLists[4]);
    EXPECT_EQ(game->displaySurvivalHighScores, &game->survivalHighScoreLists[4]);

    // A difficulty no list has (a damaged store) still shows a list.
    game->gameDifficultyLevel = 12;
    At(kStateTitleMenu, 5.0);
    Pass({ClickTitle(kTitleHiscores)});
    // Only the range is checked, not which list is chosen: an index outside 0 to 4 would point
    // past the five lists.
    EXPECT_GE(game->displayHighScore, 0);
    EXPECT_LT(game->displayHighScore, 5);

    // Each list gets a top score of its own, 102 and 202 for list 2, so clearing the wrong one
    // shows at once.
    for (int list = 0; list < 5; ++list) {
        game->highScoreLists[list].InsertHighScore("n", 100 + list);
        game->survivalHighScoreLists[list].InsertHighScore("s", 200 + list);
    }
    At(kStateHiscores, 2.0);
    Pass({Click(65 + 80 * 2, 545)});
    EXPECT_EQ(game->displayHighScore, 2);
    EXPECT_EQ(game->displayHighScores, &game->highScoreLists[2]);
    EXPECT_EQ(game->displaySurvivalHighScores, &game->survivalHighScoreLists[2]);
    // Choosing a tab starts the screen's animation over, from 2.0 back to 0.
    EXPECT_DOUBLE_EQ(game->titleAnimationTimer, 0.0);

    EXPECT_EQ(Pass({Click(190, 460)}), (std::vector<int>{kSndBeep, kSndBeep, kSndExplode}));
    // The first button clears the normal list on show. The survival list of the same difficulty
    // and the normal list beside it keep their scores.
    EXPECT_EQ(game->highScoreLists[2].GetScore(0), 0);
    EXPECT_EQ(game->survivalHighScoreLists[2].GetScore(0), 202);
    EXPECT_EQ(game->highScoreLists[3].GetScore(0), 103);
    Pass({Click(190, 480)});
    EXPECT_EQ(game->survivalHighScoreLists[2].GetScore(0), 0);
    EXPECT_EQ(game->survivalHighScoreLists[3].GetScore(0), 203);
    Pass({Click(190, 500)});
    // The third button reaches both kinds of list at each difficulty, whichever tab is selected.
    for (int list = 0; list < 5; ++list) {
        EXPECT_EQ(game->highScoreLists[list].GetScore(0), 0);
        EXPECT_STREQ(game->highScoreLists[list].GetName(0), "Nobody");
        EXPECT_EQ(game->survivalHighScoreLists[list].GetScore(0), 0);
    }
    EXPECT_EQ(game->gameState, kStateHiscores);
}

TEST_F(MenuEvents, CharactersAndStagesWaitForTheirUnlocks)
{
    At(kStateCharacterStage, 1.0);
    // The field pointers lead into the current Gameworld, so Fresh() must not be called in this
    // test. One game serves all rows, which is why the last can show the stage going from 5 back
    // to 0.
    const struct {
        Input click;
        int unlock; // -1: always open
        int* field;
        int value;
    } cases[] = {
        {Click(100, 155), -1, &game->playerSelect, kCharacterDarkShadesZel},
        {Click(100, 175), kUnlockResidentZel, &game->playerSelect, kCharacterResidentZel},
        {Click(100, 275), kUnlockSuperSaiyan, &game->playerSelect, kCharacterSuperSaiyan},
        {Click(500, 155), kUnlockVaskLab, &game->stageSelect, 1},
        {Click(500, 235), kUnlockSnowyShowdown, &game->stageSelect, 5},
        {Click(500, 135), -1, &game->stageSelect, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        int before = *c.field;
        EXPECT_EQ(Pass({c.click}), std::vector<int>{}); // no sound either way
        // The first click on a locked entry must leave the old choice in place. After the unlock,
        // the same click is repeated and has to select it.
        if (c.unlock >= 0) {
            EXPECT_EQ(*c.field, before);
            game->Unlocker.InitUnlock(c.unlock);
            Pass({c.click});
        }
        EXPECT_EQ(*c.field, c.value);
    }
}

TEST_F(MenuEvents, KeySquaresRebindToTheNextKey)
{
    At(kStateControls, 1.0);
    Pass({Click(180, 264)});
    // The click only records which control is being changed; the binding itself waits for the next
    // key.
    EXPECT_EQ(game->controlToChange, kControlMoveUp);
    // Clicks are not keys: the square keeps waiting.
    Pass({Click(248, 332)});
    EXPECT_EQ(game->gameState, kStateAwaitKey);
    EXPECT_EQ(Pass({Key(SDLK_x)}), std::vector<int>{kSndBeep});
    EXPECT_EQ(game->GameControls.GetNumericalKey(kControlMoveUp), SDLK_x);
    // Once the key is taken, no control is marked for change and the screen returns to the
    // controls.
    EXPECT_EQ(game->controlToChange, -1);
    EXPECT_EQ(game->gameState, kStateControls);

    // Escape while waiting is a binding like any other.
    Pass({Click(112 + 136 * 3, 452), Key(SDLK_ESCAPE)});
    EXPECT_EQ(game->GameControls.GetNumericalKey(kControlAbortGame), SDLK_ESCAPE);
    EXPECT_EQ(game->gameState, kStateControls);

    // The fire squares take keys under Keyboard only.
    game->controlScheme = kSchemeKeyboardOnly;
    // Under Keyboard + Mouse this square ignores clicks, so the scheme has to change first.
    Pass({Click(648, 332), Key(SDLK_RIGHT)});
    EXPECT_EQ(game->GameControls.GetNumericalKey(kControlFireRight), SDLK_RIGHT);
}

TEST_F(MenuEvents, NameEntryTypesIntoTheTableOfTheModePlayed)
{
    for (int mode : {kStateNewGame, kStateSurvival}) {
        SCOPED_TRACE(mode);
        Fresh();
        HighScoreTable* table = mode == kStateSurvival ? game->survivalHighScores : game->highScores;
        HighScoreTable* other = mode == kStateSurvival ? game->highScores : game->survivalHighScores;
        // Decides which of the two tables the typed keys go into, so it must match the table
        // opened below.
        game->scoreType = mode;
        table->InsertHighScoreWithBuffer(500);
        // Name entry starts from the last name used. The keys below add up to "bob" only if that
        // name is empty.
        table->SetBuffer(game->lastHSName);
        At(kStateNameEntry, 3.0);

        // Six keys but five sounds: x is typed and erased again, with a sound of its own for the
        // erasing, and the left arrow is ignored in silence.
        EXPECT_EQ(Pass({Key(SDLK_b), Key(SDLK_o), Key(SDLK_x), Key(SDLK_BACKSPACE), Key(SDLK_b), Key(SDLK_LEFT)}),
                  (std::vector<int>{kSndLayMine, kSndLayMine, kSndLayMine, kSndSteam, kSndLayMine}));
        EXPECT_STREQ(table->GetName(0), "bob");
        EXPECT_STREQ(other->GetName(0), "Nobody");
        EXPECT_EQ(Pass({Key(SDLK_RETURN)}), std::vector<int>{kSndExplode});
        EXPECT_EQ(game->gameState, kStateHiscores);
        EXPECT_DOUBLE_EQ(game->titleAnimationTimer, 0.0);
        // The committed name is kept as the starting text for the next entry.
        EXPECT_STREQ(game->lastHSName, "bob");
        EXPECT_STREQ(table->GetName(0), "bob");
        // Saved at once, so a quit from the menus keeps it.
        EXPECT_NE(config.Read().find("<string>bob</string>"), std::string::npos);
        // The file now holds "bob". Removing it keeps the second mode from starting with that
        // name, which would turn the typed text into "bobbob".
        std::filesystem::remove(config.Path());
    }
}

TEST_F(MenuEvents, PointerIsScaledToTheFrameAfterAResize)
{
    // The window is twice as wide and half as high as the 800 by 600 frame, so the two axes need
    // different scales and mixing them up would miss the label.
    headless::PushResize(1600, 300);
    game->ApplicationEventLoop();

    At(kStateTitleMenu, 5.0);
    // Halving may lose half a window pixel, which is one pixel in the frame. A label reaches 17
    // pixels either side of its middle, so the click still lands.
    Pass({Click(2 * 632, (237 + 44 * kTitleCredits) / 2)});
    EXPECT_EQ(game->gameState, kStateCredits);
}

// Whole passes of the application loop, on the fake clock.
TEST_F(MenuEvents, FourClicksReachTheTitleWithItsMenuShown)
{
    headless::SetFrameMilliseconds(10);
    headless::SetFrameLimit(5000);
    int frames = 0;
    bool shownAtOnce = false;
    // Locals are captured by reference, so the hook must not run once this test has returned.
    headless::SetFrameHook([&](Gameworld& g) {
        ++frames;
        // One click per frame takes the game from the warning through three splashes to the title.
        // The fifth frame is the first to see the title, hence the count of 5 below.
        if (frames <= 4)
            headless::PushClick(400, 300);
        if (g.gameState == kStateTitleMenu) {
            // Read on the first title frame, before time could finish the entrance: the timer has
            // to arrive at 2.5 already.
            shownAtOnce = g.titleAnimationTimer >= 2.5;
            g.Quit();
        }
    });
    game->ApplicationLoop();
    EXPECT_EQ(frames, 5);
    EXPECT_TRUE(shownAtOnce);
    EXPECT_EQ(headless::PlayedSongs(), std::vector<int>{kSongTitle});
}

TEST_F(MenuEvents, EveryPlayEntryRunsAGameAndComesBackToTheScores)
{
    for (int entry : {kTitleNewGame, kTitleSurvival, kTitlePractice}) {
        SCOPED_TRACE(entry);
        Fresh();
        headless::SetFrameMilliseconds(10);
        headless::SetFrameLimit(5000);
        // Indexed by the title entry, so it relies on NEW GAME, SURVIVAL and PRACTICE being 0, 1
        // and 2.
        const int played[] = {kStateNewGame, kStateSurvival, kStatePractice};
        bool clicked = false;
        std::vector<int> states;
        headless::SetFrameHook([&](Gameworld& g) {
            // Records changes of state, not frames. A state set further down in this hook is seen
            // on a later call.
            if (states.empty() || states.back() != g.gameState)
                states.push_back(g.gameState);
            // Play has to be tested first. Quit() during play ends the game and the loop goes on
            // to the scores, while on the score screen it ends the loop itself.
            if (!g.gameOver) {
                g.Quit(); // a frame of play: ending it here still goes through the scores
            } else if (g.gameState == kStateWarning) {
                // Skips the splashes. The timer is set past 2.5 because a click during the
                // entrance would only end it and press nothing.
                g.gameState = kStateTitleMenu;
                g.titleAnimationTimer = 3.0;
            } else if (g.gameState == kStateTitleMenu && !clicked) {
                headless::PushClick(632, 237 + 44 * entry);
                // The title can be on show for more than one frame, and without this flag each
                // would queue another click.
                clicked = true;
            } else if (g.gameState == kStateHiscores) {
                g.Quit();
            }
        });
        game->ApplicationLoop();
        // The mode played must still be known after the game, since it decides which table a score
        // belongs to.
        EXPECT_EQ(game->scoreType, played[entry]);
        ASSERT_GE(states.size(), 3u);
        EXPECT_EQ(states.back(), kStateHiscores);
    }
}

} // namespace

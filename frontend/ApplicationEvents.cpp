/*
 * Turns key, mouse and window events into changes of menu state. ApplicationEventLoop empties the
 * queue and hands keys, pointer moves and clicks to one MenuInput, which reads gameState to decide
 * what they mean and writes the new state, timer and settings straight into Gameworld. The screens
 * share titleAnimationTimer, so a change of state often sets it too: 0 plays the new screen from
 * its start, 2.5 shows the title complete. Changed settings reach SaveSettings through Back or a
 * finished name entry.
 */
#include "game/Gameworld.h"

#include "engine/ResourceTables.h"
#include "engine/SoundMgr.h"
#include "frontend/MenuLayout.h"
#include "platform/Platform.h"

namespace {
// Seconds on titleAnimationTimer. ApplicationLoop.cpp has its own copy and the two must agree: a
// click sets the timer to this value to land just past the loop's test for the end of the
// entrance.
const double kTitleEntrance = 2.5;

bool IsLeftCommand(const SDL_keysym& keysym) { return (keysym.mod & KMOD_LMETA) != 0; }

// Menus hit-test in the 800 x 600 frame, whatever size the window has.
// The pointer's y comes from the top edge, as the frame's does.
Vector3 FramePosition(int x, int y)
{
    platform::MapPointerToFrame(&x, &y);
    return Vector3(static_cast<float>(x), static_cast<float>(y), 0.0f);
}

// The high-score list of a difficulty, kept inside the five lists whatever
// a settings file said.
int ListOf(int difficulty)
{
    // With five lists, 7 becomes 4 and -1 becomes 0, so the result can index the arrays.
    int list = HighScoreListOf(difficulty);
    if (list < 0)
        return 0;
    return list < kNumHighScoreLists ? list : kNumHighScoreLists - 1;
}

// The work of one call of the event loop: the events in order, and the two
// flags that last for the whole call, not one event.
class MenuInput {
public:
    explicit MenuInput(Gameworld& g) : game(g), sounds(*g.sounds), clickHandled(false), abortBeep(false) {}

    void KeyDown(SDL_keysym& keysym);
    void Rollover(Vector3 p);
    void Click(Vector3 p);

private:
    void SkipIntro();
    void TitleButton(int button);
    void OptionsButton(int button);
    void HighScoreButton(int button);
    void ControlButton(int button);
    void StageSelectButton(int button);
    void ShowList(int list);
    void PlayList(int difficulty);
    void Beep() { sounds.PlaySound(kSndBeep); }
    bool Unlocked(int unlock) const { return game.Unlocker.GetUnlockStatus(unlock); }

    Gameworld& game;
    SoundMgr& sounds;
    // Set once a click has been used, so that it does not also press a button on the screen it
    // just opened. Later clicks of the same pass skip the screen's buttons too, but still reach
    // SkipIntro and Back.
    bool clickHandled;
    bool abortBeep; // silences roll-overs of a screen's own buttons
};

void MenuInput::KeyDown(SDL_keysym& keysym)
{
    // Name entry comes first and keeps its keys from the shortcuts: Escape typed there goes to the
    // table, not to ApplicationKeyHandler.
    if (game.gameState == kStateNameEntry) {
        HighScoreTable* table = game.scoreType == kStateSurvival ? game.survivalHighScores : game.highScores;
        switch (table->HighScoreKeyHandler(&keysym)) {
        case kNameKeyAdded:
            sounds.PlaySound(kSndLayMine);
            break;
        case kNameKeyErased:
            sounds.PlaySound(kSndSteam);
            break;
        case kNameKeyDone:
            game.gameState = kStateHiscores;
            game.titleAnimationTimer = 0.0;
            sounds.PlaySound(kSndExplode);
            game.lastHSName = table->GetBuffer(); // the next entry starts from it
            // So a name just typed survives a quit from the menus.
            game.SaveSettings();
            break;
        default:
            break;
        }
    } else if (game.gameState == kStateAwaitKey) {
        // Any key at all becomes the binding, Escape included.
        game.GameControls.SetKey(game.controlToChange, keysym.sym);
        game.controlToChange = -1;
        game.gameState = kStateControls;
        Beep();
    } else {
        game.ApplicationKeyHandler(&keysym);
    }
}

// Compares the button under the pointer with the one before, -1 for none, and beeps only on moving
// onto a new button. titleButtonRollover serves the title's buttons there and the Back button
// elsewhere, so moves between those screens reset it to -1.
void MenuInput::Rollover(Vector3 p)
{
    int state = game.gameState;
    if (state == kStateTitleMenu) {
        int previous = game.titleButtonRollover;
        game.titleButtonRollover = game.titleInterface.GetClick(p);
        // Silent while the labels are not shown yet.
        if (game.titleButtonRollover != previous && game.titleButtonRollover != -1 &&
            game.titleAnimationTimer >= kTitleEntrance)
            Beep();
        return;
    }

    UserInterface* own = nullptr;
    switch (state) {
    case kStateHiscores:
        own = &game.hsButtonInterface;
        break;
    case kStateOptions:
        own = &game.optionsInterface;
        break;
    case kStateControls:
        own = &game.controlButtonInterface;
        break;
    case kStateCharacterStage:
        own = &game.stageSelectInterface;
        break;
    case kStateCredits:
    case kStateAwaitKey:
        break;
    default:
        return;
    }

    int previous = game.titleButtonRollover;
    game.titleButtonRollover = game.backButtonInterface.GetClick(p);
    if (game.titleButtonRollover != previous && game.titleButtonRollover != -1)
        Beep();

    previous = game.otherButtonRollover;
    if (own)
        game.otherButtonRollover = own->GetClick(p);
    // The fire-direction squares are not shown while the mouse aims.
    int fireSquares = kCtrlKey + kControlFireUp;
    // Crossing a hidden square silences the screen's own buttons for the rest of this pass; Back
    // still beeps.
    if (state == kStateControls && game.otherButtonRollover >= fireSquares &&
        game.otherButtonRollover < fireSquares + 4 && game.controlScheme == kSchemeKeyboardMouse)
        abortBeep = true;
    if (game.otherButtonRollover != previous && game.otherButtonRollover != -1 && !abortBeep)
        Beep();
}

// Works in a fixed order: intro, title, Back, then the buttons of the current screen. gameState is
// read afresh at each step, because an earlier one may have changed it, and clickHandled stops the
// click from going on into the new screen's buttons.
void MenuInput::Click(Vector3 p)
{
    double& t = game.titleAnimationTimer;
    SkipIntro();

    if (game.gameState == kStateTitleMenu && !clickHandled) {
        if (t < kTitleEntrance) {
            // The first click only cuts the entrance short.
            t = kTitleEntrance;
            // Jumping the timer to 2.5 skips the crossing where UpdateApplicationState would play
            // these, so they start here.
            sounds.PlaySound(kSnd357Mag);
            sounds.PlayMusic(kSongTitle);
        } else {
            TitleButton(game.titleInterface.GetClick(p));
        }
        clickHandled = true;
    }

    // Back acts on every click, even one already used this pass.
    if (game.backButtonInterface.GetClick(p) == kBackButton) {
        int state = game.gameState;
        // Back leads one level up: credits, scores and options to the title, controls and stage
        // select to options. In other states a hit on it does nothing.
        bool toTitle = state == kStateCredits || state == kStateHiscores || state == kStateOptions;
        bool toOptions = state == kStateControls || state == kStateCharacterStage;
        if (toTitle || toOptions) {
            sounds.PlaySound(kSnd357Mag);
            // Back to the title skips its entrance; the music goes on.
            game.gameState = toTitle ? kStateTitleMenu : kStateOptions;
            t = toTitle ? kTitleEntrance : 0.0;
            game.titleButtonRollover = -1;
            // Option, control and score changes are saved here, on the way out, not at the click
            // that made them.
            game.SaveSettings();
            clickHandled = true;
        }
    }

    if (clickHandled)
        return;
    switch (game.gameState) {
    case kStateControls: {
        // A miss leaves the click unused, so a later one in the same pass can still hit; in
        // options and scores even a miss uses it up.
        int button = game.controlButtonInterface.GetClick(p);
        if (button != -1) {
            ControlButton(button);
            clickHandled = true;
        }
        break;
    }
    case kStateCharacterStage: {
        int button = game.stageSelectInterface.GetClick(p);
        if (button != -1) {
            StageSelectButton(button);
            clickHandled = true;
        }
        break;
    }
    case kStateOptions: {
        int button = game.optionsInterface.GetClick(p);
        if (button != -1) {
            // Locked choices beep too, and then do nothing.
            Beep();
            Beep();
            OptionsButton(button);
        }
        clickHandled = true;
        break;
    }
    case kStateHiscores: {
        int button = game.hsButtonInterface.GetClick(p);
        if (button != -1) {
            Beep();
            Beep();
            HighScoreButton(button);
        }
        clickHandled = true;
        break;
    }
    case kStateUnlocked:
        // The timer runs on: a title reached early plays the rest of its entrance.
        game.gameState = game.nextState;
        // Past 2.5 s the title will not start its music by itself, so it is started here.
        sounds.PlayMusic(kSongTitle);
        clickHandled = true;
        break;
    default:
        break;
    }
}

// One click makes one step through the intro.
void MenuInput::SkipIntro()
{
    // UpdateApplicationState runs the same timer and leaves the splashes at 7.5, 7.5 and 9 s, so
    // one started at 2.5 skips its opening and has 5 or 6.5 s left to run.
    double& t = game.titleAnimationTimer;
    switch (game.gameState) {
    case kStateWarning:
        t = kTitleEntrance;
        game.gameState = kStateSplash1;
        break;
    case kStateSplash1:
        // A click before the picture is in only brings it in.
        if (t >= kTitleEntrance)
            game.gameState = kStateSplash2;
        // A click at 1 s stays on this picture and moves to 2.5; the next one finds at least 2.5
        // and goes on.
        t = kTitleEntrance;
        break;
    case kStateSplash2:
        t = kTitleEntrance;
        game.gameState = kStateSplash3;
        break;
    case kStateSplash3:
        game.gameState = kStateTitleMenu;
        // At 2.5 the title is complete at once, so its shot and music are played here, and
        // clickHandled keeps this click from pressing a title button as well.
        t = kTitleEntrance;
        sounds.PlaySound(kSnd357Mag);
        sounds.PlayMusic(kSongTitle);
        clickHandled = true;
        break;
    default:
        break;
    }
}

// A miss arrives as -1 and ends in default. The games and the story stop the title music, while
// scores, options and credits let it play on. Those three also clear the roll-over, since the same
// field then tracks the Back button.
void MenuInput::TitleButton(int button)
{
    switch (button) {
    case kTitleNewGame:
        game.gameState = kStateNewGame;
        sounds.StopMusic();
        break;
    case kTitleSurvival:
        game.gameState = kStateSurvival;
        sounds.StopMusic();
        break;
    case kTitlePractice:
        game.gameState = kStatePractice;
        sounds.StopMusic();
        break;
    case kTitleStory:
        game.titleAnimationTimer = 0.0;
        game.gameState = kStateStory;
        sounds.StopMusic();
        break;
    case kTitleHiscores:
        game.titleButtonRollover = -1;
        game.titleAnimationTimer = 0.0;
        game.gameState = kStateHiscores;
        ShowList(ListOf(game.gameDifficultyLevel));
        sounds.PlaySound(kSnd357Mag);
        break;
    case kTitleOptions:
        game.titleButtonRollover = -1;
        game.titleAnimationTimer = 0.0;
        game.gameState = kStateOptions;
        sounds.PlaySound(kSnd357Mag);
        break;
    case kTitleCredits:
        game.titleButtonRollover = -1;
        game.titleAnimationTimer = 0.0;
        game.gameState = kStateCredits;
        sounds.PlaySound(kSndWhoosh);
        break;
    case kTitleQuit:
        game.gameState = kStateQuit; // the loop quits in its next pass
        break;
    default:
        break;
    }
}

// The lists the high-score screen shows.
void MenuInput::ShowList(int list)
{
    // These pointers are for viewing. The lists the next game enters are set in PlayList, so
    // looking through the tabs does not move them.
    game.displayHighScore = list;
    game.displayHighScores = &game.highScoreLists[list];
    game.displaySurvivalHighScores = &game.survivalHighScoreLists[list];
}

// The difficulty the next game is played at, and the lists it enters.
void MenuInput::PlayList(int difficulty)
{
    game.gameDifficultyLevel = difficulty;
    int list = ListOf(difficulty);
    game.highScores = &game.highScoreLists[list];
    game.survivalHighScores = &game.survivalHighScoreLists[list];
}

// Volume buttons are two runs of consecutive numbers, so they are sorted out by range before the
// switch handles the single buttons. A locked choice returns or breaks without changing a setting.
void MenuInput::OptionsButton(int button)
{
    if (button >= kOptSoundVolume && button < kOptSoundVolume + kNumVolumeSteps) {
        int step = button - kOptSoundVolume;
        if (step == kNumVolumeSteps - 1 && !Unlocked(kUnlockVolumeEleven))
            return;
        // The step is kept, not the volume, which is 11 times as much: step 5 gives 55.
        game.soundVolume = step;
        sounds.SetSoundVolume(step * 11);
        sounds.PlaySound(kSndLaser); // a sample at the new volume
        return;
    }
    if (button >= kOptMusicVolume && button < kOptMusicVolume + kNumVolumeSteps) {
        int step = button - kOptMusicVolume;
        if (step == kNumVolumeSteps - 1 && !Unlocked(kUnlockVolumeEleven))
            return;
        game.musicVolume = step;
        sounds.SetMusicVolume(step * 11);
        return;
    }

    switch (button) {
    case kOptDifficulty + kDifficultyEasy:
    case kOptDifficulty + kDifficultyNormal:
    case kOptDifficulty + kDifficultyHard:
        PlayList(button - kOptDifficulty);
        break;
    case kOptDifficulty + kDifficultyInsane:
        if (Unlocked(kUnlockInsane))
            PlayList(kDifficultyInsane);
        break;
    // The fifth button is tested by its place but passes kDifficultyExcessive by name, so this
    // works whatever that constant's value; ListOf turns it into a list.
    case kOptDifficulty + 4:
        if (Unlocked(kUnlockExcessive)) {
            PlayList(kDifficultyExcessive);
            sounds.PlaySound(kSndZombieAttack);
        }
        break;
    case kOptWindowed:
        // ToggleFullscreen flips the mode, so without this test a click on the mode in use would
        // leave it.
        if (game.runningFullScreen == 1)
            game.ToggleFullscreen();
        break;
    case kOptFullscreen:
        if (game.runningFullScreen == 0)
            game.ToggleFullscreen();
        break;
    case kOptSoundOff:
        game.soundOn = 0;
        sounds.ToggleSound(0);
        break;
    case kOptSoundOn:
        sounds.ToggleSound(1);
        game.soundOn = 1;
        break;
    case kOptMusicOff:
        sounds.ToggleMusic(0);
        sounds.StopMusic();
        game.musicOn = 0;
        break;
    case kOptMusicOn:
        sounds.ToggleMusic(1);
        sounds.PlayMusic(kSongTitle); // from the top
        game.musicOn = 1;
        break;
    case kOptCustomizeControls:
        game.gameState = kStateControls;
        game.titleAnimationTimer = 0.0;
        sounds.PlaySound(kSnd357Mag);
        break;
    case kOptCharacterStage:
        game.gameState = kStateCharacterStage;
        game.titleAnimationTimer = 0.0;
        sounds.PlaySound(kSnd357Mag);
        break;
    case kOptCrosshairSmall:
    case kOptCrosshairLarge:
        game.largeCrossHair = button == kOptCrosshairLarge ? 1 : 0;
        break;
    default:
        break;
    }
}

void MenuInput::HighScoreButton(int button)
{
    // Every button replays the screen's fade-in. Nothing asks to confirm.
    game.titleAnimationTimer = 0.0;
    if (button >= kHsTab && button < kHsTab + kNumHighScoreLists) {
        ShowList(button - kHsTab);
        return;
    }
    switch (button) {
    case kHsClearNormal:
        // Clearing acts on the list on display, which need not be that of the current difficulty.
        game.displayHighScores->ClearHighScores();
        break;
    case kHsClearSurvival:
        game.displaySurvivalHighScores->ClearHighScores();
        break;
    case kHsClearAll:
        for (int list = 0; list < kNumHighScoreLists; ++list) {
            game.highScoreLists[list].ClearHighScores();
            game.survivalHighScoreLists[list].ClearHighScores();
        }
        break;
    default:
        return;
    }
    sounds.PlaySound(kSndExplode);
}

// Sets the control scheme, or picks the control to rebind: it stores the control in
// controlToChange and moves to kStateAwaitKey, where KeyDown binds the next key pressed. The fire
// directions can be picked only in the keyboard-only scheme.
void MenuInput::ControlButton(int button)
{
    if (button == kCtrlSchemeKeyboardMouse || button == kCtrlSchemeKeyboardOnly) {
        game.controlScheme = button == kCtrlSchemeKeyboardOnly ? kSchemeKeyboardOnly : kSchemeKeyboardMouse;
        sounds.PlaySound(kSnd357Mag);
        game.titleAnimationTimer = 0.0;
        return;
    }
    int control = button - kCtrlKey;
    bool fireDirection = control >= kControlFireUp && control <= kControlFireRight;
    if (control < 0 || control >= kNumControls || (fireDirection && game.controlScheme != kSchemeKeyboardOnly))
        return;
    Beep();
    Beep();
    game.controlToChange = control;
    game.gameState = kStateAwaitKey;
}

void MenuInput::StageSelectButton(int button)
{
    // Characters from 2 and stages from 1 wait for their unlockables.
    if (button >= kSelCharacter && button < kSelCharacter + kNumCharacters) {
        // Unlock numbers run parallel to the characters: with the first locked one at 2, character
        // 3 needs kUnlockResidentZel + 1. A locked choice leaves the selection as it was.
        int character = button - kSelCharacter;
        if (character < kCharacterResidentZel || Unlocked(kUnlockResidentZel + character - kCharacterResidentZel))
            game.playerSelect = character;
    } else if (button >= kSelStage && button < kSelStage + kNumStages) {
        int stage = button - kSelStage;
        if (stage == 0 || Unlocked(kUnlockVaskLab + stage - 1))
            game.stageSelect = stage;
    }
}
} // namespace

// Runs once per pass of ApplicationLoop, until the queue is empty. MenuInput is made anew here,
// which is what resets its two flags.
void Gameworld::ApplicationEventLoop()
{
    MenuInput input(*this);
    SDL_Event event;
    while (platform::PollEvent(&event)) {
        switch (event.type) {
        case SDL_KEYDOWN:
            input.KeyDown(event.key.keysym);
            break;
        case SDL_MOUSEMOTION:
            input.Rollover(FramePosition(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN: // any button, wheel steps too
            input.Click(FramePosition(event.button.x, event.button.y));
            break;
        case SDL_QUIT:
            // Sets flags only; the remaining events are still handled and the frame is drawn
            // before the loop ends.
            Quit();
            break;
        case SDL_VIDEORESIZE:
            ResizeWindow(event.resize.w, event.resize.h);
            break;
        default:
            break;
        }
    }
}

// The fixed shortcuts of the menus. Only the left Command key counts, and
// only its bit is looked at: lock keys add bits of their own.
void Gameworld::ApplicationKeyHandler(SDL_keysym* keysym)
{
    switch (keysym->sym) {
    case SDLK_ESCAPE:
        // The title comes up with its entrance again; nothing is saved.
        gameState = kStateTitleMenu;
        titleAnimationTimer = 0.0;
        arenaFadeIn = 0.0;
        // The title's entrance starts the music again at 2.5 s.
        sounds->StopMusic();
        break;
    case SDLK_f:
        if (IsLeftCommand(*keysym))
            ToggleFullscreen();
        break;
    case SDLK_q:
        if (IsLeftCommand(*keysym))
            Quit();
        break;
    case SDLK_1:
        if (IsLeftCommand(*keysym)) {
            // A click on the unlock screen goes on to nextState, so it must be set before that
            // screen opens.
            nextState = kStateTitleMenu;
            unlockNumber = kUnlockNothing;
            titleAnimationTimer = 0.0;
            sounds->StopMusic();
            sounds->PlaySound(kSndWhoosh);
            gameState = kStateUnlocked;
        }
        break;
    default:
        break;
    }
}

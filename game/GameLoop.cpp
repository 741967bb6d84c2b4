#include "Gameworld.h"

// Until play lands, a game ends at once and the front end shows the scores.
void Gameworld::GameLoop()
{
    gameOver = false;
    scoreType = gameState;
    gameState = nextState = kStateHiscores;
    titleAnimationTimer = 0.0;
    gameOver = true;
}

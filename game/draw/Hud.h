#ifndef QUORVATH_HUD_H
#define QUORVATH_HUD_H

class Gameworld;

// The head-up display over the scene of one frame: crosshair, grenade
// meter, carnage bar, score, wave banner, multiplier, lives, the pause
// notice and the game-over fade.
void DrawHeadUpDisplay(Gameworld& game);

#endif

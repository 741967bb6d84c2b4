// One entry point per group of resource files. Groups share no state and
// write files of their own, so main() may run them side by side.
#pragma once

void make_font();      // Images/font.png
void make_heroines();  // the seven costume sheets, marine.png, pmask.bmp
void make_zombies();   // six stage zombie sheets and Images/zombie.png
void make_bosses();    // six stage boss sheets and Images/drvask.png
void make_stages();    // floors, walls, doors of every stage, and the static
void make_effects();   // bullets, grenade, mine, fire, smoke, pick-ups, decals, HUD
void make_screens();   // the menu and intro pictures
void make_sounds();    // the 40 sound effects
void make_menu_song(); // Music/requiem.ogg
void make_play_song(); // Music/bastards.ogg

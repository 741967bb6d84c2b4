#include "groups.h"
void make_screens() {}
void make_sounds() {}
void make_music() {}

#include "groups.h"
void make_sounds() {}
void make_music() {}

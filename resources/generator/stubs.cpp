#include "groups.h"
void make_music() {}

/*
 * Starts a puff at age zero, one second of Step short of IsDead.
 */
#include "game/Railtrail.h"

Railtrail::Railtrail() : position(), rotation(0.0), lifeTime(0.0) {}

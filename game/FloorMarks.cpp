#include "game/Gameworld.h"

namespace {
template <typename Mark>
void FadeOut(LinkedList<Mark>& marks, double deltaT)
{
    marks.start();
    while (marks.next()) {
        Mark* mark = marks.get();
        mark->Step(deltaT);
        if (mark->IsDead())
            marks.remove();
    }
}
} // namespace

// Decals and rail trails fade out and go.
void Gameworld::FadePass(double deltaT)
{
    FadeOut(decalList, deltaT);
    FadeOut(railGunTrails, deltaT);
}

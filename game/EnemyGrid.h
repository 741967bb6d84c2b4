#ifndef QUORVATH_ENEMYGRID_H
#define QUORVATH_ENEMYGRID_H

#include "engine/Vector3.h"

#include <vector>

class Enemy;

// The enemies of the arena (or of a door's queue) filed by where they stand
// on the floor, so that a bullet, the laser or a blast looks at those near
// it rather than walking the whole list; in a crowd of thousands that walk,
// once per bullet and per blast, is most of an update. Each entry keeps the
// enemy's place in the list's walk (its order) and where it stood when
// filed, and a search hands out the entries near it sorted by that order,
// so a bullet or a blast meets its enemies as a walk of the list would.
class EnemyGrid {
public:
    struct Entry {
        int order;
        Enemy* enemy;
        Vector3 position;
        // Known to be dead, which it stays.
        bool dead;
    };

    // What a search leaves out without looking at the enemy itself.
    enum Skip {
        kSkipNone = 0,
        kSkipDead = 1,
        kSkipSpared = 2,
    };

    // What searches add to their reach against rounding: a search may hand
    // out a little more, never less.
    static constexpr float kRounding = 0.01f;

    EnemyGrid();

    void Clear();
    // Orders grow from one Add to the next.
    void Add(int order, Enemy* enemy);

    // Adds to found the entries from order first on that may lie within
    // reach of the segment a-b on the floor, unsorted. Filing into the grid
    // while found is in use is not allowed.
    void Gather(Vector3 a, Vector3 b, float reach, int first, int skip, std::vector<Entry*>& found);
    // Puts what searches found in the list's order.
    static void SortFound(std::vector<Entry*>& found);

private:
    static int Column(float coordinate);
    static int CellOf(Vector3 position);
    // Takes from the cell, and from its spared twin unless skip leaves the
    // spared out.
    void TakeCell(int cell, int first, int skip, Vector3 a, Vector3 b, double bound, std::vector<Entry*>& found);
    // The floor in square cells, then one cell for positions that are not
    // finite numbers, which every search takes in whole: a blast's reach
    // test lets them through. The spared are filed apart, in a second such
    // set, so that a blast never walks past them: in a crowd with many
    // exploders they are a good part of every cell.
    std::vector<std::vector<Entry>> cells;
};

#endif

#ifndef QUORVATH_ENEMYGRID_H
#define QUORVATH_ENEMYGRID_H

#include "engine/Vector3.h"

#include <vector>

class Enemy;

// The enemies of the arena filed by where they stand on the floor, so that
// a bullet or a blast looks at those near it rather than walking the whole
// list; in a crowd of thousands that walk, once per bullet and per blast,
// is most of an update. Each entry keeps the enemy's place in the list's
// walk (its order) and where it stood when filed; a search hands out the
// entries of the cells it covers in that order, so a bullet or a blast
// meets its enemies as a walk of the list would.
class EnemyGrid {
public:
    struct Entry {
        int order;
        Enemy* enemy;
        Vector3 position;
    };

    // What searches add to their reach, and reach tests to their bound,
    // against rounding: the grid may hand out a little more, never less.
    static constexpr float kRounding = 0.01f;

    EnemyGrid();

    void Clear();
    // Orders grow from one Add to the next.
    void Add(int order, Enemy* enemy);

    // The entries that may lie within reach of the segment a-b on the floor,
    // from order first on, in order, including some farther away. Filing
    // between searches is fine; filing during one is not.
    class Search {
    public:
        void Cover(const EnemyGrid& grid, Vector3 a, Vector3 b, float reach, int first = 0);
        // Null once every entry has been handed out.
        const Entry* Next();

    private:
        struct Run {
            const Entry* at;
            const Entry* end;
        };
        void AddRun(const std::vector<Entry>& cell, int first);
        std::vector<Run> runs;
    };

private:
    static int Column(float coordinate);
    static int CellOf(Vector3 position);
    // The floor in square cells, then one cell for positions that are not
    // finite numbers, which every search covers: a blast's reach test lets
    // them through.
    std::vector<std::vector<Entry>> cells;
};

#endif

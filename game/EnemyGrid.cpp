#include "game/EnemyGrid.h"

#include "game/Enemy.h"
#include "game/Gameworld.h"

#include <algorithm>
#include <cmath>

namespace {
// The arena's walls stand 2.4 from the centre and queued zombies come in
// from a little beyond; the border cells take everything farther out.
const float kReachOfGrid = 4.0f;
const float kCellSide = 0.5f;
const int kColumns = 16;
const int kAnywhere = kColumns * kColumns;
const int kCells = kAnywhere + 1;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The squared floor distance from p to the segment a-b.
double SegmentDistanceSquared(Vector3 p, Vector3 a, Vector3 b)
{
    double abx = b.x - a.x;
    double aby = b.y - a.y;
    double apx = p.x - a.x;
    double apy = p.y - a.y;
    double length2 = abx * abx + aby * aby;
    double t = length2 > 0.0 ? std::min(std::max((apx * abx + apy * aby) / length2, 0.0), 1.0) : 0.0;
    double dx = apx - t * abx;
    double dy = apy - t * aby;
    return dx * dx + dy * dy;
}

void TakeFrom(std::vector<EnemyGrid::Entry>& cell, int first, int skip, Vector3 a, Vector3 b, double bound,
              std::vector<EnemyGrid::Entry*>& found)
{
    auto from = std::lower_bound(cell.begin(), cell.end(), first,
                                 [](const EnemyGrid::Entry& entry, int order) { return entry.order < order; });
    for (; from != cell.end(); ++from) {
        if ((skip & EnemyGrid::kSkipDead) && from->dead)
            continue;
        // Not finite numbers compare false and are taken.
        if (SegmentDistanceSquared(from->position, a, b) > bound)
            continue;
        found.push_back(&*from);
    }
}
} // namespace

EnemyGrid::EnemyGrid() : cells(2 * kCells) {}

void EnemyGrid::Clear()
{
    for (std::vector<Entry>& cell : cells)
        cell.clear();
}

int EnemyGrid::Column(float coordinate)
{
    // Clamped before the conversion, so the border columns hold everything
    // beyond them, in step with the searches.
    float column = std::floor((coordinate + kReachOfGrid) / kCellSide);
    if (!(column > 0.0f))
        return 0;
    return column >= kColumns - 1 ? kColumns - 1 : static_cast<int>(column);
}

int EnemyGrid::CellOf(Vector3 position)
{
    if (!Finite(position))
        return kAnywhere;
    return Column(position.y) * kColumns + Column(position.x);
}

void EnemyGrid::Add(int order, Enemy* enemy)
{
    Vector3 at = enemy->GetPosition();
    // Neither changes over an enemy's life: colours are given at the spawn,
    // and zombies and the boss keep to states of their own.
    bool spared = enemy->GetEnemyColor() == kZombieExploder || !enemy->IsZombie();
    cells[CellOf(at) + (spared ? kCells : 0)].push_back({order, enemy, at, !enemy->IsAlive()});
}

void EnemyGrid::TakeCell(int cell, int first, int skip, Vector3 a, Vector3 b, double bound,
                         std::vector<Entry*>& found)
{
    TakeFrom(cells[cell], first, skip, a, b, bound, found);
    if (!(skip & kSkipSpared))
        TakeFrom(cells[cell + kCells], first, skip, a, b, bound, found);
}

void EnemyGrid::Gather(Vector3 a, Vector3 b, float reach, int first, int skip, std::vector<Entry*>& found)
{
    double bound = (reach + kRounding) * (reach + kRounding);
    TakeCell(kAnywhere, first, skip, a, b, bound, found);
    if (!Finite(a) || !Finite(b)) {
        // A reach measured from nowhere is no reach at all: every cell.
        for (int cell = 0; cell < kAnywhere; ++cell)
            TakeCell(cell, first, skip, a, b, bound, found);
        return;
    }
    float margin = reach + kRounding;
    int left = Column(std::min(a.x, b.x) - margin);
    int right = Column(std::max(a.x, b.x) + margin);
    int bottom = Column(std::min(a.y, b.y) - margin);
    int top = Column(std::max(a.y, b.y) + margin);
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column)
            TakeCell(row * kColumns + column, first, skip, a, b, bound, found);
}

void EnemyGrid::SortFound(std::vector<Entry*>& found)
{
    std::sort(found.begin(), found.end(), [](const Entry* x, const Entry* y) { return x->order < y->order; });
}

void Gameworld::FileEnemies(LinkedList<Enemy>& list, EnemyGrid& grid)
{
    grid.Clear();
    int order = 0;
    list.start();
    while (list.next())
        grid.Add(order++, list.get());
}

void Gameworld::NearEnemies(Vector3 a, Vector3 b, float reach, int skip, std::vector<EnemyGrid::Entry*>& found)
{
    if (!enemyGridsFiled) {
        // Out of an update (only tests gib so) the list may have changed
        // since the last one: file it afresh.
        FileEnemies(enemies, arenaGrid);
        arenaGrid.Gather(a, b, reach, 0, skip, found);
    } else if (enemyPassOrder < 0) {
        arenaGrid.Gather(a, b, reach, 0, skip, found);
    } else {
        arenaGrid.Gather(a, b, reach, enemyPassOrder + 1, skip, found);
        steppedGrid.Gather(a, b, reach, 0, skip, found);
    }
    EnemyGrid::SortFound(found);
}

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

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Heads of the runs, smallest order on top.
bool Later(const EnemyGrid::Entry* a, const EnemyGrid::Entry* b) { return a->order > b->order; }
} // namespace

EnemyGrid::EnemyGrid() : cells(kAnywhere + 1) {}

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
    return static_cast<int>(std::min(std::max(column, 0.0f), static_cast<float>(kColumns - 1)));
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
    cells[CellOf(at)].push_back({order, enemy, at});
}

void EnemyGrid::Search::AddRun(const std::vector<Entry>& cell, int first)
{
    auto from = std::lower_bound(cell.begin(), cell.end(), first,
                                 [](const Entry& entry, int order) { return entry.order < order; });
    if (from != cell.end())
        runs.push_back({&*from, cell.data() + cell.size()});
}

void EnemyGrid::Search::Cover(const EnemyGrid& grid, Vector3 a, Vector3 b, float reach, int first)
{
    AddRun(grid.cells[kAnywhere], first);
    if (!Finite(a) || !Finite(b)) {
        // A reach measured from nowhere is no reach at all: every cell.
        for (int cell = 0; cell < kAnywhere; ++cell)
            AddRun(grid.cells[cell], first);
    } else {
        int left = Column(std::min(a.x, b.x) - reach);
        int right = Column(std::max(a.x, b.x) + reach);
        int bottom = Column(std::min(a.y, b.y) - reach);
        int top = Column(std::max(a.y, b.y) + reach);
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column)
                AddRun(grid.cells[row * kColumns + column], first);
    }
    std::make_heap(runs.begin(), runs.end(), [](const Run& x, const Run& y) { return Later(x.at, y.at); });
}

const EnemyGrid::Entry* EnemyGrid::Search::Next()
{
    if (runs.empty())
        return nullptr;
    auto later = [](const Run& x, const Run& y) { return Later(x.at, y.at); };
    std::pop_heap(runs.begin(), runs.end(), later);
    Run& run = runs.back();
    const Entry* entry = run.at;
    if (++run.at == run.end)
        runs.pop_back();
    else
        std::push_heap(runs.begin(), runs.end(), later);
    return entry;
}

void Gameworld::FileEnemies(EnemyGrid& grid)
{
    grid.Clear();
    int order = 0;
    enemies.start();
    while (enemies.next())
        grid.Add(order++, enemies.get());
}

// Outside an update (only tests call the gibbing so) the enemies are filed
// afresh into scratch.
void Gameworld::CoverEnemies(EnemyGrid::Search& search, EnemyGrid& scratch, Vector3 a, Vector3 b, float reach)
{
    if (!enemyGridsFiled) {
        FileEnemies(scratch);
        search.Cover(scratch, a, b, reach);
    } else if (enemyPassOrder < 0) {
        search.Cover(arenaGrid, a, b, reach);
    } else {
        search.Cover(arenaGrid, a, b, reach, enemyPassOrder + 1);
        search.Cover(steppedGrid, a, b, reach);
    }
}

#ifndef QUORVATH_BENCH_SCENE_H
#define QUORVATH_BENCH_SCENE_H

#include "game/Gameworld.h"

#include <cstring>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

// One frame of play as the drawing reads it: the world's actors, the room,
// the heroine, the camera and what the head-up display shows. The headless
// recorder writes scenes and the drawing benchmark reads them back into a
// game object of its own. Both programs come from the same build, so the
// actors travel as their bytes; a scene is never kept beyond one run.
namespace scene {

// Walks every part of a scene in one fixed order, for writing and reading
// alike. The depth buckets are pointers and travel separately.
template <typename Visit>
void EachPart(Gameworld& g, Visit& visit)
{
    visit(g.gameState);
    visit(g.scoreType);
    visit(g.playerSelect);
    visit(g.stageSelect);
    visit(g.controlScheme);
    visit(g.largeCrossHair);
    visit(g.crossHairPosition);
    visit(g.crossHairRotation);
    visit(g.gameOverAlpha);
    visit(g.grenadeFlashAlpha);
    visit(g.isPaused);
    visit(g.spawnWave);
    visit(g.wavePosition);
    visit(g.waveNumber);
    visit(g.camera);
    visit(g.theRoom);
    visit(g.playerOne);
    visit(g.playerLaser);
    visit(g.decalList);
    for (LinkedList<Enemy>& queue : g.doorEnemies)
        visit(queue);
    visit(g.enemies);
    visit(g.zombieGiblets);
    visit(g.previousGibs);
    visit(g.playerGiblets);
    visit(g.powerups);
    visit(g.playerBullets);
    visit(g.enemyBullets);
    visit(g.playerGrenades);
    visit(g.playerMines);
    visit(g.playerExplodingMines);
    visit(g.railGunTrails);
}

class Writer {
public:
    explicit Writer(std::string* out) : out(out) {}

    template <typename T>
    void operator()(const T& value)
    {
        static_assert(std::is_trivially_copyable<T>::value, "a scene part travels as its bytes");
        out->append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    // Lists in walk order, newest first.
    template <typename T>
    void operator()(LinkedList<T>& list)
    {
        (*this)(list.getSize());
        for (list.start(); list.next();)
            (*this)(*list.get());
    }

private:
    std::string* out;
};

class Reader {
public:
    explicit Reader(const std::string& in) : in(in) {}

    bool Failed() const { return failed; }

    template <typename T>
    void operator()(T& value)
    {
        static_assert(std::is_trivially_copyable<T>::value, "a scene part travels as its bytes");
        if (failed || in.size() - at < sizeof value) {
            failed = true;
            return;
        }
        std::memcpy(&value, in.data() + at, sizeof value);
        at += sizeof value;
    }

    template <typename T>
    void operator()(LinkedList<T>& list)
    {
        for (list.start(); list.next();)
            list.remove();
        int count = 0;
        (*this)(count);
        if (failed || count < 0 || static_cast<size_t>(count) > (in.size() - at) / sizeof(T)) {
            failed = true;
            return;
        }
        std::vector<T> items(count);
        for (T& item : items)
            (*this)(item);
        // add puts an element first: the oldest goes in first.
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            list.add(*item);
    }

private:
    const std::string& in;
    size_t at = 0;
    bool failed = false;
};

// The scene of the game as it stands, appended to out.
inline void Write(Gameworld& g, std::string* out)
{
    Writer writer(out);
    EachPart(g, writer);
    // Each taken depth bucket as the place of its enemy in the arena list.
    std::unordered_map<const Enemy*, int> places;
    for (g.enemies.start(); g.enemies.next();)
        places.emplace(g.enemies.get(), static_cast<int>(places.size()));
    for (const Enemy* slot : g.displayEnemies) {
        auto found = places.find(slot);
        writer(found == places.end() ? -1 : found->second);
    }
}

// Puts a written scene into the game; false when the bytes are not one.
inline bool Read(const std::string& in, Gameworld& g)
{
    Reader reader(in);
    EachPart(g, reader);
    std::vector<Enemy*> arena;
    for (g.enemies.start(); g.enemies.next();)
        arena.push_back(g.enemies.get());
    for (Enemy*& slot : g.displayEnemies) {
        int place = -1;
        reader(place);
        slot = place >= 0 && static_cast<size_t>(place) < arena.size() ? arena[place] : nullptr;
    }
    // A grenade points at the shared quadric of this process, not the
    // recorder's.
    for (LinkedList<Grenade>* list : {&g.playerGrenades, &g.playerMines, &g.playerExplodingMines})
        for (list->start(); list->next();)
            if (list->get()->theGrenade != nullptr)
                list->get()->theGrenade = &Grenade::sharedQuadric;
    return !reader.Failed();
}

} // namespace scene

#endif

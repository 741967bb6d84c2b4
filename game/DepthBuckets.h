#ifndef QUORVATH_DEPTHBUCKETS_H
#define QUORVATH_DEPTHBUCKETS_H

#include <vector>

// The slots of the depth buckets still free in one update. Take lands where
// a linear probe from the wanted slot would, wrapping past the last slot,
// but a crowd packed into one band of the floor would make every probe walk
// the whole taken run. So each taken slot points on to a later one, every
// slot in between taken too, and a search points the slots it passed
// straight at the free one it found (path compression): nearly constant
// time per slot.
class FreeSlots {
public:
    explicit FreeSlots(int slots);

    // Every slot free again.
    void Clear();
    // The first free slot at or after wanted, now taken; -1 when none is
    // left.
    int Take(int wanted);

private:
    // A free slot points at itself.
    std::vector<int> onward;
    int left;
};

#endif

#ifndef QUORVATH_LINKEDLIST_H
#define QUORVATH_LINKEDLIST_H

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

// A singly linked list that owns copies of its elements and carries its own
// cursor, so an owner can walk it and drop the current element in one pass:
//
//     list.start();
//     while (list.next()) {
//         T* item = list.get();
//         if (dead(*item)) list.remove();
//     }
//
// add() inserts at the front, so walks meet the newest element first.
//
// Nodes come from the list's own pool: chunks of node storage, and a free
// list of the slots removed nodes left. Busy lists (gibs, decals) then sit
// in a few blocks of memory a walk goes through quickly, add and remove do
// no allocation once the pool has grown, and a node keeps its address for as
// long as it is in the list.
template <typename T>
class LinkedListNode {
public:
    LinkedListNode() : element(), nextNode(nullptr) {}

    T* get() { return &element; }
    void set(T& value) { element = value; }
    LinkedListNode* getNext() { return nextNode; }
    void setNext(LinkedListNode* node) { nextNode = node; }

private:
    T element;
    LinkedListNode* nextNode;
};

template <typename T>
class LinkedList {
public:
    LinkedList()
        : size(0), headNode(nullptr), currentNode(nullptr), lastCurrentNode(nullptr), savedNode(nullptr),
          savedLastNode(nullptr)
    {
        headNode = NewNode();
        headNode->setNext(nullptr);
    }

    // The chunks go with the pool; every node still in the list is
    // destroyed first, so its element is.
    ~LinkedList()
    {
        LinkedListNode<T>* node = headNode;
        while (node) {
            LinkedListNode<T>* following = node->getNext();
            node->~LinkedListNode<T>();
            node = following;
        }
    }

    // Lists are owned in place by their holders and never copied whole.
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;

    void add(T& value)
    {
        // Constructed, then assigned, as the element's constructor may
        // have effects of its own (an enemy's draws a random number).
        LinkedListNode<T>* node = NewNode();
        node->set(value);
        node->setNext(headNode->getNext());
        headNode->setNext(node);
        ++size;
    }

    void start()
    {
        currentNode = headNode;
        lastCurrentNode = headNode;
    }

    bool next()
    {
        if (!currentNode)
            return false;
        lastCurrentNode = currentNode;
        currentNode = currentNode->getNext();
        if (!currentNode)
            return false;
        return size != 0;
    }

    // Before a walk, or after one has run off the end, this is the
    // sentinel's default element, never a stored one.
    T* get()
    {
        if (!currentNode)
            start();
        return currentNode->get();
    }

    // Valid once after each next() that returned true. The cursor steps
    // back so that the following next() lands on the element after.
    void remove()
    {
        lastCurrentNode->setNext(currentNode->getNext());
        DeleteNode(currentNode);
        currentNode = lastCurrentNode;
        --size;
    }

    int getSize() const { return size; }

    // One saved cursor, for a nested walk of the same list.
    void save()
    {
        savedNode = currentNode;
        savedLastNode = lastCurrentNode;
    }

    void load()
    {
        currentNode = savedNode;
        lastCurrentNode = savedLastNode;
    }

private:
    // A slot holds a node while it is in the list, the next free slot
    // while it is not.
    union Slot {
        Slot() : nextFree(nullptr) {}
        ~Slot() {}
        Slot* nextFree;
        LinkedListNode<T> node;
    };

    // The first chunk is small, as most lists stay short; later ones
    // double, up to a size that keeps a chunk a modest block.
    static constexpr size_t kFirstChunk = 16;
    static constexpr size_t kLargestChunk = 4096;

    LinkedListNode<T>* NewNode()
    {
        Slot* slot = freeSlots;
        if (slot) {
            freeSlots = slot->nextFree;
        } else {
            if (usedInChunk == chunkSize) {
                chunkSize = chunks.empty() ? kFirstChunk : std::min(2 * chunkSize, kLargestChunk);
                chunks.push_back(std::make_unique<Slot[]>(chunkSize));
                usedInChunk = 0;
            }
            slot = &chunks.back()[usedInChunk++];
        }
        return new (&slot->node) LinkedListNode<T>();
    }

    void DeleteNode(LinkedListNode<T>* node)
    {
        node->~LinkedListNode<T>();
        Slot* slot = reinterpret_cast<Slot*>(node);
        slot->nextFree = freeSlots;
        freeSlots = slot;
    }

    int size;
    LinkedListNode<T>* headNode;
    LinkedListNode<T>* currentNode;
    LinkedListNode<T>* lastCurrentNode;
    LinkedListNode<T>* savedNode;
    LinkedListNode<T>* savedLastNode;

    std::vector<std::unique_ptr<Slot[]>> chunks;
    size_t chunkSize = 0;
    size_t usedInChunk = 0;
    Slot* freeSlots = nullptr;
};

#endif

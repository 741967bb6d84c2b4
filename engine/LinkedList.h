#ifndef QUORVATH_LINKEDLIST_H
#define QUORVATH_LINKEDLIST_H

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
        : size(0), headNode(new LinkedListNode<T>()), currentNode(nullptr),
          lastCurrentNode(nullptr), savedNode(nullptr), savedLastNode(nullptr)
    {
        headNode->setNext(nullptr);
    }

    ~LinkedList()
    {
        LinkedListNode<T>* node = headNode;
        while (node) {
            LinkedListNode<T>* following = node->getNext();
            delete node;
            node = following;
        }
    }

    // Lists are owned in place by their holders and never copied whole.
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;

    void add(T& value)
    {
        LinkedListNode<T>* node = new LinkedListNode<T>();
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
        delete currentNode;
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
    int size;
    LinkedListNode<T>* headNode;
    LinkedListNode<T>* currentNode;
    LinkedListNode<T>* lastCurrentNode;
    LinkedListNode<T>* savedNode;
    LinkedListNode<T>* savedLastNode;
};

#endif

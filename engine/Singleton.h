#ifndef QUORVATH_SINGLETON_H
#define QUORVATH_SINGLETON_H

#include "Assert.h"

// Records the one live instance of a service. Services derive from it and
// users fetch them with GetSingletonPtr(); a second instance is a bug.
template <typename T>
class Singleton {
public:
    Singleton()
    {
        QV_ASSERT(!ms_Singleton);
        ms_Singleton = static_cast<T*>(this);
    }

    ~Singleton()
    {
        QV_ASSERT(ms_Singleton);
        ms_Singleton = nullptr;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* GetSingletonPtr() { return ms_Singleton; }

private:
    static inline T* ms_Singleton = nullptr;
};

#endif

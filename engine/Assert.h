#ifndef QUORVATH_ASSERT_H
#define QUORVATH_ASSERT_H

#include <cstdio>
#include <cstdlib>

// Internal invariants. The line format is fixed so that a failure reads the
// same on every C library; we do not lean on the system assert's wording.
#define QV_ASSERT(expr)                                                      \
    do {                                                                     \
        if (!(expr)) {                                                       \
            std::fprintf(stderr, "%s:%u: failed assertion `%s'\n", __FILE__, \
                         static_cast<unsigned>(__LINE__), #expr);            \
            std::abort();                                                    \
        }                                                                    \
    } while (0)

#endif

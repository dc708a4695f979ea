// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// Preloaded into the game by the display test: pthread_create succeeds for the
// first NOCTURO_THREADS_ALLOWED threads (0 if unset) and then fails with
// EAGAIN, as it does when the system refuses the memory for a thread's stack.
#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

extern "C" int pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*start)(void *),
                              void *argument)
{
    static std::atomic<int> started{0};
    static const char *allowed = std::getenv("NOCTURO_THREADS_ALLOWED");
    if (started++ >= (allowed ? std::atoi(allowed) : 0))
        return EAGAIN;
    using Create = int (*)(pthread_t *, const pthread_attr_t *, void *(*)(void *), void *);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    return create(thread, attributes, start, argument);
}

/*
 * Hands requests to two loader threads and passes them back through a second queue. Post appends
 * to workRequests; a worker, or a caller of ReadOne, takes the oldest entry, runs its OnWork and
 * moves it to mainRequests, from which TakeRead hands it out. mLock guards both queues and both
 * flags.
 */
#include "assets/loading/loader_threads.h"

#include <pthread.h>

#include "assets/loading/request_kinds.h"
#include "platform/engine/core/log.h"

namespace Ostrel {
namespace {

// Linux allows 15 characters and a terminating zero, and refuses a longer name instead of cutting
// it. "Ostrel Asset Async Load" is cut from 23 characters to 15.
constexpr std::size_t LONGEST_THREAD_NAME = 15;

void NameThisThread(std::string name) {
    name.resize(std::min(name.size(), LONGEST_THREAD_NAME));
    pthread_setname_np(pthread_self(), name.c_str());
}

LoaderThreads::Job TakeFirst(std::deque<LoaderThreads::Job>& queue) {
    if (queue.empty()) return nullptr;
    LoaderThreads::Job first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

// A second thread that cannot start stops the first, so that the failure reaches the caller.
LoaderThreads::LoaderThreads() : thread(&LoaderThreads::ThreadWorkProc, this, false) {
    try {
        thread2 = std::thread(&LoaderThreads::ThreadWorkProc, this, true);
    } catch (...) {
        Stop();
        throw;
    }
}

LoaderThreads::~LoaderThreads() {
    Stop();
}

void LoaderThreads::Stop() {
    {
        // Set under the lock, so that a worker between its check and its sleep cannot miss the
        // change.
        const std::scoped_lock lock(mLock);
        isStop = true;
    }
    workEvent.notify_all();
    for (std::thread* worker : {&thread, &thread2}) {
        // The second thread is not joinable when its start failed, and joining it would throw.
        if (worker->joinable()) worker->join();
    }
}

void LoaderThreads::EnableSecond(bool enabled) {
    const std::scoped_lock lock(mLock);
    work2enabled = enabled;
    workEvent.notify_all();
}

void LoaderThreads::Post(Job request) {
    const std::scoped_lock lock(mLock);
    workRequests.push_back(std::move(request));
    // Wakes both, since a single wake-up could go to the parked second thread, which would sleep
    // again.
    workEvent.notify_all();
}

bool LoaderThreads::ReadOne() {
    std::unique_lock lock(mLock);
    Job request = TakeFirst(workRequests);
    if (!request) return false;
    // WorkProcessRequest takes the same non-recursive lock, and others can post while the file is
    // read.
    lock.unlock();
    WorkProcessRequest(std::move(request));
    return true;
}

void LoaderThreads::WorkProcessRequest(Job request) {
    Guarded("asset loader", [&] { request->OnWork(); });
    const std::scoped_lock lock(mLock);
    mainRequests.push_back(std::move(request));
}

LoaderThreads::Job LoaderThreads::TakeRead() {
    const std::scoped_lock lock(mLock);
    return TakeFirst(mainRequests);
}

void LoaderThreads::ThreadWorkProc(bool isSecond) {
    NameThisThread(isSecond ? "Ostrel Asset Async Load2" : "Ostrel Asset Async Load");
    while (true) {
        {
            std::unique_lock lock(mLock);
            workEvent.wait(lock, [&] { return isStop || (!workRequests.empty() && (!isSecond || work2enabled)); });
            if (isStop) return;
        }
        // Another reader may have emptied the queue since the wait ended; ReadOne then returns
        // false and the loop waits again.
        ReadOne();
    }
}

}  // namespace Ostrel

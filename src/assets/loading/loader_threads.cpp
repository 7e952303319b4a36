#include "assets/loading/loader_threads.h"

#include <pthread.h>

#include "assets/loading/request_kinds.h"
#include "platform/engine/core/log.h"

namespace Ostrel {
namespace {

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

LoaderThreads::LoaderThreads()
    : mThread(&LoaderThreads::Work, this, false), mThread2(&LoaderThreads::Work, this, true) {}

LoaderThreads::~LoaderThreads() {
    {
        const std::scoped_lock lock(mLock);
        mIsStop = true;
    }
    mWake.notify_all();
    mThread.join();
    mThread2.join();
}

void LoaderThreads::EnableSecond(bool enabled) {
    const std::scoped_lock lock(mLock);
    mWork2Enabled = enabled;
    mWake.notify_all();
}

void LoaderThreads::Post(Job request) {
    const std::scoped_lock lock(mLock);
    mWorkRequests.push_back(std::move(request));
    mWake.notify_all();
}

bool LoaderThreads::ReadOne() {
    std::unique_lock lock(mLock);
    Job request = TakeFirst(mWorkRequests);
    if (!request) return false;
    lock.unlock();
    Read(std::move(request));
    return true;
}

void LoaderThreads::Read(Job request) {
    Guarded("asset loader", [&] { request->OnWork(); });
    const std::scoped_lock lock(mLock);
    mMainRequests.push_back(std::move(request));
}

LoaderThreads::Job LoaderThreads::TakeRead() {
    const std::scoped_lock lock(mLock);
    return TakeFirst(mMainRequests);
}

void LoaderThreads::Work(bool isSecond) {
    NameThisThread(isSecond ? "Ostrel Asset Async Load2" : "Ostrel Asset Async Load");
    while (true) {
        {
            std::unique_lock lock(mLock);
            mWake.wait(lock, [&] { return mIsStop || (!mWorkRequests.empty() && (!isSecond || mWork2Enabled)); });
            if (mIsStop) return;
        }
        ReadOne();
    }
}

}  // namespace Ostrel

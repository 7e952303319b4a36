// The two threads that read files out of packs, and the queues between them and the main thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Ostrel {

class DataRequest;

// A request is only ever dropped by the main thread, since it may hold assets.
class LoaderThreads {
public:
    using Job = std::shared_ptr<DataRequest>;

    // The second thread starts parked.
    LoaderThreads();
    // Waits for the reads that have begun and drops the rest.
    ~LoaderThreads();

    void EnableSecond(bool enabled);
    void Post(Job request);
    // Does on the calling thread what posting would have a loader thread do.
    void Read(Job request);
    // Reads the oldest waiting file on the calling thread. False when none waits.
    bool ReadOne();
    // The oldest request whose file has been read, or null.
    Job TakeRead();

private:
    void Work(bool isSecond);

    std::mutex mLock;
    std::condition_variable mWake;
    std::deque<Job> mWorkRequests;
    std::deque<Job> mMainRequests;
    bool mIsStop = false;
    bool mWork2Enabled = false;
    std::thread mThread;
    std::thread mThread2;
};

}  // namespace Ostrel

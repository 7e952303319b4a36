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
    void WorkProcessRequest(Job request);
    // Reads the oldest waiting file on the calling thread. False when none waits.
    bool ReadOne();
    // The oldest request whose file has been read, or null.
    Job TakeRead();

private:
    void ThreadWorkProc(bool isSecond);
    // Ends both threads once the reads that have begun are done.
    void Stop();

    std::mutex mLock;
    std::condition_variable workEvent;
    std::deque<Job> workRequests;
    std::deque<Job> mainRequests;
    bool isStop = false;
    bool work2enabled = false;
    std::thread thread;
    std::thread thread2;
};

}  // namespace Ostrel

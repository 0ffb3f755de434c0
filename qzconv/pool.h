#pragma once
// The threads of a run: a queue of tasks that a fixed number of workers
// take in turn, and the admission that keeps the documents in flight to a
// bound, so that a run's memory does not grow with the archive.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qzconv {

class WorkPool {
public:
    explicit WorkPool(unsigned workers);
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;
    // Tasks may submit further tasks.
    void submit(std::function<void()> task);
    // Returns once every task submitted, also those submitted meanwhile, has run.
    void wait();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    size_t busy_ = 0;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

// Counts the documents in flight. A folder's documents are admitted
// together, once the documents in flight leave room for them or none are in
// flight, so that a folder larger than the bound still goes through.
class Admission {
public:
    explicit Admission(size_t bound) : bound_(bound) {}
    void admit(size_t documents);
    void release(size_t documents);

private:
    std::mutex mutex_;
    std::condition_variable room_;
    size_t bound_;
    size_t inFlight_ = 0;
};

}  // namespace qzconv

/*
 * Runs queued tasks on a fixed set of threads and, separately, holds callers back while too many
 * documents are in flight. Workers sleep until a task or the closing flag appears, and run each
 * task with the mutex released. The queue and the busy count change under that one mutex, which
 * lets wait tell a finished pool from one whose last task is still running.
 */
#include "qzconv/pool.h"

namespace qzconv {

WorkPool::WorkPool(unsigned workers)
{
    for (unsigned i = 0; i < workers; ++i)
        threads_.emplace_back([this] { work(); });
}

WorkPool::~WorkPool()
{
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    // Workers leave only when the queue is empty, so tasks still queued are run before the joins
    // return.
    ready_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void WorkPool::submit(std::function<void()> task)
{
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    ready_.notify_one();
}

// Must not be called from a task: that task counts as busy, so the wait would never end.
void WorkPool::wait()
{
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && busy_ == 0; });
}

void WorkPool::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        ready_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
        if (tasks_.empty())
            return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // Counted before the lock is released, so there is no moment when a taken task is neither
        // queued nor busy.
        ++busy_;
        lock.unlock();
        task();
        lock.lock();
        --busy_;
        if (tasks_.empty() && busy_ == 0)
            idle_.notify_all();
    }
}

void Admission::admit(size_t documents)
{
    std::unique_lock lock(mutex_);
    // With a bound of 100 and 80 in flight, 30 more wait until at most 70 are left; 150 wait for
    // 0.
    room_.wait(lock, [&] { return inFlight_ == 0 || inFlight_ + documents <= bound_; });
    inFlight_ += documents;
}

void Admission::release(size_t documents)
{
    {
        std::lock_guard lock(mutex_);
        inFlight_ -= documents;
    }
    // Waiters ask for different amounts, so all are woken to test their own.
    room_.notify_all();
}

}  // namespace qzconv

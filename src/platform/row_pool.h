#pragma once
// A few persistent worker threads that share the rows of the large every-frame pixel jobs
// (scaling, full-display blends) with the calling thread.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A small pool kept for the life of the program; its destructor joins the workers at exit.
class RowPool {
public:
    static RowPool& get() {
        static RowPool pool;
        return pool;
    }
    // Runs fn(0) .. fn(parts - 1), on the workers and the calling thread, and waits for all.
    void run(int parts, const std::function<void(int)>& fn) {
        std::lock_guard<std::mutex> one_caller(call_m_);
        if (workers_.empty()) {
            for (int i = 0; i < parts; ++i) fn(i);
            return;
        }
        {
            std::lock_guard<std::mutex> l(m_);
            job_ = &fn;
            parts_ = parts;
            next_ = 0;
            busy_ = int(workers_.size());
            ++gen_;
        }
        wake_.notify_all();
        for (int i; (i = next_++) < parts;) fn(i);
        std::unique_lock<std::mutex> l(m_);
        done_.wait(l, [&] { return busy_ == 0; });
        job_ = nullptr;
    }
    ~RowPool() {
        {
            std::lock_guard<std::mutex> l(m_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : workers_) t.join();
    }

private:
    RowPool() {
        unsigned n = std::min(std::thread::hardware_concurrency(), 8u);
        for (unsigned i = 1; i < n; ++i) workers_.emplace_back([this] { work(); });
    }
    void work() {
        unsigned seen = 0;
        std::unique_lock<std::mutex> l(m_);
        for (;;) {
            wake_.wait(l, [&] { return stop_ || gen_ != seen; });
            if (stop_) return;
            seen = gen_;
            const auto* job = job_;
            int parts = parts_;
            l.unlock();
            for (int i; (i = next_++) < parts;) (*job)(i);
            l.lock();
            if (--busy_ == 0) done_.notify_one();
        }
    }
    std::mutex call_m_, m_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int parts_ = 0, busy_ = 0;
    std::atomic<int> next_{0};
    unsigned gen_ = 0;
    bool stop_ = false;
    std::vector<std::thread> workers_;
};

#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// One job at a time on a thread of its own: the encoder converts the next
// picture here while it encodes the previous one on the caller's thread.
class ConversionWorker
{
public:
    ConversionWorker();
    ~ConversionWorker();
    ConversionWorker(const ConversionWorker&) = delete;
    ConversionWorker& operator=(const ConversionWorker&) = delete;

    // Starts `job`; the previous one must have been waited for.
    void start(std::function<void()> job);
    // Returns once the started job has ended (at once when none runs).
    void wait();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_;
    bool busy_ = false;
    bool quit_ = false;
    std::thread thread_;
};

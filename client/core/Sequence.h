#pragma once

#include <QtGlobal>

#include <coroutine>
#include <exception>
#include <utility>

class Clock;

// A timed sequence written as straight-line code:
//
//     Sequence DealCards(Seat* seat)
//     {
//         co_await Wait(Constants::AnimationTiming::CardDistributionIntervalTime);
//         ...
//         co_await NextFrame();
//     }
//     Clock::Instance()->Start(panel, DealCards(seat));
//
// A sequence does nothing until the clock starts it; the clock then runs it up to its first wait
// at once and resumes it on its ticks. It ends when it returns, or when the clock stops it (its
// owner hides or is destroyed): a stopped sequence is never resumed again and its locals are
// destroyed. Objects a sequence uses must be owned by its owner or outlive it (or be held through
// a QPointer and checked after each wait). Parameters are copied into the sequence, so take them
// by value; a capturing lambda must not be a sequence, as its captures die with the lambda.
class Sequence
{
public:
    struct promise_type
    {
        Clock* clock = nullptr;
        quint64 id = 0;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept { }
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    { }
    Sequence& operator=(Sequence&&) = delete;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence()
    {
        if (m_handle)
            m_handle.destroy();
    }

    // Hands the coroutine over (to the clock).
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Sequence(Handle handle)
        : m_handle(handle)
    { }

    Handle m_handle;
};

// `co_await Wait(seconds)`: resumes the sequence when that much clock time has passed since it
// started waiting, measured from the exact moment its previous wait ended, so consecutive waits
// add up exactly. A wait of zero or less does not suspend.
struct WaitAwaiter
{
    qint64 micros = 0;

    bool await_ready() const noexcept { return micros <= 0; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept { }
};
WaitAwaiter Wait(double seconds);

// `co_await NextFrame()`: resumes the sequence at the end of the next frame.
struct NextFrameAwaiter
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept { }
};
NextFrameAwaiter NextFrame();

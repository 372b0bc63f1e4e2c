#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class Behaviour;

// Owns every running routine. Resumes them once per frame after Update, in the order they were
// started; a routine dies with its behaviour's object (inactive or destroyed) and never resumes.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour* owner);
    void ResumeAll();
    void Clear();
    int Count() const;

private:
    struct Entry {
        std::uint64_t id;
        const Behaviour* owner;
        std::shared_ptr<ObjectControl> ownerControl;
        Routine::Handle root;
        bool stopped = false;
        bool finished = false;
        int executing = 0;
    };

    bool Ready(const RoutineWait& wait) const;
    // Resumes the routine's innermost frame and unwinds finished nested frames. Returns the
    // exception of a failed step, if any.
    std::exception_ptr Run(Entry& entry, Routine::Handle leaf);
    void EndIfIdle(Entry& entry);
    template <typename Match>
    void StopWhere(Match match);
    void Sweep();

    // Entries stay where they were made (a deque grows by blocks and never moves them); ended
    // ones wait in mSpare for the next starts, so a start allocates nothing once the store has
    // grown to the most routines alive at once.
    std::deque<Entry> mStore;
    std::vector<Entry*> mEntries;  // in start order
    std::vector<Entry*> mSpare;
    std::uint64_t mNextId = 1;
    int mResumeDepth = 0;  // walks over the entries in progress; sweeping waits for them
};

}  // namespace engine

/*
 * Runs coroutines in steps: Start takes a routine's first step at once, and ResumeAll continues
 * those whose innermost wait is over. Both use Run to resume a frame and climb to its parents as
 * nested routines finish. Ending takes two stages: an entry is first marked stopped or finished,
 * then EndIfIdle destroys its frames once none of its steps is executing. Sweep later moves such
 * entries to the spare list, and mResumeDepth puts that off while a walk over mEntries is in
 * progress.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// The innermost nested routine is the one whose wait decides when the chain goes on; the frames
// above it only wait for their child.
Routine::Handle Leaf(Routine::Handle root) {
    while (root.promise().child) root = root.promise().child;
    return root;
}

// Promises link only downwards, so the parent is found by walking from the root; the result is
// empty when leaf is the root itself.
Routine::Handle ParentOf(Routine::Handle root, Routine::Handle leaf) {
    for (auto h = root; h; h = h.promise().child)
        if (h.promise().child == leaf) return h;
    return {};
}

}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner || !owner->IsAlive() || !owner->gameObject() ||
        !owner->gameObject()->activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the object '" +
                   (owner && owner->gameObject() ? owner->gameObject()->name() : std::string("?")) +
                   "' is inactive");
        return {};
    }
    Entry* entry = nullptr;
    if (mSpare.empty()) {
        entry = &mStore.emplace_back();
    } else {
        entry = mSpare.back();
        mSpare.pop_back();
        *entry = Entry{};
    }
    entry->id = mNextId++;
    entry->owner = owner;
    // Lets ResumeAll find out that the owner is gone without touching the owner pointer.
    entry->ownerControl = owner->Control();
    entry->root = routine.Release();
    Entry& e = *entry;
    // Listed before the first step runs, so a stop request made during that step can find the
    // entry.
    mEntries.push_back(entry);
    RoutineHandle handle{e.id};

    auto failure = Run(e, e.root);
    // Over within its first step: there is nothing left to name.
    if (e.finished || e.stopped) handle = {};
    EndIfIdle(e);
    // Inside a walk, sweeping would shift the entries under its index, so the walk's own end does
    // it.
    if (mResumeDepth == 0) Sweep();
    // Thrown only after the entry is cleaned up, so a failed first step leaves no routine behind.
    if (failure) std::rethrow_exception(failure);
    return handle;
}

std::exception_ptr RoutineScheduler::Run(Entry& entry, Routine::Handle leaf) {
    // While this is above zero EndIfIdle leaves the frames alone, so a routine may stop itself in
    // the middle of a step.
    ++entry.executing;
    std::exception_ptr failure;
    leaf.resume();
    // If A awaits B and B awaits C, the end of C resumes B in the same call, and the end of B then
    // resumes A. The loop leaves off at the first frame that suspends again, or once the entry is
    // stopped.
    while (!entry.stopped) {
        if (!leaf.done()) break;
        // Copied out now, because the promise holding it goes away when the frame is destroyed.
        auto exception = leaf.promise().exception;
        if (leaf == entry.root) {
            entry.finished = true;
            failure = exception;
            break;
        }
        auto parent = ParentOf(entry.root, leaf);
        leaf.destroy();
        parent.promise().child = {};
        if (exception) {
            entry.finished = true;
            failure = exception;
            break;
        }
        leaf = parent;
        leaf.resume();
    }
    --entry.executing;
    return failure;
}

void RoutineScheduler::EndIfIdle(Entry& entry) {
    // Destroying a coroutine that is not suspended is undefined behaviour, so an executing entry
    // is only marked; whoever called Run calls this again afterwards.
    if (entry.executing > 0 || !entry.root) return;
    // Detach first: the frame's destructors may reach this entry again.
    if (entry.stopped || entry.finished) DestroyRoutineChain(std::exchange(entry.root, {}));
}

bool RoutineScheduler::Ready(const RoutineWait& wait) const {
    const int frame = Time::frameCount();
    switch (wait.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            // The strict comparison makes a wait last at least until the next frame: one begun in
            // frame 10 is ready in frame 11 at the earliest. The timed waits below share this,
            // even with zero seconds.
            return frame > wait.frame;
        case RoutineWait::Kind::ScaledUntil:
            return frame > wait.frame && detail::CurrentScaledTime() >= wait.deadline;
        case RoutineWait::Kind::RealUntil:
            return frame > wait.frame && detail::CurrentRealTime() >= wait.deadline;
        case RoutineWait::Kind::Until:
            // The predicate is not called in the frame the wait began, and an empty one counts as
            // true.
            return frame > wait.frame && (!wait.until || wait.until());
        case RoutineWait::Kind::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeAll() {
    ++mResumeDepth;
    // Fixed before the walk: routines started during it have already taken their first step and
    // get their next chance in a later call.
    const std::size_t count = mEntries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *mEntries[i];
        if (e.stopped || e.finished || !e.root) continue;
        if (!e.ownerControl->object) {
            e.stopped = true;
            EndIfIdle(e);
            continue;
        }
        auto leaf = Leaf(e.root);
        if (!Ready(leaf.promise().wait)) continue;
        auto failure = Run(e, leaf);
        // Logged rather than thrown, so one failing routine does not keep the rest from their
        // step.
        if (failure) Log::Error("Routine ended by an exception: " + Log::Describe(failure));
        EndIfIdle(e);
    }
    --mResumeDepth;
    Sweep();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    StopWhere([id = handle.id](const Entry& e) { return e.id == id; });
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    // Only compares addresses; the owner is not dereferenced.
    StopWhere([owner](const Entry& e) { return e.owner == owner; });
}

// Ending a routine runs its frame's destructors, which may start or stop routines: walk by
// index (entries are stable, the vector may grow) and sweep only once no walk is in progress.
template <typename Match>
void RoutineScheduler::StopWhere(Match match) {
    ++mResumeDepth;
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        Entry& e = *mEntries[i];
        if (e.stopped || !match(e)) continue;
        e.stopped = true;
        EndIfIdle(e);
    }
    --mResumeDepth;
    if (mResumeDepth == 0) Sweep();
}

void RoutineScheduler::Sweep() {
    // Ended entries are kept for the next starts, in order for the rest.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        Entry* e = mEntries[i];
        // An entry stopped during its own step still has its root and a raised executing count, so
        // it stays listed until a later sweep.
        if ((e->stopped || e->finished) && e->executing == 0 && !e->root) {
            e->ownerControl.reset();
            mSpare.push_back(e);
        } else {
            // Moves survivors forward over the gaps: with A, B, C and B ended, the list becomes A,
            // C.
            mEntries[kept++] = e;
        }
    }
    mEntries.resize(kept);
}

void RoutineScheduler::Clear() {
    ++mResumeDepth;
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        Entry& e = *mEntries[i];
        e.stopped = true;
        // An executing entry keeps its frames here; the stopped mark ends the loop in Run, and
        // EndIfIdle then destroys them.
        if (e.executing == 0 && e.root) DestroyRoutineChain(std::exchange(e.root, {}));
    }
    --mResumeDepth;
    if (mResumeDepth == 0) Sweep();
}

int RoutineScheduler::Count() const {
    int n = 0;
    // Ended entries may still be listed until the next sweep, so they are left out by their marks.
    for (auto& e : mEntries) n += (!e->stopped && !e->finished) ? 1 : 0;
    return n;
}

}  // namespace engine

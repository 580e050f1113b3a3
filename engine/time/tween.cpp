/*
 * Builds a script as groups of parallel steps and plays it on a nanosecond clock. The tween_ calls
 * append steps, advance adds frame time to the current group, and run_current_group brings each
 * step to that time. Time left when a group ends passes to the next, so one frame can run through
 * several short groups. A step can call outside code, so validity, pause and owner are checked
 * again after each one.
 */
#include "engine/time/tween.h"

#include <algorithm>
#include <cstdio>

namespace engine {

template <typename T>
PropertyTweener<T>& Tween::append_named(Node* target, std::string_view name, T final_value, double seconds) {
    // A null target or missing property still appends a step. It finishes at group time 0 on its
    // first update, so the grouping of the steps around it stays as written.
    Property<T> property = target ? find_property_of<T>(*target, name) : Property<T>{};
    if (target && !property)
        std::fprintf(stderr, "TWEEN: NODE '%s' HAS NO PROPERTY '%.*s' OF THAT KIND\n", target->get_name().c_str(),
                     int(name.size()), name.data());
    return tween_property<T>(target, std::move(property), final_value, seconds);
}

PropertyTweener<float>& Tween::tween_property(Node* target, std::string_view name, float final_value, double seconds) {
    return append_named(target, name, final_value, seconds);
}
PropertyTweener<Vec2>& Tween::tween_property(Node* target, std::string_view name, Vec2 final_value, double seconds) {
    return append_named(target, name, final_value, seconds);
}
PropertyTweener<Color>& Tween::tween_property(Node* target, std::string_view name, Color final_value, double seconds) {
    return append_named(target, name, final_value, seconds);
}

IntervalTweener& Tween::tween_interval(double seconds) {
    return append(std::make_unique<IntervalTweener>(duration_ns(seconds)));
}

CallbackTweener& Tween::tween_callback(std::function<void()> fn) {
    return append(std::make_unique<CallbackTweener>(std::move(fn)));
}

Tween& Tween::set_parallel(bool on) {
    parallel_ = on;
    return *this;
}
Tween& Tween::parallel() {
    parallel_next_ = true;
    return *this;
}
// Wins over parallel() and set_parallel() for the next step. Appending that step clears both
// one-shot flags.
Tween& Tween::chain() {
    chain_next_ = true;
    return *this;
}
Tween& Tween::set_loops(int loops) {
    // A negative count becomes 0, which means endless.
    loops_ = std::max(0, loops);
    return *this;
}
Tween& Tween::set_trans(Trans trans) {
    trans_ = trans;
    return *this;
}
Tween& Tween::set_ease(Ease ease) {
    ease_ = ease;
    return *this;
}

// Only flips a flag and leaves the steps in place, so a callback can kill its own tween without
// destroying the function it is running in.
void Tween::kill() { valid_ = false; }
void Tween::pause() { paused_ = true; }
void Tween::play() { paused_ = false; }
bool Tween::is_running() const { return is_valid() && !paused_; }
bool Tween::is_valid() const { return valid_ && owner_; }

bool Tween::run_current_group() {
    Group* group = &groups_[current_];
    if (!group_begun_) {
        group_begun_ = true;
        for (auto& step : group->steps) step->begin();
    }
    // By index and looked up again: a callback may append steps.
    for (size_t i = 0; i < groups_[current_].steps.size(); ++i) {
        groups_[current_].steps[i]->update(group_elapsed_ns_);
        // A pause here keeps the group's elapsed time. Finished steps ignore further updates, so
        // after play() only the unfinished ones do any work.
        if (!valid_ || paused_ || !owner_) return false;
    }
    group = &groups_[current_];
    int64_t end = 0;
    for (auto& step : group->steps) {
        if (!step->is_done()) return false;
        end = std::max(end, step->end_ns());
    }
    // With steps of 100 ms and 50 ms at 116 ms elapsed, end is 100 ms and 16 ms carries over.
    group_elapsed_ns_ -= end;  // the rest carries into the next group
    if (end > 0) loop_took_time_ = true;
    return true;
}

void Tween::advance(int64_t delta_ns) {
    if (!valid_ || paused_) return;
    Node* owner = owner_.get();
    if (!owner) {
        kill();
        return;
    }
    if (!owner->is_inside_tree()) return;  // held while its owner is out of the tree

    group_elapsed_ns_ += delta_ns;
    while (valid_) {
        if (current_ >= groups_.size()) {
            ++loops_done_;
            if (loops_ != 0 && loops_done_ >= loops_) {
                valid_ = false;
                finished.emit();
                return;
            }
            // The elapsed time is kept, so the next loop starts with the rest of the frame and the
            // loops do not drift.
            current_ = 0;
            group_begun_ = false;
            // An endless script whose steps all took zero time would spin in this while loop
            // forever, so it gives up the frame here.
            bool stall = loops_ == 0 && !loop_took_time_;
            loop_took_time_ = false;
            if (stall) {
                group_elapsed_ns_ = 0;
                return;
            }
        }
        if (!run_current_group()) {
            // False also means still going, paused or killed. Only an owner freed by one of the
            // steps needs the kill.
            if (!owner_) kill();
            return;
        }
        ++current_;
        group_begun_ = false;
    }
}

void Tween::release() { groups_.clear(); }

}  // namespace engine

#pragma once
// The positions of the raises running over a list of callbacks, so that a change to the list
// made by a callee moves them with it: no entry is skipped or called twice because another
// was inserted or erased before it. Raises may nest (a callee raising the same list), so each
// raise keeps its cursor on its own stack frame and links it here. No allocation.

#include <cstddef>

namespace engine {

class RaiseCursors {
public:
    struct Cursor {
        size_t next = 0;  // index of the next entry to call
        size_t end = 0;   // one past the last entry this raise calls
    };

    // Links a cursor for the lifetime of one raise (also when a callee throws).
    class Scope {
    public:
        Scope(RaiseCursors& cursors, size_t end) : cursors_(cursors), outer_(cursors.innermost_) {
            cursor.end = end;
// GCC cannot see that the destructor unlinks the scope again.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
            cursors_.innermost_ = this;
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        }
        ~Scope() {
            cursors_.innermost_ = outer_;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        Cursor cursor;

    private:
        friend class RaiseCursors;
        RaiseCursors& cursors_;
        Scope* outer_;
    };

    RaiseCursors() = default;
    // A copy has no raises of its own; assigning keeps the raises of the target.
    RaiseCursors(const RaiseCursors&) {}
    RaiseCursors& operator=(const RaiseCursors&) {
        return *this;
    }

    // An entry was inserted at `index`: raises past it move on by one, and a raise that would
    // reach it calls it.
    void Inserted(size_t index) {
        for (Scope* s = innermost_; s; s = s->outer_) {
            s->cursor.next += index < s->cursor.next ? 1 : 0;
            s->cursor.end += index < s->cursor.end ? 1 : 0;
        }
    }
    // The entry at `index` was erased: raises past it move back by one.
    void Erased(size_t index) {
        for (Scope* s = innermost_; s; s = s->outer_) {
            s->cursor.next -= index < s->cursor.next ? 1 : 0;
            s->cursor.end -= index < s->cursor.end ? 1 : 0;
        }
    }
    // Every entry was erased: the running raises end.
    void Cleared() {
        for (Scope* s = innermost_; s; s = s->outer_) {
            s->cursor = {};
        }
    }

private:
    Scope* innermost_ = nullptr;
};

}  // namespace engine

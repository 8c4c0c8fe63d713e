#include "engine/timers/Timers.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

// Ids are unique for the process, so a Disposable outliving its world stays harmless.
uint64_t NextId() {
    static uint64_t next = 1;
    return next++;
}

// Game time is a sum of float steps: a timer due "now" must not slip a frame on rounding.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

struct Timers::Entry {
    uint64_t id;
    Stream::Kind kind;
    double due;      // Seconds: game time at which it fires
    int64_t frames;  // Frames: timer phases still to wait
    int64_t createdFrame;
    std::function<bool()> takeWhile;
    ObjectId untilDisable;
    ObjectId untilDestroy;
    std::function<void()> onNext;
    std::function<void()> onCompleted;
    bool ended = false;
};

Timers::Timers() = default;
Timers::~Timers() = default;

Stream Stream::Timer(float seconds) {
    return Stream(Kind::Seconds, seconds);
}
Stream Stream::TimerFrame(int frames) {
    return Stream(Kind::Frames, frames);
}
Stream Stream::EveryUpdate() {
    return Stream(Kind::EveryFrame, 0);
}

Stream& Stream::TakeWhile(std::function<bool()> predicate) {
    takeWhile_ = std::move(predicate);
    return *this;
}

Stream& Stream::TakeUntilDisable(const Component& owner) {
    untilDisable_ = owner.Id();
    return *this;
}

Stream& Stream::TakeUntilDestroy(const Component& owner) {
    untilDestroy_ = owner.Id();
    return *this;
}

Disposable Stream::Subscribe(std::function<void()> onNext, std::function<void()> onCompleted) {
    return World::Current().GetTimers().Add(std::move(*this), std::move(onNext),
                                            std::move(onCompleted));
}

Disposable Timers::Add(Stream&& stream, std::function<void()> onNext,
                       std::function<void()> onCompleted) {
    const TimeState& time = World::Current().GetTime();
    auto entry = std::make_unique<Entry>();
    entry->id = NextId();
    entry->kind = stream.kind_;
    entry->due = time.gameTime + stream.amount_ - kTimeTolerance;
    entry->frames = std::max<int64_t>(1, static_cast<int64_t>(stream.amount_));
    entry->createdFrame = time.frameCount;
    entry->takeWhile = std::move(stream.takeWhile_);
    entry->untilDisable = stream.untilDisable_;
    entry->untilDestroy = stream.untilDestroy_;
    entry->onNext = std::move(onNext);
    entry->onCompleted = std::move(onCompleted);
    Disposable handle(entry->id);
    entries_.push_back(std::move(entry));
    return handle;
}

bool Timers::OwnerStopped(const Entry& entry) {
    if (entry.untilDestroy) {
        Object* owner = ResolveObject(entry.untilDestroy);
        if (!owner || owner->IsDestroying()) {
            return true;
        }
    }
    if (entry.untilDisable) {
        auto* owner = static_cast<Component*>(ResolveObject(entry.untilDisable));
        if (!owner || !owner->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

void Timers::Tick(double gameTime, int64_t frame) {
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.ended || (entry.kind != Stream::Kind::Seconds && entry.createdFrame == frame)) {
            continue;
        }
        try {
            bool emit = false;
            bool complete = false;
            if (OwnerStopped(entry) || (entry.takeWhile && !entry.takeWhile())) {
                complete = true;
            } else {
                switch (entry.kind) {
                    case Stream::Kind::Seconds:
                        emit = complete = gameTime >= entry.due;
                        break;
                    case Stream::Kind::Frames:
                        emit = complete = --entry.frames <= 0;
                        break;
                    case Stream::Kind::EveryFrame:
                        emit = true;
                        break;
                }
            }
            if (emit && entry.onNext) {
                entry.onNext();
            }
            if (complete && !entry.ended) {
                entry.ended = true;
                if (entry.onCompleted) {
                    entry.onCompleted();
                }
            }
        } catch (const std::exception& error) {
            entry.ended = true;  // a faulty subscription ends; the others go on
            Debug::LogException(error, nullptr, "timer callback");
        }
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->ended; });
}

void Timers::Clear() {
    entries_.clear();
}

size_t Timers::ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->ended; }));
}

Timers::Entry* Timers::FindEntry(uint64_t id) const {
    for (const auto& entry : entries_) {
        if (entry->id == id) {
            return entry.get();
        }
    }
    return nullptr;
}

void Disposable::Dispose() {
    if (id_ == 0 || !World::HasCurrent()) {
        return;
    }
    if (Timers::Entry* entry = World::Current().GetTimers().FindEntry(id_)) {
        entry->ended = true;
    }
}

bool Disposable::IsActive() const {
    if (id_ == 0 || !World::HasCurrent()) {
        return false;
    }
    Timers::Entry* entry = World::Current().GetTimers().FindEntry(id_);
    return entry && !entry->ended;
}

}  // namespace engine

#pragma once
// One flying coin: moves towards its end position at `speed` world units per second and, on
// arrival, credits its share to the balance and goes back to the pool "CoinsPool". It is not
// snapped onto the target.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class CoinMover : public engine::Component {
public:
    // Starts the flight to endPosition (its z forced to 0), crediting countReward on arrival.
    void MoveAt(engine::Vector3 endPosition, int countReward);

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    int CountReward() const { return countReward_; }

protected:
    void Update() override;

private:
    float speed_ = 1.f;
    engine::Vector3 endPosition_{0.f};
    int countReward_ = 0;
};

#pragma once
// The result of a level, carried by EventManager::OnEndGame.

struct EndGameStatus {
    bool win = false;     // true when the level was won
    float percent = 0.f;  // match of the finished face with the target face, 0 to 100
};

#pragma once
// Keeps the score across levels and ends the game: AddScore logs "Score: " + score, GameOver
// logs "Game Over!", and R after the game is over clears the score and reloads the level.
// LoadNextLevel loads the next level, or the first after the last. Single and kept across loads.
// Main thread only.

#include "samples/common/SingleComponent.h"

namespace samples {

class GameManager1 : public SingleComponent<GameManager1> {
public:
    int Score() const { return _score; }
    bool IsGameOver() const { return _gameOver; }

    void AddScore(int amount);
    void GameOver();
    void LoadNextLevel();

protected:
    void Awake() override;
    void Update() override;

private:
    int _score = 0;
    bool _gameOver = false;
};

}  // namespace samples

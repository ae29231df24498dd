#pragma once
// Level flow across loads (see LevelDirector), with Escape pausing (time scale 0, again for 1)
// and a coin total. Main thread only.

#include "samples/managers/LevelDirector.h"
#include "samples/managers/PauseToggle.h"

namespace samples {

class GameManager5 : public LevelDirector<GameManager5> {
public:
    int Coins() const { return _coins; }
    void AddCoins(int amount) { _coins += amount; }

protected:
    void Update() override { PauseToggle::Poll(); }

private:
    int _coins = 0;
};

}  // namespace samples

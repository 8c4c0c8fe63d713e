#pragma once
// The player's coin balance, persisted under "CoinsCount". Before its first frame the game's
// overrides (GameData::Overrides) may force it (Enable on and Coins not -1), written to the
// store.

#include "src/framework/PrefsKeys.h"
#include "src/framework/PrefsValue.h"
#include "src/framework/Singleton.h"

class CoinsManager : public Singleton<CoinsManager> {
public:
    PrefsValue<int> CoinsCount{PrefsKeys::CoinsCount, 0, PrefsRange::NonNegative()};

protected:
    void AwakeSingletone() override { CoinsCount.ReserveKey(); }
    void Start() override;
};

#pragma once
// The two improvements: persisted levels (from 0; labels show level + 1) and prices, which
// start at 10 and which nothing changes. Before its first frame the game's overrides
// (GameData::Overrides) may force the levels (Enable on, each unless -1), written to the store.

#include "src/framework/PrefsKeys.h"
#include "src/framework/PrefsValue.h"
#include "src/framework/Singleton.h"
#include "src/framework/ValueObservable.h"

class PurchasesManager : public Singleton<PurchasesManager> {
public:
    PrefsValue<int> Improvement0Level{PrefsKeys::Improvement0Level, 0, PrefsRange::NonNegative()};
    PrefsValue<int> Improvement1Level{PrefsKeys::Improvement1Level, 0, PrefsRange::NonNegative()};
    ValueObservable<int> Improvement0Price{10};
    ValueObservable<int> Improvement1Price{10};

    // Improvement 0 when isFirst, else improvement 1; the widgets choose theirs this way.
    PrefsValue<int>& ImprovementLevel(bool isFirst) {
        return isFirst ? Improvement0Level : Improvement1Level;
    }
    ValueObservable<int>& ImprovementPrice(bool isFirst) {
        return isFirst ? Improvement0Price : Improvement1Price;
    }

protected:
    void AwakeSingletone() override {
        Improvement0Level.ReserveKey();
        Improvement1Level.ReserveKey();
    }
    void Start() override;
};

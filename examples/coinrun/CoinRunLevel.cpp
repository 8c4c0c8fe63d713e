/*
 * Reads a level from JSON, checking each value as it is read so that an error points at its own
 * field, and returns the coins in track order.
 */
#include "examples/coinrun/CoinRunLevel.h"

#include <algorithm>

#include "src/data/JsonAsset.h"

CoinRunLevel LoadCoinRunLevel(const std::filesystem::path& file) {
    const JsonDocument document(file);
    const JsonField root = document.Root();
    root.ExpectOnly({"length", "speed", "coins"});
    CoinRunLevel level;
    const JsonField length = root.Member("length");
    level.length = length.Float();
    // Written as a negation so that NaN fails too.
    if (!(level.length > 0.f)) {
        length.Fail("expected a length above 0");
    }
    const JsonField speed = root.Member("speed");
    level.speed = speed.Float();
    if (!(level.speed > 0.f)) {
        speed.Fail("expected a speed above 0");
    }
    for (const JsonField& coin : root.Member("coins").Array()) {
        coin.ExpectOnly({"lane", "at"});
        const JsonField lane = coin.Member("lane");
        const JsonField at = coin.Member("at");
        CoinSpot spot{lane.Int(), at.Float()};
        if (spot.lane < -1 || spot.lane > 1) {
            lane.Fail("expected a lane of -1, 0 or 1");
        }
        // Both ends are allowed. The track's length has to be read before the coins for this
        // check.
        if (!(spot.at >= 0.f && spot.at <= level.length)) {
            at.Fail("expected a distance inside the track");
        }
        level.coins.push_back(spot);
    }
    // Runner::PickUpCoins walks the coins with an index that only moves forward, so it needs them
    // by distance. Coins at the same distance keep their order in the file.
    std::ranges::stable_sort(level.coins, {}, &CoinSpot::at);
    return level;
}

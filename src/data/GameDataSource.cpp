/*
 * Keeps one process-wide set of reader functions and calls through it on each query, caching
 * nothing.
 */
#include "src/data/GameDataSource.h"

namespace {
GameDataSource& Source() {
    static GameDataSource source;
    return source;
}
}  // namespace

void GameData::SetSource(const GameDataSource& source) {
    // Replaces the whole set, so a reader left out of the new source falls back to null or 0.
    Source() = source;
}

const ArtInstaller* GameData::Art() {
    return Source().Art ? Source().Art() : nullptr;
}

const OverridesInstaller* GameData::Overrides() {
    return Source().Overrides ? Source().Overrides() : nullptr;
}

int GameData::LevelsFinished() {
    return Source().LevelsFinished ? Source().LevelsFinished() : 0;
}

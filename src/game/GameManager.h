#pragma once
// Holds the configuration assets, keeps the result of the last level, opens the end menu when
// the level ends, and empties the event hub when the level scene goes away.

#include <functional>
#include <string_view>

#include "engine/core/Engine.h"
#include "src/data/ArtInstaller.h"
#include "src/data/DataInstaller.h"
#include "src/data/OverridesInstaller.h"
#include "src/framework/EndGameStatus.h"
#include "src/framework/Singleton.h"

class GameManager : public Singleton<GameManager> {
public:
    // Opens a menu by name with the menu manager's select flag.
    using MenuOpener = std::function<void(std::string_view menuName, bool select)>;

    DataInstaller dataInstaller;
    ArtInstaller artInstaller;
    OverridesInstaller overridesInstaller;

    // The result of the level that ended last in this scene; win false, percent 0 until then.
    const EndGameStatus& Status() const { return status_; }

    // The menu manager's Open, set by the scene; while empty, no menu opens.
    void SetMenuOpener(MenuOpener opener) { menuOpener_ = std::move(opener); }

protected:
    // Registers this game's readers of its installers and level counter with the template;
    // OnDestroy takes them back.
    void AwakeSingletone() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnEndGame(EndGameStatus status);

    EndGameStatus status_;
    MenuOpener menuOpener_;
};

#pragma once
// Hands out the bots' nicknames from the data asset's list, none twice in a scene, and
// their flag icons (sprite tags of the label's flag sheet).
//
// A scene should not start more name labels than the list holds; when it does, the extra
// pulls reuse a random name with a number suffix ("Maverick 2", "Maverick 3", ...) and log a
// warning, so every bot still gets a distinct label.

#include <memory>
#include <string>
#include <vector>

#include "src/data/DataInstaller.h"
#include "src/framework/Singleton.h"

class NickManager : public Singleton<NickManager> {
public:
    static constexpr int kFlagCount = 20;  // sprites 0..19 of the flag sheet

    void SetDataInstaller(std::shared_ptr<const DataInstaller> installer) {
        dataInstaller_ = std::move(installer);
    }

    std::string PullRandomNick();
    std::string GetRandomFlag() const;  // "<sprite=N>", N uniform in 0..19

protected:
    void AwakeSingletone() override;

private:
    std::string OverflowNick();

    std::shared_ptr<const DataInstaller> dataInstaller_;
    std::vector<std::string> freeNicks_;
    int overflowCount_ = 0;  // pulls after the list ran out
};

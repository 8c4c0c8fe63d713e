// A world's services go after its objects, in the reverse order they were made, so a service
// that asked for another in its constructor still has it while it goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/WorldService.h"

namespace engine {
namespace {

std::vector<std::string>& Gone() {
    static std::vector<std::string> gone;
    return gone;
}

struct Base : WorldService {
    explicit Base(World&) {}
    ~Base() override { Gone().push_back("Base"); }
    bool alive = true;
};

// Needs Base while it goes, as a temporary-texture pool needs the world's backend.
struct NeedsBase : WorldService {
    explicit NeedsBase(World& world) : base(world.Service<Base>()) {}
    ~NeedsBase() override { Gone().push_back(base.alive ? "NeedsBase" : "NeedsBase after Base"); }
    Base& base;
};

struct Later : WorldService {
    explicit Later(World&) {}
    ~Later() override { Gone().push_back("Later"); }
};

// Its object goes before any service: the service it reaches in OnDestroy is still there.
class UsesLater : public Component {
protected:
    void OnDestroy() override {
        if (!GetWorld().FindService<Later>()) {
            Gone().push_back("no Later in OnDestroy");
        }
    }
};

TEST(WorldServices, GoAfterTheObjectsInTheReverseOrderTheyWereMade) {
    Gone().clear();
    {
        World world;
        EXPECT_EQ(world.FindService<Base>(), nullptr);  // made on first use only
        world.Service<NeedsBase>();
        world.Service<Later>();
        EXPECT_EQ(&world.Service<Base>(), world.FindService<Base>());  // one of each
        GameObject::Create("User").AddComponent<UsesLater>();
    }
    EXPECT_EQ(Gone(), (std::vector<std::string>{"Later", "NeedsBase", "Base"}));
}

}  // namespace
}  // namespace engine

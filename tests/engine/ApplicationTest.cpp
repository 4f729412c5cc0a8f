/*
 * Checks which links are handed to the platform, and that events arriving while analytics is off
 * are dropped for good. A component in a test world records each focus change, so a test can
 * compare the whole sequence once the ticks have delivered it.
 */
#include "engine/host/Application.h"

#include "engine/host/Analytics.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class FocusWatcher : public Component {
public:
    std::vector<bool> changes;

protected:
    void OnApplicationFocus(bool hasFocus) override { changes.push_back(hasFocus); }
};

} // namespace

TEST(Application, OpensOnlyWebLinksAndThenLosesAndRegainsFocus) {
    TestWorld world;
    const auto watcher = world.Add<FocusWatcher>();
    for (const char* link : {"file:///etc/passwd", "market://details", "--help", "https://", ""})
        EXPECT_FALSE(Application::OpenUrl(link)) << link;
    // The scheme counts whatever its case, and the platform must get the link exactly as written.
    EXPECT_TRUE(Application::OpenUrl("HTTPS://example.org"));
    world.Tick(3);
    EXPECT_THAT(world.devices.platform.openedUrls, ElementsAre("HTTPS://example.org"));
    EXPECT_THAT(watcher->changes, ElementsAre(false, true));
}

TEST(Analytics, DropsEventsWhileItIsOff) {
    const TestWorld world;
    Analytics::SetEnabled(false);
    Analytics::CustomEvent("before_consent");
    Analytics::SetEnabled(true);
    Analytics::CustomEvent("after_consent");
    EXPECT_THAT(Analytics::RecentEvents(), ElementsAre(testing::Field(&AnalyticsEvent::name, "after_consent")));
}

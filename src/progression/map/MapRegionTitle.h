#pragma once

#include "engine/scene/Component.h"
#include "progression/map/Map.h"

class GUIControl;

// The name of one landscape, a control that springs up when the landscape comes into view.
struct MapRegionName {
    static void Describe(engine::Fields<MapRegionName>& fields);

    LevelBackgroundType backgroundType = LevelBackgroundType::None;
    engine::Ref<GUIControl> control;
};

// Names the landscape at the middle of the screen, from one place above the scrolling map, so that no name slides
// out of view or under the buttons. The landscape is that of the point nearest to the title.
class MapRegionTitle : public engine::Component {
public:
    static void Describe(engine::Fields<MapRegionTitle>& fields);
    void Validate(engine::ContentCheck& check) const override;

    LevelBackgroundType Shown() const { return shown; }

protected:
    void LateUpdate() override;

private:
    LevelBackgroundType LandscapeInView() const;

    engine::Ref<Map> map;
    std::vector<MapRegionName> names;

    LevelBackgroundType shown = LevelBackgroundType::None;
};

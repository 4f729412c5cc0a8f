#pragma once

#include "core/tweens/Forward.h"
#include "engine/scene/Component.h"
#include "ui/sprites/spxSpriteCollectionData.h"

class GUILayoutCell;
class spxSprite;
enum class ObjectType : int;

// One obstacle on the minimap. It grows in and shrinks out, and two weighted cells place it along the strip.
class MinimapIcon : public engine::Component {
public:
    struct IconSetingsByType {
        static void Describe(engine::Fields<IconSetingsByType>& fields);

        ObjectType type{};
        int order = 0; // higher covers lower
    };

    static void Describe(engine::Fields<MinimapIcon>& fields);

    // Without a name it shows no picture.
    void SetIcon(engine::Ref<spxSpriteCollectionData> newCollection, std::string_view spriteName, ObjectType type);
    // From 0 at the right end of the strip to 1 at the left.
    void SetOffset(float share);

    void Show(float scaleDuration);
    // Switches its object off at the end.
    void Hide(float scaleDuration, engine::Action<> action);

private:
    engine::Routine GrowFromNextFrame();

    engine::Ref<spxSprite> icon;
    engine::Ref<GUILayoutCell> offsetLeft;
    engine::Ref<GUILayoutCell> offset;
    engine::Ref<TweenScale> sizeTweener;
    std::vector<IconSetingsByType> offsets;

    engine::RoutineHandle growth;
};

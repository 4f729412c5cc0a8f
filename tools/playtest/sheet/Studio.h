#pragma once

#include "engine/render/MeshRenderer.h"
#include "playtest/Stage.h"

namespace playtest {

// What is written on a picture.
struct Captions {
    std::string title;
    std::string footer;
    std::string remark; // highlighted
};

// Takes captioned pictures of one thing at a time, against sky and sand. The sand begins at y = 0.
class Studio {
public:
    Studio(int pictureWidth, bool showsColliders);

    static int HeightFor(int pictureWidth) { return pictureWidth * 3 / 4; }

    Stage& GetStage() { return stage; }

    // Widens the bounds to what is drawn at and below the object now, measured from its position.
    void Measure(const engine::SceneObject& subject, engine::Bounds& bounds);
    // Runs one tick. The picture holds the bounds, which are measured from the subject.
    engine::Image Shoot(const engine::SceneObject& subject, const engine::Bounds& bounds, const Captions& captions);

private:
    // A mesh in the pixels of the virtual screen, with a camera of its own.
    engine::Ref<engine::MeshRenderer> AddPane(engine::Layer layer, int depth);
    void Write(std::string_view text, engine::Vector2 pen, engine::Color color);
    void OutlineColliders(const engine::SceneObject& subject);

    Stage stage;
    float lineHeight; // of captions, on the virtual screen
    bool showsColliders;
    engine::DrawList scratch;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::MeshRenderer> sand;
    engine::Ref<engine::MeshRenderer> outlines;
    engine::Ref<engine::MeshRenderer> lettering;
};

} // namespace playtest

/*
 * Holds pairs of a key and an anchor that a template fills in, and finds an anchor by its key. The
 * list is searched from the front, so the first pair wins where a key appears twice. A key that is
 * not there gives null, which the caller must test before use.
 */
#pragma once

#include "engine/data/Fields.h"
#include "obstacles/anchors/ObstacleAnchorInfo.h"

template <class Key>
struct BaseAnchorsContainerNode {
    static void Describe(engine::Fields<BaseAnchorsContainerNode>& fields) {
        fields.Add("generateType", &BaseAnchorsContainerNode::generateType);
        // Required, so that a null from the lookup stands for a missing key and not for a pair
        // without an anchor.
        fields.Add("anchorInfo", &BaseAnchorsContainerNode::anchorInfo).Required();
    }

    Key generateType{};
    engine::Ref<ObstacleAnchorInfo> anchorInfo;
};

// An obstacle's anchors, by key.
template <class Key>
class BaseObstacleAnchorsContainer : public engine::Component {
public:
    using AnchorsContainerNode = BaseAnchorsContainerNode<Key>;

    static void Describe(engine::Fields<BaseObstacleAnchorsContainer>& fields) {
        fields.Add("anchors", &BaseObstacleAnchorsContainer::anchors);
    }

    const std::vector<AnchorsContainerNode>& Anchors() const { return anchors; }
    // None when no anchor has that key.
    engine::Ref<ObstacleAnchorInfo> AnchorInfoByGenerateType(Key type) const {
        for (const AnchorsContainerNode& node : anchors)
            if (node.generateType == type)
                return node.anchorInfo;
        return nullptr;
    }

private:
    std::vector<AnchorsContainerNode> anchors;
};

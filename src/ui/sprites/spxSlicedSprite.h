#pragma once

#include "ui/sprites/spxSizedSprite.h"

// A picture cut in nine, whose corners keep their size.
class spxSlicedSprite : public spxSizedSprite {
public:
    static void Describe(engine::Fields<spxSlicedSprite>& fields);

    engine::SliceBorders Borders() const;

protected:
    void Build(engine::Mesh& mesh) override;

private:
    bool borderOnly = false;
};

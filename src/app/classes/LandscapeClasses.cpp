/*
 * Registers what makes up the landscape around the level: the background manager with its layers,
 * then the ground and the markers on it, then the minimap.
 */
#include "app/classes/Classes.h"

#include "engine/data/Fields.h"
#include "level/backgrounds/Background.h"
#include "level/backgrounds/BackgroundBottomLayer.h"
#include "level/backgrounds/BackgroundCloudsLayer.h"
#include "level/backgrounds/BackgroundFortniteBusLayer.h"
#include "level/backgrounds/BackgroundLayerWithSelectableTile.h"
#include "level/backgrounds/BackgroundManager.h"
#include "level/backgrounds/BackgroundMonkey.h"
#include "level/markers/BackgroundBoardLayer.h"
#include "level/markers/BestScoreFlag.h"
#include "level/markers/GroundLayer.h"
#include "level/minimap/Minimap.h"
#include "level/minimap/MinimapIcon.h"

void RegisterLandscapeClasses() {
    // BackgroundLayer, TiledCloud, FxBackgroundLayer and FxBackgroundSettings have no include of
    // their own name, so they depend on what the other background headers declare or include.
    engine::RegisterClasses<BackgroundManager, Background, BackgroundLayer, BackgroundBottomLayer,
                            BackgroundCloudsLayer, TiledCloud, BackgroundFortniteBusLayer,
                            BackgroundLayerWithSelectableTile, FxBackgroundLayer, FxBackgroundSettings,
                            BackgroundMonkey>();
    // BackgroundBestScoreBoardLayer is a separate entry from BackgroundBoardLayer, and the only
    // one of this call without an include of its own name.
    engine::RegisterClasses<GroundLayer, BackgroundBoardLayer, BackgroundBestScoreBoardLayer, BestScoreFlag>();
    engine::RegisterClasses<Minimap, MinimapIcon>();
}

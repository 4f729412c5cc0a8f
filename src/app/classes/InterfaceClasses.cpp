/*
 * Registers the building blocks of the interface: managers, screens, controls, input, layout,
 * sizing and sprites. The screens and popups of particular features are registered by the
 * functions of their own folders, such as RegisterHomeClasses and RegisterMenuClasses. The calls
 * follow the subfolders of ui only loosely, so a type is best found by its name.
 */
#include "app/classes/Classes.h"

#include "engine/data/Fields.h"
#include "ui/CustomGUI.h"
#include "ui/GUIManager.h"
#include "ui/controls/GUIBackground.h"
#include "ui/controls/GUIBounceControl.h"
#include "ui/controls/GUIDynamicCounter.h"
#include "ui/controls/GUIGlowButton.h"
#include "ui/input/GUIButtonStateSwitcher.h"
#include "ui/input/TouchManager.h"
#include "ui/input/UIButtonScaler.h"
#include "ui/input/spxUIItem.h"
#include "ui/input/spxUIManager.h"
#include "ui/layout/CellColliders.h"
#include "ui/layout/GUIGroupAlignHelper.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/layout/GUILayouter.h"
#include "ui/layout/GUIMesh.h"
#include "ui/layout/GUINumbersFlexCell.h"
#include "ui/overlay/GUIUniversalScreen.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUILoaderScreen.h"
#include "ui/screens/GUILoadingScreen.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/screens/SwitchPlane.h"
#include "ui/scroll/SimpleScrollBar.h"
#include "ui/scroll/spxUIScrollView.h"
#include "ui/sizing/GUIOrientationManager.h"
#include "ui/sizing/SizeHelperSettings.h"
#include "ui/sizing/SizeSetter.h"
#include "ui/sizing/spxSystem.h"
#include "ui/sprites/SpriteRenderInitializer.h"
#include "ui/sprites/spxProgressBar.h"
#include "ui/sprites/spxSliceBordersCollector.h"
#include "ui/sprites/spxSlicedSprite.h"
#include "ui/sprites/spxSpriteFromTexture.h"
#include "ui/sprites/spxStreamedSpriteCollectionData.h"
#include "ui/sprites/spxTiledSprite.h"
#include "ui/sprites/spxUIMask.h"
#include "ui/text/spxTextMeshClickable.h"

// The using-declaration is inside the function, so the short name RegisterClasses does not spread
// to the rest of the file.
void RegisterInterfaceClasses() {
    using engine::RegisterClasses;
    RegisterClasses<GUIManager, GUIScreenManager, GUIPopupManager, GUIOrientationManager, CustomGUI, TouchManager,
                    spxUIManager>();
    // GUIControl, GUIScreen and GUIPopup are listed as types in their own right, beside the
    // particular screens. They have no include of their own name and come in through the other
    // headers.
    RegisterClasses<GUIControl, GUIScreen, GUIPopup, GUIUniversalScreen, GUILoaderScreen, GUILoadingScreen,
                    SwitchPlane>();
    RegisterClasses<GUIBackground, GUIBounceControl, GUIDynamicCounter, GUIGlowButton>();
    RegisterClasses<spxUIItem, UIButtonScaler, GUIButtonStateSwitcher, spxUIScrollView, SimpleScrollBar>();
    // CellColliders.h matches no type in this list by name. A type such as GUICellColliderSetter,
    // ColliderResizer or GUIIPhoneXCell has to be looked for in a header named otherwise.
    RegisterClasses<GUILayouter, GUILayoutCell, GUIIPhoneXCell, GUIMesh, GUICellColliderSetter, ColliderResizer,
                    GUIGroupAlignHelper, GUINumbersFlexCell>();
    // The setters are listed one by one, and SizeSetter is not among them although a header has
    // that name. A new kind of setter needs its own entry here, whichever header declares it.
    RegisterClasses<spxSystem, SizeHelperSettings, PositionSetter, ScaleSetter, ColliderSetter, SpriteSetter,
                    MaskSetter, MeshSizeSetter>();
    // spxSprite and spxTextMesh are listed beside more particular types such as spxSlicedSprite
    // and spxTextMeshClickable; neither of the two has an include of its own name.
    RegisterClasses<spxSprite, spxSlicedSprite, spxTiledSprite, spxSpriteFromTexture, spxProgressBar, spxUIMask,
                    spxSliceBordersCollector, spxStreamedSpriteCollectionData, SpriteRenderInitializer, spxTextMesh,
                    spxTextMeshClickable>();
}

/*
 * Sets up the objects that menu-like scenes have in common and returns the two that their own
 * builders go on to use. The managers are created first, then the camera and navigator, then the
 * canvas with its components, and the safe area last.
 */
#include "scenes/menu/MenuFrame.h"

#include "level/Fps.h"
#include "level/SafeArea.h"
#include "menus/Navigator.h"
#include "menus/SceneBack.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuild.h"
#include "scenes/Managers.h"
#include "services/InterfaceSounds.h"
#include "services/MenuMusic.h"

using namespace platform;

MenuFrame BuildMenuFrame(Engine& engine, bool quits) {
    CreateManagers(engine);
    Object& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag(Camera::mainTag);
    cameraObject.AddComponent<Camera>().backgroundColor = Color::FromBytes(8, 8, 24);
    cameraObject.AddComponent<Fps>();
    Navigator& navigator = engine.CreateObject("Navigator").AddComponent<Navigator>();

    Object& canvas = Canvas::Create(engine).object();
    canvas.AddComponent<SceneBack>().quits = quits;
    canvas.AddComponent<InterfaceSounds>();
    canvas.AddComponent<MenuMusic>();
    // Stretched over the canvas rather than the safe area, so it also covers the screen's margins;
    // made before the safe area, it lies beneath the pages.
    CreateStretchedUi(canvas, "backdrop").object().AddComponent<Image>(Pictures::Load("Image/Background/menu")).raycastTarget =
        false;
    Object& safeArea = CreateStretchedUi(canvas, "SafeArea").object();
    safeArea.AddComponent<SafeArea>();
    return {safeArea, navigator};
}

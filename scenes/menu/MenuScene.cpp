#include <algorithm>
#include <string>

#include "level/Fps.h"
#include "level/SafeArea.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "profile/Client.h"
#include "scenes/Managers.h"

using namespace platform;

namespace {
constexpr int lastLevel = 200;

// The first level not won yet, or the last one when all are.
int NextLevel() {
    Client* client = Client::Instance.get();
    if (!client || !client->LevelData || !client->LevelData->levels) return 1;
    const auto& levels = *client->LevelData->levels;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (!levels[i].isFinish) return int(i) + 1;
    return std::min(lastLevel, int(levels.size()) + 1);
}

Label& AddLabel(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize) {
    Label& label = CreateUi(parent, std::move(name), position, size).object().AddComponent<Label>(std::move(text), fontSize);
    label.raycastTarget = false;
    return label;
}

/// A stand-in menu until the level map exists: a title and a button that opens the next level.
void BuildMenu(Engine& engine) {
    CreateManagers(engine);
    Object& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag(Camera::mainTag);
    cameraObject.AddComponent<Camera>().backgroundColor = Color::FromBytes(14, 16, 30);
    cameraObject.AddComponent<Fps>();

    Object& canvas = Canvas::Create(engine).object();
    canvas.AddComponent<BackKey>([&engine] { engine.Quit(); });  // back in the menu ends the game
    RectTransform& safeArea = CreateStretchedUi(canvas, "SafeArea");
    safeArea.object().AddComponent<SafeArea>();
    CreateUi(safeArea.object(), "logo", {0, 300}, {700, 350}).object().AddComponent<Image>(Pictures::Load("Image/Logo"));

    Object& play = CreateUi(safeArea.object(), "playButton", {0, -150}, {420, 150}).object();
    play.AddComponent<Image>(Pictures::Load("Image/Button/green"));
    AddLabel(play, "playText", {}, {420, 150}, "PLAY", 60).bold = true;
    play.AddComponent<Button>().AddClickHandler([&engine] {
        if (auto* client = Client::Instance.get()) client->activeLevel = NextLevel();
        engine.LoadScene("Level");
    });
}

SceneRegistration registration{"Menu", &BuildMenu};
}  // namespace

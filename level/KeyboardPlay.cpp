#include "level/KeyboardPlay.h"

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "playfield/Tahta.h"
#include "profile/Client.h"

using platform::Key;

void KeyboardPlay::Frame() {
    GameManage* manager = GameManage::Instance.get();
    Tahta* paddle = manager ? manager->tahta.get() : nullptr;
    // A finished level, the death screen (the paddle is gone) and a page over the level take no play keys.
    if (!paddle || manager->isFinish || !paddle->object().activeInHierarchy()) return;
    if (Client::Instance && Client::Instance->HasOpenPage()) return;
    platform::Input& input = engine().input();
    int direction = (input.KeyHeld(Key::Right) || input.KeyHeld(Key::D)) - (input.KeyHeld(Key::Left) || input.KeyHeld(Key::A));
    bool launch = input.KeyDown(Key::Space) || input.KeyDown(Key::Enter);
    if (direction != 0 && !Client::AutoPlayOn())
        paddle->MoveX(float(direction) * paddleSpeed * engine().time().unscaledDeltaTime);
    if (direction != 0 || launch) manager->SetFakeTouch(true);
    if (launch) manager->LaunchHeldBall();
    // Letting go of a held ball would launch it: P waits until it flies.
    if (input.KeyDown(Key::P) && !paddle->isAimable) manager->SetFakeTouch(manager->pause || !manager->FakeTouch());
}

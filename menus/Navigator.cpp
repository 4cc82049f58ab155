/*
 * Handlers that need a service look up its shared instance at the moment of the press and skip the
 * call when it is null. The scene handlers fall back on the engine: `NextLevel` and `Retry`
 * restart the running level through `GameManage`, and load the level scene only without one.
 * Auto-play spans two objects, the client's `Auto` state and the manager's fake touch, so both are
 * set together.
 */
#include "menus/Navigator.h"

#include "level/GameManage.h"
#include "level/OwnLevel.h"
#include "menus/CashProducts.h"
#include "platform/core/Engine.h"
#include "profile/Client.h"
#include "profile/CloudSaveManager.h"
#include "profile/Counts.h"
#include "services/Ads.h"
#include "services/SoundManager.h"

void Navigator::OpenSkillStore() {
    if (Client* client = Client::Instance.get()) client->OpenSkillStore();
}

void Navigator::OpenSkinStore() {
    if (Client* client = Client::Instance.get()) client->OpenSkinStore();
}

void Navigator::OpenCashStore() {
    if (Client* client = Client::Instance.get()) client->OpenCashStore();
}

void Navigator::MainMenu() { engine().LoadScene(SceneAfterLevel()); }

void Navigator::OpenEditor() { engine().LoadScene("Editor"); }

void Navigator::EditOwnLevel() {
    // This flag is the only difference from `MainMenu`, which loads the same scene, and it is set
    // before that scene is chosen.
    if (OwnLevel* own = PlayedOwnLevel()) own->editNext = true;
    engine().LoadScene(SceneAfterLevel());
}

void Navigator::NextLevel() {
    // The number goes up before the level is started, so the build below finds the new one;
    // `Retry` is the same code without this step.
    if (Client* client = Client::Instance.get()) client->activeLevel = AddCount(client->activeLevel, 1);
    if (GameManage* manager = GameManage::Instance.get())
        manager->StartLevel();
    else
        engine().LoadScene("Level");
}

void Navigator::Retry() {
    if (GameManage* manager = GameManage::Instance.get())
        manager->StartLevel();
    else
        engine().LoadScene("Level");
}

void Navigator::Continue() {
    if (Ads* ads = Ads::Instance.get()) ads->ShowRewardedAd("can", 3, nullptr);
}

void Navigator::CloudSaveInit() {
    if (CloudSaveManager* cloud = CloudSaveManager::Instance.get()) cloud->Init();
}

void Navigator::ChangeAutoMode() {
    Client* client = Client::Instance.get();
    if (!client || !client->Auto) return;
    AutoClass& autoPlay = *client->Auto;
    // Checked before the time left, so a run's own auto-play can be switched off at zero
    // `autotime` without an ad being asked for.
    if (autoPlay.wholeRun()) {
        // The run's own auto-play is switched off: the player's allowance is used from then on.
        autoPlay.EndTheWholeRun();
        if (GameManage* manager = GameManage::Instance.get()) manager->SetFakeTouch(false);
        autoPlay.Update();
        return;
    }
    // With no time left nothing is flipped here; the ad's callback turns auto-play on.
    if (autoPlay.autotime <= 0) {
        AddFiveMinutesAuto();
        return;
    }
    autoPlay.autoisActive = !autoPlay.autoisActive;
    // Auto-play on acts as a finger held on the screen.
    if (GameManage* manager = GameManage::Instance.get()) manager->SetFakeTouch(autoPlay.autoisActive);
    autoPlay.Update();
}

void Navigator::AddFiveMinutesAuto() {
    // The 300 is the five minutes in seconds. The callback captures nothing and looks the client
    // up again, because it runs later, when the earlier pointer may be stale.
    if (Ads* ads = Ads::Instance.get())
        ads->ShowRewardedAd("auto", 300, [] {
            if (Client* client = Client::Instance.get(); client && client->Auto) client->Auto->autoisActive = true;
        });
}

void Navigator::NoAds() { BuyCashProduct(engine(), CashProduct::NoAds); }

void Navigator::CloseSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->SwitchSound();
}

void Navigator::SwitchMusic() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->SetMusic(!sound->Music);
}

/*
 * Creates the app-wide managers on their own root objects and loads the sound manager's clips.
 * Each Instance is tested first, so calling this again from another scene makes just what is
 * absent.
 */
#include "scenes/Managers.h"

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "profile/Client.h"
#include "profile/CloudSaveManager.h"
#include "scenes/menu/StorePages.h"
#include "services/Ads.h"
#include "services/AnalyticsManager.h"
#include "services/SoundManager.h"

namespace {
// Sources for the audioSources list; the interface and music sources come on top, so the root gets
// 23.
constexpr int audioSourceCount = 21;

std::vector<platform::AudioClip> Clips(const std::string& folder, int count) {
    std::vector<platform::AudioClip> clips;
    // The 0 is fixed text before the index: a count of 6 loads 00 to 05. Counts up to 10 keep the
    // names at two digits.
    for (int i = 0; i < count; ++i) clips.push_back(platform::AudioClip::Load(folder + "/0" + std::to_string(i)));
    return clips;
}

void DressSoundManager(platform::Object& root) {
    using platform::AudioClip;
    SoundManager& sound = root.AddComponent<SoundManager>();
    sound.block = Clips("Sounds/block", 6);
    sound.boss = Clips("Sounds/boss", 4);
    sound.wall = Clips("Sounds/wall", 5);
    sound.tahta = Clips("Sounds/tahta", 3);
    sound.levelStart = AudioClip::Load("Sounds/levelStart");
    sound.levelEnd = AudioClip::Load("Sounds/levelEnd");
    sound.guard = AudioClip::Load("Sounds/guard");
    sound.laser = AudioClip::Load("Sounds/laser");
    sound.bullet = AudioClip::Load("Sounds/bullet");
    sound.coin = AudioClip::Load("Sounds/coin");
    sound.upgrade = AudioClip::Load("Sounds/upgrade");
    for (int i = 0; i < audioSourceCount; ++i) sound.audioSources.emplace_back(root.AddComponent<platform::AudioSource>());
    sound.tap = AudioClip::Load("Sounds/click");
    sound.pageOpen = AudioClip::Load("Sounds/page");
    sound.purchase = AudioClip::Load("Sounds/purchase");
    sound.refused = AudioClip::Load("Sounds/refused");
    // Kept apart from the audioSources list, as is musicSource below, so neither is among the
    // sources in that list.
    sound.interfaceSource = root.AddComponent<platform::AudioSource>();
    sound.menuMusic = AudioClip::Load("Sounds/menuMusic");
    sound.musicSource = root.AddComponent<platform::AudioSource>();
}
}  // namespace

void CreateManagers(platform::Engine& engine) {
    // The store pages are handed over in the same step that creates the Client, so an existing one
    // is not given them again.
    if (!Client::Instance) GiveStorePages(engine.CreateObject("Client").AddComponent<Client>());
    if (!Ads::Instance) engine.CreateObject("Ads").AddComponent<Ads>();
    if (!CloudSaveManager::Instance) engine.CreateObject("CloudSaveManager").AddComponent<CloudSaveManager>();
    if (!AnalyticsManager::Instance) engine.CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    // The clips are loaded within this branch, so a later scene does not load them a second time.
    if (!SoundManager::Instance) DressSoundManager(engine.CreateObject("SoundManager"));
}

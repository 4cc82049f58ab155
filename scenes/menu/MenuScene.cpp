#include <string>

#include "menus/ColourBlindButton.h"
#include "menus/Navigator.h"
#include "menus/ShowCoin.h"
#include "menus/SoundButton.h"
#include "menus/SwitchButton.h"
#include "platform/core/Engine.h"
#include "platform/core/Scenes.h"
#include "platform/ui/UiBuild.h"
#include "profile/GameSettings.h"
#include "scenes/menu/DailyBonusPage.h"
#include "scenes/menu/LevelMap.h"
#include "scenes/menu/MenuFrame.h"
#include "scenes/ui/UiParts.h"
#include "services/SoundManager.h"

using namespace platform;
using namespace uiparts;

namespace {
constexpr float topBarHeight = 190, dockHeight = 250;

void CoinCounter(Object& bar) {
    Object& frame = AddImage(bar, "coinCounter", {-350, 0}, {320, 100}, Pictures::Load("Image/Panel/pill")).object();
    AddImage(frame, "coinIcon", {-112, 0}, {84, 84}, Pictures::Load("Image/Icon/coin"));
    Label& label = AddLabel(frame, "coinLabel", {30, 2}, {200, 70}, "", 48, Label::Align::Left);
    label.bold = true;
    frame.AddComponent<ShowCoin>().coinLabel = label;
}

SwitchButton& AddSwitch(Object& bar, std::string name, Vec2 position, const char* picture, Vec2 size = {120, 120}) {
    Button& button = AddButton(bar, std::move(name), position, size, Pictures::Load(picture));
    auto& flip = button.object().AddComponent<SwitchButton>();
    flip.image = button.object().GetComponent<Image>();
    button.AddClickHandler([target = Ref<SwitchButton>(&flip)] {
        if (SwitchButton* s = target.get()) s->Switch();
    });
    return flip;
}

/// The colour-blind and sound switches side by side, the music and motion switches under the sound
/// switch, a fingertip apart at the map's right edge where the road never reaches.
void Switches(Object& bar, Ref<Navigator> navigator) {
    Button& sound = AddButton(bar, "soundButton", {440, 0}, {120, 120}, Pictures::Load("Image/Button/Round/sound"));
    auto& tint = sound.object().AddComponent<SoundButton>();
    tint.image = sound.object().GetComponent<Image>();
    Ref<SoundButton> soundTint(&tint);
    sound.AddClickHandler([navigator, soundTint] {
        if (Navigator* n = navigator.get()) n->CloseSound();
        if (SoundButton* t = soundTint.get()) t->Check();
    });

    SwitchButton& music = AddSwitch(bar, "musicButton", {440, -130}, "Image/Button/Round/music");
    music.isOn = [] { return SoundManager::Instance && SoundManager::Instance->Music; };
    music.set = [navigator](bool) {
        if (Navigator* n = navigator.get()) n->SwitchMusic();
    };

    Button& colours = AddButton(bar, "colourBlindButton", {305, 0}, {120, 120}, Pictures::Load("Image/Button/Round/colourblind"));
    auto& colourSwitch = colours.object().AddComponent<ColourBlindButton>();
    colourSwitch.image = colours.object().GetComponent<Image>();
    colours.AddClickHandler([target = Ref<ColourBlindButton>(&colourSwitch)] {
        if (ColourBlindButton* c = target.get()) c->Switch();
    });

    // White while shakes and page transitions play, grey with reduced motion.
    SwitchButton& motion = AddSwitch(bar, "motionButton", {440, -260}, "Image/Button/Round/motion");
    motion.isOn = [] { return !ReducedMotion(); };
    motion.set = [](bool on) { SetReducedMotion(!on); };
}

/// Below the switches: signing in to the cloud copy, and switching advertisements off.
void AccountButtons(Object& bar, Ref<Navigator> navigator) {
    Button& signIn = AddButton(bar, "signInButton", {440, -390}, {110, 110}, Pictures::Load("Image/Button/Round/cloud"));
    signIn.AddClickHandler([navigator] {
        if (Navigator* n = navigator.get()) n->CloudSaveInit();
    });
    Button& adFree = AddButton(bar, "adFreeButton", {440, -520}, {110, 110}, Pictures::Load("Image/Button/Round/noads"));
    adFree.AddClickHandler([navigator] {
        if (Navigator* n = navigator.get()) n->NoAds();
    });
}

void TopBar(Object& safeArea, Ref<Navigator> navigator) {
    // The band reaches 230 units down while the map begins at 190, so the two overlap by 40. With
    // raycastTarget off, the band does not take the taps there.
    Object& band = Anchored(safeArea, "topBand", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 230}).object();
    band.AddComponent<Image>(Pictures::Load("Image/Panel/topband")).raycastTarget = false;
    Object& bar = Anchored(safeArea, "topBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, topBarHeight}).object();
    AddImage(bar, "logo", {-5, 0}, {380, 110}, Pictures::Load("Image/Logo")).raycastTarget = false;
    CoinCounter(bar);
    Switches(bar, navigator);
    // Moves from `navigator`, so this call has to stay after Switches, which still needs the Ref.
    AccountButtons(bar, std::move(navigator));
}

/// A round store button with its caption; `open` is the navigator's handler.
void StoreButton(Object& dock, std::string name, float x, const char* picture, std::string text, Ref<Navigator> navigator,
                 void (Navigator::*open)()) {
    Button& button = AddButton(dock, std::move(name), {x, 20}, {150, 150}, Pictures::Load(picture));
    button.AddClickHandler([navigator, open] {
        if (Navigator* n = navigator.get()) (n->*open)();
    });
    AddLabel(dock, "caption", {x, -82}, {250, 50}, std::move(text), 34, Label::Align::Center, caption).bold = true;
}

void Dock(Object& safeArea, Ref<Navigator> navigator) {
    Object& dock = Anchored(safeArea, "dock", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, dockHeight}).object();
    dock.AddComponent<Image>(Pictures::Load("Image/Panel/dock"));
    StoreButton(dock, "skinStoreButton", -390, "Image/Button/Round/skins", "SKINS", navigator, &Navigator::OpenSkinStore);
    StoreButton(dock, "skillStoreButton", -130, "Image/Button/Round/skills", "SKILLS", navigator, &Navigator::OpenSkillStore);
    StoreButton(dock, "createButton", 130, "Image/Button/Round/create", "CREATE", navigator, &Navigator::OpenEditor);
    StoreButton(dock, "cashStoreButton", 390, "Image/Button/Round/cash", "SHOP", navigator, &Navigator::OpenCashStore);
}

/// The menu, with its music: the app-wide managers, the level map between a top bar (coins, title,
/// the sound, music, colour-blind and motion switches) and a dock of store buttons, inside the safe area that hosts the pages,
/// and the daily bonus page, which shows itself when a bonus is due.
void BuildMenu(Engine& engine) {
    auto [safeArea, navigator] = BuildMenuFrame(engine, true);  // back closes an open page, else ends the game
    BuildLevelMap(safeArea, topBarHeight, dockHeight - 40);
    TopBar(safeArea, navigator);
    Dock(safeArea, navigator);
    BuildDailyBonusPage(safeArea);
}

// Constructed during static initialisation, with no call needed. BuildMenu has internal linkage,
// so handing out its address here is the one way other code reaches it.
SceneRegistration registration{"Menu", &BuildMenu};
}  // namespace

#include "menus/LevelAutoControl.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "level/GameManage.h"
#include "platform/core/Engine.h"
#include "playfield/Tahta.h"
#include "profile/Client.h"

using namespace platform;

namespace {
/// Whole seconds, truncated towards zero, held where minutes still fit in 32 bits.
std::int64_t WholeSeconds(float seconds) {
    constexpr std::int64_t most = std::int64_t(INT_MAX) * 60 + 59;
    // The float is clamped before the cast, because converting one outside the 64-bit range is
    // undefined; the second clamp keeps the minutes within an int.
    return std::clamp(std::int64_t(std::clamp(seconds, -1e13f, 1e13f)), -most, most);
}
}  // namespace

void LevelAutoControl::Split(float seconds, int& dk, int& sn) {
    std::int64_t whole = WholeSeconds(seconds);
    // For 125.7 seconds, whole is 125, sn is 125 % 60 = 5 and dk is (125 - 5) / 60 = 2.
    sn = int(whole % 60);
    dk = int((whole - sn) / 60);
}

std::string LevelAutoControl::CountText(float seconds) {
    // The ring holds "59:59" and "999h"; nobody comes near a thousand hours but by editing the file.
    constexpr float hour = 3600, mostHours = 999;
    if (seconds >= (mostHours + 1) * hour) return wholeRunText;
    if (seconds >= hour) return std::to_string(int(seconds / hour)) + "h";
    int dk = 0, sn = 0;
    Split(seconds, dk, sn);
    return std::to_string(dk) + (sn > 9 ? ":" : ":0") + std::to_string(sn);
}

namespace {
/// Auto-play moves the paddle in this step (not while a finger does, nor while the level stands).
bool Steering() {
    GameManage* manager = GameManage::Instance.get();
    Tahta* paddle = manager ? manager->tahta.get() : nullptr;
    return paddle && paddle->AutoSteers();
}
}  // namespace

void LevelAutoControl::ShowImage(bool shown) {
    if (Image* picture = image.get()) picture->object().SetActive(shown);
    if (Label* label = count.get()) label->object().SetActive(!shown);
}

void LevelAutoControl::ShowAdButton() {
    Button* button = adButton.get();
    if (!button) return;
    const Image* picture = image.get();
    bool pictureOffersAd = picture && picture->object().activeSelf() && picture->sprite == adsSprite;
    if (button->object().activeSelf() == pictureOffersAd) button->object().SetActive(!pictureOffersAd);
}

void LevelAutoControl::ShowCount(const std::string& text) {
    Label* label = count.get();
    if (!label) return;
    // Five characters ("59:59") take smaller letters than four to stay inside the ring.
    constexpr std::size_t fitting = 4;
    // The font draws "∞" about half as tall as its digits: larger letters make it as tall.
    constexpr float infinityScale = 1.8f;
    std::size_t characters = 0;
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    float scale = std::min(1.0f, float(fitting) / float(std::max<std::size_t>(characters, 1)));
    if (text == wholeRunText) scale = infinityScale;
    label->fontSize = _fontSize * scale;
    label->text = text;
}

void LevelAutoControl::Started() {
    if (Label* label = count.get()) _fontSize = label->fontSize;
    _localautoflag = false;
    _autoClass = Client::Instance ? Client::Instance->Auto : nullptr;
    if (_autoClass && !_autoClass->wholeRun() && _autoClass->autotime < 0) {
        _autoClass->autoisActive = false;
        if (Image* picture = image.get()) picture->sprite = adsSprite;
    }
    ShowAdButton();
}

void LevelAutoControl::FixedStep() {
    if (!_autoClass) return;
    ShowAdButton();
    AutoClass& allowance = *_autoClass;
    if (allowance.autoisActive) {
        if (!_localautoflag) {
            _localautoflag = true;
            ShowImage(false);
        }
        if (allowance.wholeRun()) {
            ShowCount(wholeRunText);
            return;
        }
        if (Steering()) {
            allowance.autotime -= engine().time().deltaTime;
            _spent = true;
        }
        if (allowance.autotime < 0) {
            allowance.autoisActive = false;
            if (Image* picture = image.get()) {
                picture->sprite = adsSprite;
                picture->object().SetActive(false);  // it shows again in the next step
            }
            return;
        }
        Split(allowance.autotime, _dk, _sn);
        ShowCount(CountText(allowance.autotime));
    } else if (_localautoflag) {
        _localautoflag = false;
        ShowImage(true);
        if (allowance.autotime < 0) allowance.autoisActive = false;
        if (Image* picture = image.get()) picture->sprite = allowance.autotime < 0 ? adsSprite : auto_;
    }
}

void LevelAutoControl::Destroyed() {
    if (_spent && _autoClass) _autoClass->Update();
}

/*
 * Puts the selected skin on the paddle. `StartAct` looks the selected name up in `renkler`; a name
 * found there goes to `DressIn`, which sets the light's sprite, position and colours and the body
 * picture, then has the arm frames loaded and the first one shown. With no selection, or a name
 * without a row, the paddle stays as it is.
 */
#include <set>

#include "level/GameManage.h"
#include "platform/Log.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "playfield/SelectedSkin.h"
#include "playfield/Tahta.h"

using namespace platform;

namespace {
Color FromBytes(const std::array<std::uint8_t, 4>& c) { return Color::FromBytes(c[0], c[1], c[2], c[3]); }
}  // namespace

// Built on the first call and kept until the program ends, so references into the table stay
// valid. The five "yuvarlak" rows repeat the colours of the five "kare" rows in the same order,
// "ykırmızı" taking those of "main".
const std::map<std::string, Tahta::Skin>& Tahta::Skins() {
    static const std::map<std::string, Skin> table{
        {"main", {"kare", {116, 0, 0, 255}, {252, 2, 3, 255}}},
        {"mavi", {"kare", {2, 38, 88, 255}, {40, 108, 199, 255}}},
        {"mor", {"kare", {87, 0, 78, 255}, {197, 2, 180, 255}}},
        {"turuncu", {"kare", {44, 32, 2, 255}, {120, 97, 36, 255}}},
        {"yeşil", {"kare", {12, 48, 10, 255}, {0, 134, 0, 255}}},
        {"ykırmızı", {"yuvarlak", {116, 0, 0, 255}, {252, 2, 3, 255}}},
        {"ymavi", {"yuvarlak", {2, 38, 88, 255}, {40, 108, 199, 255}}},
        {"ymor", {"yuvarlak", {87, 0, 78, 255}, {197, 2, 180, 255}}},
        {"yturuncu", {"yuvarlak", {44, 32, 2, 255}, {120, 97, 36, 255}}},
        {"yyeşil", {"yuvarlak", {12, 48, 10, 255}, {0, 134, 0, 255}}},
    };
    return table;
}

void Tahta::StartAct() {
    _gameManager = GameManage::Instance;
    StartAim();
    auto name = SelectedSkin(SkinSlot::Paddle);
    if (!name) return;
    auto row = renkler.find(*name);
    if (row == renkler.end()) {
        LogWarning("paddle: no skin \"" + *name + "\"; the paddle keeps its look");
        return;
    }
    DressIn(*name, row->second);
    if (HeldBall()) isAimable = true;
}

void Tahta::DressIn(const std::string& name, const Skin& skin) {
    // Every shape other than "kare" gets the `yuvarlak` sprite, and its light is placed 0.12
    // higher than the square one.
    bool square = skin.shape == "kare";
    if (auto* light = sprite.get()) {
        Material material = light->material;
        material.SetColor(Material::backgroundColor, FromBytes(skin.background));
        material.SetColor(Material::lightColor, FromBytes(skin.light));
        light->sprite = square ? kare : yuvarlak;
        light->object().SetLocalPosition({0, square ? -0.12f : 0});
        light->material = material;
    }
    // The skin's name is both folder and file: "mor" loads "Tahtalar/mor/mor", and its arms come
    // from "Tahtalar/mor/kol".
    if (auto* body = object().GetComponent<SpriteRenderer>()) body->sprite = Pictures::Load("Tahtalar/" + name + "/" + name);
    LoadArmFrames(name);
    ShowArmFrame(0);
}

void Tahta::LoadArmFrames(const std::string& name) {
    _armsSprite = Pictures::LoadAll("Tahtalar/" + name + "/kol");
    if (_armsSprite.size() >= armFrames) return;
    // The arms then show no picture and still fire.
    static std::set<std::pair<std::string, std::size_t>> reported;
    // The key pairs the name with the count found, so the same shortage is logged once per run.
    if (reported.insert({name, _armsSprite.size()}).second)
        LogWarning("paddle: \"Tahtalar/" + name + "/kol\" holds " + std::to_string(_armsSprite.size()) + " arm frames, not " +
                   std::to_string(armFrames) + "; the arms are drawn without them");
    // A short set is dropped whole. This comes last because the key and the warning above need the
    // count that was found.
    _armsSprite.clear();
}

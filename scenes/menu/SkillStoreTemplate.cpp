/*
 * Builds the skill store page: a scrolling column with three charge rows and four upgrade rows,
 * under a caption each. A running offset, counted down from the top of the content, places every
 * piece and finally gives the content its height. The rows create the images, labels and buttons
 * and pass references to them to a `BuyableSkill` or `UpgradeableSkill` on the row, and the page
 * component keeps the rows in skill order.
 */
#include <string>

#include "menus/BuyableSkill.h"
#include "menus/SkillStorePage.h"
#include "menus/UpgradeableSkill.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "scenes/menu/SkillNames.h"
#include "scenes/menu/StoreFrame.h"
#include "scenes/menu/StorePages.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

namespace {
constexpr float rowWidth = 940, buyableHeight = 264, upgradeableHeight = 176, rowGap = 12;
constexpr float captionHeight = 56, padding = 16;

/// A row's panel placed `top` layout units below the content's top.
Object& Row(Object& content, std::string name, float top, float height) {
    // Anchor and pivot are both at the top centre, so `top` is the distance to the row's upper
    // edge and is negated because y grows upwards.
    RectTransform& rect = Anchored(content, std::move(name), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {rowWidth, height});
    Image& face = rect.object().AddComponent<Image>(Pictures::Load("Image/Panel/row"));
    // Slicing keeps the 36-unit corners unstretched, so one picture serves both row heights.
    face.type = Image::Type::Sliced;
    face.border = 36;
    face.raycastTarget = false;
    return rect.object();
}

void SectionCaption(Object& content, std::string name, float top, std::string text) {
    RectTransform& rect = Anchored(content, name, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {rowWidth - 40, captionHeight});
    AddLabel(rect.object(), "text", {}, {rowWidth - 40, captionHeight}, std::move(text), 34, Label::Align::Left, caption).bold =
        true;
}

/// A left-aligned label whose left edge is `left` layout units from the row's centre.
Label& LeftLabel(Object& row, std::string name, float left, float y, Vec2 size, std::string text, float fontSize,
                 Color tint = Color::White()) {
    // Labels are placed by their centre, hence the half width. A left edge of -270 and a width of
    // 460 give a centre of -40 and a right edge of 190, just short of the buy button, which starts
    // at 200.
    return AddLabel(row, std::move(name), {left + size.x / 2, y}, size, std::move(text), fontSize, Label::Align::Left, tint);
}

void NameAndDescription(Object& row, float left, float y, float width, const SkillLook& look, float nameSize = 40) {
    LeftLabel(row, "name", left, y, {width, 56}, look.name, nameSize).bold = true;
    LeftLabel(row, "description", left, y - 44, {width, 36}, look.description, 24, caption);
}

/// A charge row: the icon with its charge marker and upgrade button, the name and charges, then
/// the coin and ad buttons.
void BuyableRow(Object& content, int k, float top) {
    // `k` runs from 0 to 2 and indexes the skill names directly, while the object's name counts
    // from 1.
    Object& row = Row(content, "buyable " + std::to_string(k + 1), top, buyableHeight);
    BuyableSkill& skill = row.AddComponent<BuyableSkill>();
    // Created without a picture; the component receives the image through its reference, as it
    // does the marker below.
    Image& icon = AddImage(row, "skillImage", {-380, 8}, {150, 150}, {});
    icon.raycastTarget = false;
    skill.skillImage = icon;
    Image& marker = AddImage(row, "skillAvailable", {-322, 62}, {52, 52}, {});
    marker.raycastTarget = false;
    skill.skillAvailable = marker;
    // The order matters: index 0 is the unavailable marker and index 1 the available one.
    skill.isAvailable = {Pictures::Load("Image/Shop/notavailable"), Pictures::Load("Image/Shop/available")};
    skill.upgradeButton = AddButton(row, "upgradeButton", {-318, -48}, {84, 84}, Pictures::Load("Image/Button/Round/upgrade"));

    NameAndDescription(row, -270, 44, 460, kSkillLooks[std::size_t(k)]);
    LeftLabel(row, "owned", -270, -56, {150, 44}, "CHARGES", 26, caption).bold = true;
    Label& count = LeftLabel(row, "skillCount", -124, -56, {150, 50}, "", 40, gold);
    count.bold = true;
    skill.skillCount = count;

    // The coin and ad buttons stand a fingertip apart.
    Button& buy = AddButton(row, "buyButton", {328, 66}, {256, 88}, Pictures::Load("Image/Button/coin"));
    Label& price = AddLabel(buy.object(), "price", {20, 2}, {180, 60}, "", 38);
    price.bold = true;
    skill.buyButton = buy;
    skill.price = price;
    Button& ads = AddButton(row, "adsButton", {328, -66}, {256, 88}, Pictures::Load("Image/Button/ad"));
    AddLabel(ads.object(), "caption", {-40, 2}, {150, 60}, "FREE", 38).bold = true;
    skill.adsButton = ads;
}

/// An upgrade row: the skill now and next, its name, and the upgrade button.
void UpgradeableRow(Object& content, int k, float top) {
    Object& row = Row(content, "upgradeable " + std::to_string(k + 1), top, upgradeableHeight);
    UpgradeableSkill& skill = row.AddComponent<UpgradeableSkill>();
    // Adds a ring and then its icon, so the icon lies on top with 16 units of ring showing around
    // it. The last two parameters refer to the component's own fields, which the lambda fills in.
    // It captures the row by reference and is used only within this call.
    auto side = [&row](const char* ring, const char* icon, float x, Ref<Image>& ringRef, Ref<Image>& iconRef) {
        Image& r = AddImage(row, ring, {x, 0}, {150, 150}, {});
        r.raycastTarget = false;
        ringRef = r;
        Image& i = AddImage(row, icon, {x, 0}, {118, 118}, {});
        i.raycastTarget = false;
        iconRef = i;
    };
    side("beforeRing", "beforeImage", -375, skill.beforeRing, skill.beforeImage);
    AddImage(row, "arrow", {-262, 0}, {60, 48}, Pictures::Load("Image/Icon/arrow")).raycastTarget = false;
    side("afterRing", "afterImage", -150, skill.afterRing, skill.afterImage);
    // The first three names belong to the charge rows, so `k` = 0 reads entry 3, "EXTRA BALLS",
    // and `k` = 3 reads entry 6, the last. Changing how many charge rows there are means changing
    // this offset too.
    NameAndDescription(row, -50, 30, 290, kSkillLooks[std::size_t(k) + 3], 36);

    Button& upgrade = AddButton(row, "upgradeButton", {352, 0}, {210, 88}, Pictures::Load("Image/Button/blue"));
    Label& text = AddLabel(upgrade.object(), "caption", {0, 3}, {190, 60}, "UPGRADE", 30);
    text.bold = true;
    skill.upgradeButton = upgrade;
    skill.upgradeText = text;
}

void Build(Object& root) {
    auto [store, frame] = BuildStorePage(root, "SKILLS", &SkillStorePage::Destroy);

    Object& content = BuildStoreWell(*frame.panel, 180);
    // The offset goes from 16 to 72 after the first caption, so the charge rows start at 72, 348
    // and 624. The second caption stands at 900 and the upgrade rows at 956, 1144, 1332 and 1520.
    float top = padding;
    SectionCaption(content, "chargesCaption", top, "SKILL CHARGES");
    top += captionHeight;
    for (int k = 0; k < 3; ++k, top += buyableHeight + rowGap) {
        BuyableRow(content, k, top);
        // Picks up the row just built as the content's last child. This holds as long as a row
        // builder adds exactly one object directly to the content and does so last.
        store.buyableObject.emplace_back(content.child(content.childCount() - 1));
    }
    SectionCaption(content, "upgradesCaption", top, "UPGRADES");
    top += captionHeight;
    for (int k = 0; k < 4; ++k, top += upgradeableHeight + rowGap) {
        UpgradeableRow(content, k, top);
        store.upgradeableObject.emplace_back(content.child(content.childCount() - 1));
    }
    // The loop leaves a gap after the last row, which is taken off before the bottom padding is
    // added: 1708 - 12 + 16 = 1712, 16 below the last row's edge at 1696.
    content.GetComponent<RectTransform>()->SetSizeDelta({0, top - rowGap + padding});
}
}  // namespace

Template SkillStorePageTemplate() { return {"skillStorePage", &Build}; }

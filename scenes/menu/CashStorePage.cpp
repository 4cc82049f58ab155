/*
 * Builds the shop page as a template, a name paired with a function that fills a given root
 * object. The root gets its page component first, then a shade, a panel and one row for each entry
 * of a constant table. A tap goes from a row's button through a reference to that page into the
 * member function the table entry names, so the page has to exist before the rows are made.
 */
#include "scenes/menu/CashStorePage.h"

#include "menus/CashPage.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScaleToFit.h"
#include "platform/ui/UiBuild.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

namespace {
struct Offer {
    const char* button;
    const char* picture;
    const char* title;
    const char* detail;
    void (CashPage::*grant)();
};

// The order here is the order on the panel, from the top down. The first string names the button
// object and, with "Row" appended, the row around it.
constexpr Offer offers[] = {
    {"cashNoAdsButton", "Image/Cash/noads", "NO ADS", "No more ads between levels", &CashPage::NoAds},
    {"cashLivesButton", "Image/Cash/lives", "UNLIMITED LIVES", "Never run out of lives", &CashPage::UnlimitedHealth},
    {"cashSkillsButton", "Image/Cash/skills", "UNLIMITED SKILLS", "Guards, bullets and fire balls", &CashPage::UnlimitedSkill},
    {"cashCoinsButton", "Image/Cash/coins", "10,000 COINS", "For skins and upgrades", &CashPage::Coin10K},
};

void Row(Object& panel, CashPage& page, const Offer& offer, float y) {
    Object& row =
        AddImage(panel, offer.button + std::string("Row"), {0, y}, {880, 220}, Pictures::Load("Image/Panel/row")).object();
    AddImage(row, "picture", {-340, 0}, {170, 170}, Pictures::Load(offer.picture)).raycastTarget = false;
    AddLabel(row, "title", {-25, 34}, {430, 60}, offer.title, 38, Label::Align::Left).bold = true;
    AddLabel(row, "detail", {-25, -30}, {430, 44}, offer.detail, 29, Label::Align::Left, caption);
    Button& get = AddTextButton(row, offer.button, {335, 0}, {180, 100}, Pictures::Load("Image/Button/green"), "GET", 42);
    // The member pointer is copied into the handler, while the page is held as a `Ref` and looked
    // up at the tap. If that lookup gives null, the tap does nothing.
    get.AddClickHandler([target = Ref<CashPage>(&page), grant = offer.grant] {
        if (CashPage* p = target.get()) (p->*grant)();
    });
}
}  // namespace

Template CashStorePageTemplate() {
    return {"cashPage", [](Object& root) {
                RectTransform& rect = root.AddComponent<RectTransform>();
                rect.SetAnchors({0, 0}, {1, 1});
                rect.SetSizeDelta({0, 0});
                CashPage& page = root.AddComponent<CashPage>();
                AddImage(root, "shade", {}, {1080, 4000}, Pictures::Load("Image/Panel/shade"));
                Object& panel = AddImage(root, "panel", {0, -20}, {960, 1180}, Pictures::Load("Image/Panel/result")).object();
                panel.AddComponent<ScaleToFit>(Vec2{60, 200});
                Object& ribbon = AddImage(panel, "ribbon", {0, 570}, {820, 170}, Pictures::Load("Image/Panel/ribbon")).object();
                AddLabel(ribbon, "title", {0, 6}, {600, 90}, "SHOP", 54).bold = true;
                // Rows are 220 high and 240 apart, so their centres fall at 300, 60, -180 and -420
                // with gaps of 20. The last row ends at -530, above the panel's lower edge at
                // -590; a fifth would not fit at this step.
                for (std::size_t i = 0; i < std::size(offers); ++i) Row(panel, page, offers[i], 300 - 240.f * float(i));
                Button& close =
                    AddButton(panel, "cashCloseButton", {420, 540}, {110, 110}, Pictures::Load("Image/Button/Round/close"));
                close.AddClickHandler([target = Ref<CashPage>(&page)] {
                    if (CashPage* p = target.get()) p->Close();
                });
            }};
}

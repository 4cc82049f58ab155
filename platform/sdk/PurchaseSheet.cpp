/*
 * Builds the purchase sheet and turns a tap or the Escape key into one yes-or-no answer.
 * ShowPurchaseSheet lays out the overlay and fills in the button refs, Started connects the
 * buttons, and each way out ends in Close. The caller sets `onClosed` on the returned component
 * after the building is done.
 */
#include "platform/sdk/PurchaseSheet.h"

#include "platform/core/Engine.h"
#include "platform/sdk/OverlayParts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"

namespace platform {

using namespace overlay;

namespace {
constexpr Color ink{0.1f, 0.12f, 0.2f, 1}, greyInk{0.42f, 0.45f, 0.53f, 1};

/// Dark text on the light sheet, without the overlays' shadow.
Label& SheetLabel(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize, Color tint,
                  Label::Align align = Label::Align::Left) {
    Label& label = SdkLabel(parent, std::move(name), position, size, std::move(text), fontSize, tint);
    label.shadowColor = {0, 0, 0, 0};
    label.alignment = align;
    return label;
}
}  // namespace

// Needs the button refs to be filled in already: an empty one is skipped and that button gets no
// handler. The handlers hold a Ref, not a bare pointer, so a tap arriving after the sheet is gone
// does nothing.
void PurchaseSheet::Started() {
    Ref<PurchaseSheet> self(this);
    if (Button* b = buyButton.get())
        b->AddClickHandler([self] {
            if (PurchaseSheet* sheet = self.get()) sheet->Close(true);
        });
    if (Button* b = cancelButton.get())
        b->AddClickHandler([self] {
            if (PurchaseSheet* sheet = self.get()) sheet->Close(false);
        });
}

void PurchaseSheet::Frame() {
    if (engine().input().KeyDown(Key::Escape)) Close(false);
}

void PurchaseSheet::Close(bool buy) {
    // The first answer wins. If a tap and Escape come in the same frame, the second call returns
    // here and `onClosed` runs once.
    if (closed_) return;
    closed_ = true;
    engine().Destroy(object());
    if (onClosed) onClosed(buy);
}

PurchaseSheet& ShowPurchaseSheet(Engine& engine, const std::string& product, const std::string& price) {
    Object& root = CoverGame(engine, "purchaseSheet");
    // A size of zero with anchors from corner to corner stretches the shade over the whole root,
    // whatever the screen's size.
    SdkImage(root, "purchaseShade", {}, {0, 0}, "", {0.01f, 0.01f, 0.05f, 0.6f})
        .object()
        .GetComponent<RectTransform>()
        ->SetAnchors({0, 0}, {1, 1});
    // Children are placed from the panel's centre, so its 760 units of height run from -380 to
    // 380. The buy button covers -195 to -65 and the cancel button -345 to -215, which leaves 20
    // units between them.
    Object& sheet = AnchoredAt(root, "purchasePanel", {0.5f, 0}, {0, 0}, {1080, 760});
    sheet.AddComponent<Image>(Pictures::Load("Sdk/Store/sheet"));
    SheetLabel(sheet, "purchaseHeading", {0, 285}, {900, 60}, "Confirm your purchase", 40, ink, Label::Align::Center);
    SdkImage(sheet, "purchaseIcon", {-390, 150}, {150, 150}, "Sdk/Store/icon");
    SheetLabel(sheet, "purchaseProduct", {0, 180}, {560, 64}, product, 50, ink);
    SheetLabel(sheet, "purchaseApp", {0, 120}, {560, 46}, "Bricklight", 34, greyInk).bold = false;
    SheetLabel(sheet, "purchasePrice", {360, 150}, {260, 70}, price, 52, ink, Label::Align::Right);
    SheetLabel(sheet, "purchaseTerms", {0, -8}, {900, 46}, "A test purchase: the local store charges nothing", 32, greyInk,
               Label::Align::Center)
        .bold = false;

    // Added to the root and not to the panel, because Close destroys the object this component
    // sits on and the shade must go too.
    PurchaseSheet& purchase = root.AddComponent<PurchaseSheet>();
    purchase.buyButton = SdkButton(sheet, "purchaseBuyButton", {0, -130}, {880, 130}, "Sdk/Store/buy", "BUY  " + price, 46);
    purchase.cancelButton = SdkButton(sheet, "purchaseCancelButton", {0, -280}, {880, 130}, "Sdk/Store/cancel", "CANCEL", 42);
    Label& cancel = *purchase.cancelButton->object().FindChild("caption")->GetComponent<Label>();
    cancel.color = ink;
    cancel.shadowColor = {0, 0, 0, 0};
    return purchase;
}

}  // namespace platform

/*
 * Builds the frame and the scroll area that store pages are filled into. BuildStoreFrame stretches
 * the page, lays the backdrop and the panel over it, hangs the ribbon, coin counter and close
 * button on the panel, and returns pointers for the caller to wire up. BuildStoreWell then takes
 * that panel and returns the content object for the tiles or rows. Sizes given to stretched parts
 * are differences from the parent's size, so negative values are margins.
 */
#include "scenes/menu/StoreFrame.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiBuild.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

namespace {
constexpr float sideMargin = 24, topMargin = 130, bottomMargin = 28;

Image& Sliced(Image& image, float border) {
    image.type = Image::Type::Sliced;
    image.border = border;
    return image;
}

// Reuses the page's RectTransform if it has one and adds one otherwise. Anchors in opposite
// corners with no size difference make the page cover its parent exactly.
void StretchOver(Object& page) {
    auto* rect = page.GetComponent<RectTransform>();
    if (!rect) rect = &page.AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}
}  // namespace

StoreFrame BuildStoreFrame(Object& page, std::string title) {
    StretchOver(page);
    StoreFrame frame;
    // The backdrop hides the scene below and takes every tap that misses the page. Darkened by its
    // tint as the shade of the dialogs would darken it, in one layer instead of two.
    Object& backdrop = Anchored(page, "backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 400}).object();
    backdrop.AddComponent<Image>(Pictures::Load("Image/Background/menu"), Color{0.23f, 0.23f, 0.26f, 1});

    // The offset of -51 and the height difference of -158 together put the panel's top 130 below
    // the page's top and its bottom 28 above the page's bottom. Changing only one of the two would
    // shift both margins.
    RectTransform& panelRect = Anchored(page, "panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottomMargin - topMargin) / 2},
                                        {-2 * sideMargin, -topMargin - bottomMargin});
    Object& panel = panelRect.object();
    Sliced(panel.AddComponent<Image>(Pictures::Load("Image/Panel/result")), 64);
    frame.panel = &panel;

    // The ribbon straddles the panel's top edge: 107 units rise above it, which fits in the top
    // margin of 130, and 39 hang below.
    Object& ribbon = Anchored(panel, "ribbon", {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 34}, {700, 146}).object();
    ribbon.AddComponent<Image>(Pictures::Load("Image/Panel/ribbon_blue")).raycastTarget = false;
    AddLabel(ribbon, "title", {0, 14}, {520, 90}, std::move(title), 60).bold = true;

    Object& pill = Anchored(panel, "coinCounter", {0, 1}, {0, 1}, {0, 0.5f}, {34, -112}, {300, 92}).object();
    pill.AddComponent<Image>(Pictures::Load("Image/Panel/pill")).raycastTarget = false;
    AddImage(pill, "coinIcon", {-104, 0}, {78, 78}, Pictures::Load("Image/Icon/coin")).raycastTarget = false;
    // The text starts at -65, exactly where the coin icon ends, so a wider icon needs the label
    // moved too.
    Label& coins = AddLabel(pill, "ignot", {30, 2}, {190, 66}, "", 46, Label::Align::Left);
    coins.bold = true;
    frame.coins = &coins;

    Object& corner = Anchored(panel, "closeCorner", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-74, -112}, {112, 112}).object();
    frame.close = &AddButton(corner, "closeButton", {}, {112, 112}, Pictures::Load("Image/Button/Round/close"));
    return frame;
}

Object& BuildStoreWell(Object& panel, float top) {
    constexpr float inset = 26;
    // With a top of 336 the centre moves down by 155 and the height shrinks by 362, leaving 336
    // above the well and 26 below it.
    RectTransform& well =
        Anchored(panel, "well", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (inset - top) / 2}, {-2 * inset, -top - inset});
    Sliced(well.object().AddComponent<Image>(Pictures::Load("Image/Panel/inset")), 40).raycastTarget = false;

    RectTransform& viewport = Anchored(well.object(), "scrollView", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12});
    auto& scroll = viewport.object().AddComponent<ScrollView>();
    // Anchors and pivot lie on the top edge, so a change in height extends the content downward
    // and leaves its first row in place.
    RectTransform& content = Anchored(viewport.object(), "content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
    scroll.content = content;
    return content.object();
}

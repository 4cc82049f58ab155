#pragma once
#include <string>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

/// What the stores' pages share: a shade that keeps taps off the scene below, a glass panel
/// filling the safe area under a title ribbon, a coin counter and a close button.
struct StoreFrame {
    platform::Object* panel = nullptr;
    platform::Label* coins = nullptr;
    platform::Button* close = nullptr;
};

/// Dresses `page` (a store page's root) as a full-height store page titled `title`.
StoreFrame BuildStoreFrame(platform::Object& page, std::string title);

/// Adds the store page component `Page` to `root` in a frame titled `title`: the page's coin
/// counter (`ignot`) is the frame's, and the close button calls `close` on the page while it lives.
template <class Page>
std::pair<Page&, StoreFrame> BuildStorePage(platform::Object& root, std::string title, void (Page::*close)()) {
    Page& store = root.AddComponent<Page>();
    StoreFrame frame = BuildStoreFrame(root, std::move(title));
    store.ignot = *frame.coins;
    frame.close->AddClickHandler([page = platform::Ref<Page>(&store), close] {
        if (Page* p = page.get()) (p->*close)();
    });
    return {store, frame};
}

/// A well sunk into the panel, `top` layout units below the panel's top, holding a vertical scroll
/// view; returns the scroll view's content, anchored at its top and as wide as the view.
platform::Object& BuildStoreWell(platform::Object& panel, float top);

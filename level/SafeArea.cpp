/*
 * Expresses the safe area's pixel edges as fractions of the screen to anchor the panel: y = 96 on
 * a screen 1920 pixels high becomes 0.05.
 */
#include "level/SafeArea.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "profile/Client.h"

void SafeArea::Created() {
    const platform::Screen& screen = engine().screen();
    const platform::Rect& safe = screen.safeArea;
    float w = float(screen.width), h = float(screen.height);
    if (auto* rect = object().GetComponent<platform::RectTransform>())
        rect->SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
    if (auto* client = Client::Instance.get()) client->contentArea = &object();
}

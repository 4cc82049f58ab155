/*
 * Checks that a stretched panel takes its anchors from the screen's safe area, as fractions of the
 * screen size, both with a Client in the scene and without one. With a Client, the panel must also
 * be set as its content area.
 */
#include <gtest/gtest.h>

#include "level/SafeArea.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "profile/Client.h"
#include "tests/support/ProfileFixture.h"

using namespace platform;

namespace {

class SafeAreaTest : public testing_support::ProfileFixture {
protected:
    RectTransform* panel = nullptr;

    void Build(bool withHolder) {
        engine.screen().Resize(1080, 2340);
        engine.screen().SetSafeArea({0, 40, 1080, 2200});  // 100 px notch at the top, 40 px bar below
        Load([&](Engine& e) {
            if (withHolder) e.CreateObject("client").AddComponent<Client>();
            Object& canvas = Canvas::Create(e).object();
            panel = &CreateStretchedUi(canvas, "SafeArea");
            panel->object().AddComponent<SafeArea>();
        });
    }
};

TEST_F(SafeAreaTest, FitsThePanelToTheSafeArea) {
    // The run without a Client comes first, because it expects Client::Instance to be empty.
    for (bool withHolder : {false, true}) {
        SCOPED_TRACE(withHolder ? "with a profile holder" : "alone");
        Build(withHolder);
        EXPECT_FLOAT_EQ(panel->anchorMin().x, 0);
        EXPECT_FLOAT_EQ(panel->anchorMin().y, 40.f / 2340);
        EXPECT_FLOAT_EQ(panel->anchorMax().x, 1);
        // The safe area starts at 40 and is 2200 high, so its top edge is at 2240.
        EXPECT_FLOAT_EQ(panel->anchorMax().y, 2240.f / 2340);
        if (withHolder)
            EXPECT_EQ(Client::Instance->contentArea.get(), &panel->object());
        else
            EXPECT_FALSE(Client::Instance);
    }
}

}  // namespace

#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/EditorSession.h"
#include "level/LevelGrid.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TapPoint.h"
#include "profile/Client.h"
#include "scenes/Managers.h"
#include "tests/support/TapButton.h"

namespace testing_support {

/// A run of the game opened on the editor, on a phone-shaped screen, in whatever data folder is
/// set: a test makes one, lets it go (as the game is closed) and makes another (as it is started
/// again). Buttons and the field's cells are found by name.
class EditorRun {
public:
    explicit EditorRun(int width = 1080, int height = 1920) : engine_(std::make_unique<platform::Engine>()) {
        engine_->screen().Resize(width, height);
        CreateManagers(*engine_);
        EXPECT_TRUE(engine_->LoadSceneNow("Editor"));
        Frames(2);
    }
    platform::Engine& engine() { return *engine_; }
    EditorSession& session() { return *Session(); }
    const LevelDraft& draft() { return session().editing.draft(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame(1.0 / 60);
    }
    ::testing::AssertionResult Tap(const std::string& name) { return TapButton(*engine_, name); }

    /// The screen point of the centre of the field's cell.
    platform::Vec2 CellPoint(int column, int row) {
        platform::Object* cell = engine_->Find("cell " + std::to_string(column) + " " + std::to_string(row));
        EXPECT_NE(cell, nullptr) << "no cell " << column << " " << row;
        if (!cell) return {};
        platform::Rect r = cell->GetComponent<platform::RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    /// A finger down on the first cell, moved over the others a frame each, lifted.
    void Stroke(const std::vector<level_grid::Cell>& cells) {
        for (const level_grid::Cell& c : cells) {
            engine_->input().Touch(CellPoint(c.column, c.row));
            Frames(1);
        }
        engine_->input().Release();
        Frames(1);
    }
    void TapCell(int column, int row) { Stroke({{column, row}}); }

    /// The text of the label named `name` (or at a path of names, "MY LEVEL 1/title").
    std::string Text(const std::string& name) {
        platform::Object* o = platform::FindByPath(*engine_, name);
        platform::Label* l = o ? o->GetComponent<platform::Label>() : nullptr;
        return l ? l->text : "<no label " + name + ">";
    }

private:
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace testing_support

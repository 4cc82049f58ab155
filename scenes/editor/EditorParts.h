#pragma once
#include <string>

#include "editor/LevelPicture.h"
#include "platform/core/Object.h"
#include "platform/core/Vec2.h"

/// Pieces the editor's scene and pages share.
namespace editorparts {

/// A level picture of `width` layout units in a dark well, at `position` in `parent`; with `grid`
/// its cells too, for the editor's field.
LevelPicture& AddLevelPicture(platform::Object& parent, std::string name, platform::Vec2 position, float width,
                              bool grid = false);

/// Dresses `page` as one of the editor's full-height pages titled `title`, closed by its corner
/// button or the back key; returns the panel to build on.
platform::Object& EditorPageFrame(platform::Object& page, std::string title);

}  // namespace editorparts

#pragma once
#include <functional>
#include <optional>

#include "platform/core/Screen.h"

namespace platform {
class Engine;
}

/// What the game runs inside: a desktop process (DesktopHost.cpp) or a browser page
/// (BrowserHost.cpp and its page script, browser_page.js). The build takes one of the two.
namespace platform::host {

/// Calls `frame` once per display frame until it returns false. On the desktop the loop runs
/// here, with `wait` between frames, and returns when it is over. In the browser the page's
/// animation frames call `frame` and the display paces them; this never returns, and what the
/// caller's stack holds stays alive for the page's lifetime.
void RunMainLoop(std::function<bool()> frame, std::function<void()> wait);

/// The part of a screen of this size (pixels) that the host says is clear of notches and rounded
/// corners, or none when the host does not tell (the desktop: the command line may set one).
std::optional<Rect> SafeArea(int width, int height);

/// Makes the newest changes in the data folder outlast the program. Desktop files are already on
/// disk; the browser copies the folder to the page's database, in the background.
void DataFolderChanged();

/// Lets the host read the engine's state: the page's status for its tests. Nothing on the desktop.
void Attach(Engine& engine);

/// Whether the player asked the system for less motion on screen (a browser's
/// prefers-reduced-motion); a desktop does not tell.
bool PrefersReducedMotion();

/// Whether the game may end itself (the back key in the menu): a desktop process may; a page
/// stays until its tab is closed.
bool CanQuit();

}  // namespace platform::host

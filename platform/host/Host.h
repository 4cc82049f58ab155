#pragma once
#include <functional>
#include <optional>
#include <string>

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

/// Puts text on the clipboard of the host, where it has one of its own (a browser page's); false
/// where the window's is the system's (a desktop).
bool CopyText(const std::string& text);

/// Asks the host's own clipboard for its text, which comes as typed text in a later frame; false
/// where the host has none of its own.
bool RequestPaste();

/// Shows the page's own text field over `pixels` of the game's screen (from the bottom-left)
/// holding `text`, for a frame: a phone brings up its keyboard and its paste menu for it. Nothing
/// where the host has no page.
void ShowTextField(Rect pixels, const std::string& text);

/// The text the page's field holds when the player changed it since the last call; none otherwise.
std::optional<std::string> TakeTextFieldInput();

/// The address of the page the game runs in, without its query ("https://example.org/game/"), for
/// links that open it; empty where there is no page (a desktop).
std::string PageAddress();

/// Whether the game may end itself (the back key in the menu): a desktop process may; a page
/// stays until its tab is closed.
bool CanQuit();

}  // namespace platform::host

/*
 * Runs the frame loop on the caller's own stack and answers the other host calls with fixed values
 * or nothing, keeping no state.
 */
#include "platform/host/Host.h"

namespace platform::host {

// A frame that returns false ends the loop without a last `wait`.
void RunMainLoop(std::function<bool()> frame, std::function<void()> wait) {
    while (frame()) wait();
}

std::optional<Rect> SafeArea(int, int) { return std::nullopt; }

// Saves are flushed to disk as they are written.
void DataFolderChanged() {}

void Attach(Engine&) {}

bool PrefersReducedMotion() { return false; }

bool CanQuit() { return true; }

std::string PageAddress() { return {}; }

bool CopyText(const std::string&) { return false; }

bool RequestPaste() { return false; }

void ShowTextField(Rect, const std::string&) {}

std::optional<std::string> TakeTextFieldInput() { return std::nullopt; }

}  // namespace platform::host

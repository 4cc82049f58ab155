#include <emscripten.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/host/Host.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TapPoint.h"

// The page's side of these calls is BrowserPage.js (the build's --pre-js).
// The EM_ASM bodies are JavaScript, which clang-format would space as C++.
// clang-format off

namespace platform::host {
namespace {

std::function<bool()>& Frame() {
    static std::function<bool()> frame;
    return frame;
}

Engine*& AttachedEngine() {
    static Engine* engine = nullptr;
    return engine;
}

// The page's text field stands over the game's only in frames that ask for it.
bool& TextFieldShown() {
    static bool shown = false;
    return shown;
}

std::optional<std::string>& TextFieldInput() {
    static std::optional<std::string> input;
    return input;
}

// Tells the page whenever the back gesture changes between staying in the game (a page to close,
// a level to leave) and leaving the site (the map with nothing open), so that the page holds a
// history entry for the gesture only while the game answers it.
void ReportBack() {
    static int stays = -1;
    Engine* engine = AttachedEngine();
    int now = engine && !BackLeavesGame(*engine) ? 1 : 0;
    if (now == stays) return;
    stays = now;
    EM_ASM({ Module.backStaysInGame && Module.backStaysInGame(!!$0); }, now);
}

void Step() {
    static bool first = true;
    bool more = Frame()();
    if (first) {
        first = false;
        EM_ASM(Module.firstFrameDrawn && Module.firstFrameDrawn());
    }
    ReportBack();
    if (!std::exchange(TextFieldShown(), false)) EM_ASM(Module.hideTextField && Module.hideTextField());
    if (!more) {
        emscripten_cancel_main_loop();
        EM_ASM(Module.gameOver && Module.gameOver());
    }
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

void RunMainLoop(std::function<bool()> frame, std::function<void()>) {
    Frame() = std::move(frame);
    // 0 frames per second: the browser's animation frames, at the display's own rate.
    emscripten_set_main_loop(&Step, 0, true);
}

std::optional<Rect> SafeArea(int width, int height) {
    // Insets in pixels, top, right, bottom, left, as the page reads env(safe-area-inset-*).
    float inset[4] = {0, 0, 0, 0};
    EM_ASM({ Module.safeAreaInsets && HEAPF32.set(Module.safeAreaInsets(), $0 >> 2); }, inset);
    float w = float(width) - inset[1] - inset[3], h = float(height) - inset[0] - inset[2];
    if (w <= 0 || h <= 0) return std::nullopt;
    return Rect{inset[3], inset[2], w, h};
}

void DataFolderChanged() {
    EM_ASM(Module.persistDataFolder && Module.persistDataFolder());
}

void Attach(Engine& engine) { AttachedEngine() = &engine; }

// Asked again each time: the player may change the system's setting while the page is open.
bool PrefersReducedMotion() {
    return EM_ASM_INT({ return Module.prefersReducedMotion && Module.prefersReducedMotion() ? 1 : 0; }) != 0;
}

bool CanQuit() { return false; }

std::string PageAddress() {
    char address[2048] = "";
    EM_ASM({ stringToUTF8(location.origin + location.pathname, $0, $1); }, address, int(sizeof address));
    return address;
}

bool CopyText(const std::string& text) {
    EM_ASM({ Module.copyText && Module.copyText(UTF8ToString($0)); }, text.c_str());
    return true;
}

bool RequestPaste() {
    EM_ASM(Module.pasteText && Module.pasteText());
    return true;
}

void ShowTextField(Rect pixels, const std::string& text) {
    TextFieldShown() = true;
    EM_ASM({ Module.showTextField && Module.showTextField($0, $1, $2, $3, UTF8ToString($4)); }, double(pixels.x),
           double(pixels.y), double(pixels.width), double(pixels.height), text.c_str());
}

std::optional<std::string> TakeTextFieldInput() { return std::exchange(TextFieldInput(), std::nullopt); }

}  // namespace platform::host

/// The engine's state as JSON, for the page and its tests; "{}" before the engine is attached.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bricklight_status() {
    static std::string status;
    platform::Engine* engine = platform::host::AttachedEngine();
    if (!engine) return "{}";
    const platform::Screen& screen = engine->screen();
    const platform::Time& time = engine->time();
    char numbers[320];
    std::snprintf(numbers, sizeof numbers,
                  "\"timeScale\":%.3f,\"fingers\":%d,\"frames\":%llu,\"steps\":%llu,\"width\":%d,\"height\":%d,"
                  "\"safeArea\":[%.0f,%.0f,%.0f,%.0f]",
                  double(time.timeScale), engine->input().touchCount(), static_cast<unsigned long long>(time.frameCount),
                  static_cast<unsigned long long>(time.fixedStepCount), screen.width, screen.height, double(screen.safeArea.x),
                  double(screen.safeArea.y), double(screen.safeArea.width), double(screen.safeArea.height));
    status = "{\"scene\":" + platform::host::Quoted(engine->sceneName()) + "," + numbers + "}";
    return status.c_str();
}

/// Text the page's clipboard gave for a paste: typed into the game in the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void bricklight_typed(const char* text) {
    if (platform::Engine* engine = platform::host::AttachedEngine(); engine && text) engine->input().AddText(text);
}

/// The whole text of the page's text field, after the player changed it.
extern "C" EMSCRIPTEN_KEEPALIVE void bricklight_field_input(const char* text) {
    if (text) platform::host::TextFieldInput() = std::string(text);
}

/// The phone's back gesture: a press of the back key, answered in the next frame as Escape is.
extern "C" EMSCRIPTEN_KEEPALIVE void bricklight_back() {
    if (platform::Engine* engine = platform::host::AttachedEngine()) engine->input().PressKey(platform::Key::Escape);
}

/// Where the active object at this path ("name" or "name/child/…") shows on screen, as JSON
/// {"x","y","width","height"} in pixels from the bottom-left; "null" when there is none or it has no
/// layout rectangle. The page's tests tap buttons and look at pictures by name this way.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bricklight_locate(const char* path) {
    static std::string found;
    platform::Engine* engine = platform::host::AttachedEngine();
    platform::Object* object = engine && path ? platform::FindByPath(*engine, path) : nullptr;
    auto* rect = object ? object->GetComponent<platform::RectTransform>() : nullptr;
    if (!rect) return "null";
    platform::Rect r = rect->screenRect();
    char text[160];
    std::snprintf(text, sizeof text, "{\"x\":%.1f,\"y\":%.1f,\"width\":%.1f,\"height\":%.1f}", double(r.x), double(r.y),
                  double(r.width), double(r.height));
    found = text;
    return found.c_str();
}
// clang-format on

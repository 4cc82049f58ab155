#include "platform/window/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/core/Engine.h"
#include "platform/host/Host.h"
#include "platform/render/Painter.h"
#include "platform/render/sdl/PainterBackend.h"
#include "platform/resources/Resources.h"
#include "platform/window/Touches.h"

namespace platform {

namespace {
// The GL renderer's own name for itself, read while its context is current.
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned glRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(glRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

/// Makes the page's canvas keep what was drawn on it from frame to frame, so that a frame draws
/// only what changed: its WebGL context is made here, asking for that, before SDL's renderer asks
/// for one and is handed the same. False where there is no such canvas, or it would not keep them.
bool KeepCanvasPixels() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({
        var canvas = Module.canvas;
        var gl = canvas && canvas.getContext('webgl', {alpha: false, depth: false, stencil: false, antialias: false,
                                                       preserveDrawingBuffer: true});
        return gl && gl.getContextAttributes().preserveDrawingBuffer ? 1 : 0;
    }) != 0;
#else
    return false;
#endif
}

bool IsProcessorGl(std::string_view name) { return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos; }

// A Linux desktop without a graphics device node has only Mesa's processor GL to offer: known
// without loading GL (which alone maps some 50 MB of its compiler).
bool HasNoGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code error;
    return !std::filesystem::exists("/dev/dri", error) && !std::filesystem::exists("/dev/nvidia0", error);
#else
    return false;
#endif
}

/// Whether a corner's worth of the placement (64 units square) lies on a display's usable area.
bool OnADisplay(const WindowPlacement& p) {
    constexpr int corner = 64;
    if (p.width < corner || p.height < corner) return false;
    SDL_Rect window{p.x, p.y, p.width, p.height};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect display, common;
        if (SDL_GetDisplayUsableBounds(i, &display) == 0 && SDL_IntersectRect(&window, &display, &common) && common.w >= corner &&
            common.h >= corner)
            return true;
    }
    return false;
}

/// The game's key for an SDL key; none for keys the game does not read. A and D count by their
/// place on the keyboard (where a QWERTY layout has them), the others by what they are.
std::optional<Key> GameKey(const SDL_Keysym& key) {
    if (key.scancode == SDL_SCANCODE_A) return Key::A;
    if (key.scancode == SDL_SCANCODE_D) return Key::D;
    switch (key.sym) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_p: return Key::P;
        case SDLK_f: return Key::F;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

/// F11 or Alt+Enter on a desktop; a browser's page is made fullscreen by the browser itself.
bool SwitchesFullscreen(const SDL_Keysym& key) {
#ifdef __EMSCRIPTEN__
    (void)key;
    return false;
#else
    bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
#endif
}

/// Sets the window's icon from a picture resource; a missing or unreadable one leaves SDL's own.
void SetIcon(SDL_Window* window, const std::string& path) {
    if (path.empty()) return;
    std::optional<std::string> bytes = ReadResource(path, ResourceKind::Picture);
    if (!bytes) return;
    SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
    if (!icon) {
        LogWarning("window: the icon \"" + path + "\" is not a readable picture: " + IMG_GetError());
        return;
    }
    // Desktops show icons small: a copy of 128 pixels keeps the window's property light (the app's is 512).
    constexpr int side = 128;
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* shown = icon;
    if (small && SDL_BlitScaled(icon, nullptr, small, nullptr) == 0) shown = small;
    SDL_SetWindowIcon(window, shown);
    if (small) SDL_FreeSurface(small);
    SDL_FreeSurface(icon);
}
}  // namespace

struct Window::Impl {
    bool headless = false;
    bool software = false;
    bool vsync = false;
    /// The screen keeps its pixels between frames: the software renderer's, or a canvas made to.
    bool kept = false;
    SDL_Window* window = nullptr;
    SDL_Surface* offscreen = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    Touches touches;
    std::uint64_t stepsAtLastPump = 0;
    int framesWithoutStep = 0;
    int width = 0, height = 0;
    float widestAspect = 0;
    bool fullscreen = false;
    WindowPlacement windowed;  ///< where a fullscreen window goes back to
    SDL_Rect view{};           ///< the game's area, SDL's top-left origin
    bool barsDrawn = false;
    /// Drawn since the last present: what changed, or everything.
    bool unshown = false, showAll = true;
    std::vector<SDL_Rect> toShow;

    ~Impl() {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (offscreen) SDL_FreeSurface(offscreen);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void ReadSize() {
        if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) width = height = 0;
        int gameWidth = width;
        if (widestAspect > 0 && width > height * widestAspect) gameWidth = std::max(1, int(std::lround(height * widestAspect)));
        view = {(width - gameWidth) / 2, 0, gameWidth, height};
    }

    /// The game's screen fed to the engine: the game's area.
    void ResizeScreen(Engine& engine) const {
        if (engine.screen().width != view.w || engine.screen().height != view.h) engine.screen().Resize(view.w, view.h);
    }

    /// A drawable point (pixels from the top-left) in pixels of the game's screen from its
    /// bottom-left; a point on a bar counts as the game's nearest edge.
    Vec2 ToGame(float x, float y) const { return {std::clamp(x - float(view.x), 0.0f, float(view.w)), float(height) - y}; }

    /// A window point (SDL's top-left origin, window units) in the game's pixels.
    Vec2 FromWindow(int x, int y) const {
        if (!window) return ToGame(float(x), float(y));  // headless: window units are pixels
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        return ToGame(x * float(width) / std::max(1, w), y * float(height) / std::max(1, h));
    }

    Vec2 FromFinger(float x, float y) const { return ToGame(x * width, y * height); }

    void Handle(const SDL_Event& e, Engine& engine) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    touches.Down(Touches::mouse, FromWindow(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && touches.IsDown(Touches::mouse))
                    touches.Move(Touches::mouse, FromWindow(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) touches.Up(Touches::mouse);
                break;
            case SDL_FINGERDOWN: touches.Down(std::int64_t(e.tfinger.fingerId), FromFinger(e.tfinger.x, e.tfinger.y)); break;
            case SDL_FINGERMOTION: touches.Move(std::int64_t(e.tfinger.fingerId), FromFinger(e.tfinger.x, e.tfinger.y)); break;
            case SDL_FINGERUP: touches.Up(std::int64_t(e.tfinger.fingerId)); break;
            case SDL_MOUSEWHEEL: Wheel(e.wheel, engine.input()); break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (SwitchesFullscreen(e.key.keysym)) {
                    SetFullscreen(!fullscreen);
                    ReadSize();
                    ResizeScreen(engine);
                } else if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
                    engine.input().PasteText();
                } else if (auto key = GameKey(e.key.keysym)) {
                    engine.input().PressKey(*key);
                }
                break;
            case SDL_TEXTINPUT: engine.input().AddText(e.text.text); break;
            case SDL_KEYUP:
                if (auto key = GameKey(e.key.keysym)) engine.input().ReleaseKey(*key);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    ReadSize();
                    ResizeScreen(engine);
                    RedrawAll();  // a new window surface
                }
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    // The software renderer's pixels are still there to be shown again; a graphics
                    // card's are not, unless kept.
                    if (kept)
                        unshown = showAll = true;
                    else
                        RedrawAll();
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    touches.Clear();
                    engine.input().ReleaseKeys();
                }
                break;
            default: break;
        }
    }

    /// Copying and pasting go to the system's clipboard: the page's in a browser, SDL's on a desktop.
    void ReachClipboard(Input& input) const {
        input.copyToSystem = [](const std::string& text) {
            if (!host::CopyText(text)) SDL_SetClipboardText(text.c_str());
        };
        input.pasteFromSystem = []() -> std::optional<std::string> {
            if (host::RequestPaste()) return std::nullopt;
            char* text = SDL_GetClipboardText();
            std::string pasted = text ? text : "";
            SDL_free(text);
            return pasted;
        };
    }

    void RedrawAll() {
        if (painter) painter->RedrawAll();
        barsDrawn = false;
    }

    /// Black bars beside the game's area, in a window wider than it.
    void DrawBars() {
        SDL_Rect bars[] = {{0, 0, view.x, height}, {view.x + view.w, 0, width - view.x - view.w, height}};
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0) SDL_RenderFillRect(renderer, &bar);
        barsDrawn = true;
    }

    /// A turn of the wheel, or a swipe on a touchpad, where the pointer is: positive away from the
    /// player, in notches (a touchpad gives fractions of one).
    void Wheel(const SDL_MouseWheelEvent& wheel, Input& input) const {
        float notches = wheel.preciseY;
        if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        input.Scroll(notches, FromWindow(wheel.mouseX, wheel.mouseY));
    }

    WindowPlacement Placement() const {
        WindowPlacement p;
        SDL_GetWindowPosition(window, &p.x, &p.y);
        SDL_GetWindowSize(window, &p.width, &p.height);
        return p;
    }

    // Desktop fullscreen keeps the desktop's mode: the game's area is laid out between bars as in
    // any wide window. Going back, the window takes its place again, which not every video driver
    // does by itself.
    void SetFullscreen(bool on) {
        if (!window || on == fullscreen) return;
        if (on) windowed = Placement();
        if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            LogWarning(std::string("window: cannot switch fullscreen: ") + SDL_GetError());
            return;
        }
        fullscreen = on;
        if (!on) {
            SDL_SetWindowSize(window, windowed.width, windowed.height);
            SDL_SetWindowPosition(window, windowed.x, windowed.y);
        }
    }

    bool OpenWindow(const WindowSettings& s) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        WindowPlacement at{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), s.width, s.height};
        if (s.placement && OnADisplay(*s.placement)) at = *s.placement;
        window =
            SDL_CreateWindow(s.title.c_str(), at.x, at.y, at.width, at.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) return false;
        SetIcon(window, s.icon);
        bool processorOnly = s.renderer == RendererChoice::Automatic && HasNoGraphicsDevice();
        if (processorOnly) LogInfo("window: no graphics device (/dev/dri): using the software renderer");
        if (s.renderer != RendererChoice::Software && !processorOnly) {
            kept = KeepCanvasPixels();
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (renderer && s.renderer == RendererChoice::Automatic) DropProcessorGl();
        }
        if (!renderer) {
            // Drawn straight into the window's own pixels: SDL would otherwise show them through
            // a GL texture, which is the cost the software renderer is there to avoid.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!renderer) return false;
        if (s.fullscreen) SetFullscreen(true);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        kept = kept || software;
        // The software renderer may claim vsync without waiting for the display (a virtual
        // one has none): the game paces its frames itself then.
        vsync = !software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        return true;
    }

    // A GL that runs on the processor draws each frame at a high cost: the software renderer
    // draws the same for much less.
    void DropProcessorGl() {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        if (std::strncmp(info.name, "opengl", 6) != 0) return;
        std::string name = GlRendererName();
        if (!IsProcessorGl(name)) return;
        LogInfo("window: the graphics driver is " + name + ", which draws on the processor: using the software renderer");
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }

    // Textures keep their alpha: a screen without one (XRGB) gets the same layout with alpha.
    Uint32 SoftwareFormat() const {
        if (!software) return SDL_PIXELFORMAT_UNKNOWN;
        Uint32 screen = offscreen ? offscreen->format->format : SDL_GetWindowPixelFormat(window);
        switch (screen) {
            case SDL_PIXELFORMAT_ARGB8888:
            case SDL_PIXELFORMAT_ABGR8888: return screen;
            case SDL_PIXELFORMAT_BGR888: return SDL_PIXELFORMAT_ABGR8888;
            default: return SDL_PIXELFORMAT_ARGB8888;
        }
    }

    bool OpenOffscreen(const WindowSettings& s) {
        headless = true;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        offscreen = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!offscreen) return false;
        software = kept = true;
        renderer = SDL_CreateSoftwareRenderer(offscreen);
        return renderer != nullptr;
    }
};

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    if (settings.width <= 0 || settings.height <= 0) {
        LogError("window: size must be positive");
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->widestAspect = settings.widestAspect;
    bool opened = settings.headless ? impl->OpenOffscreen(settings) : impl->OpenWindow(settings);
    if (!opened) {
        LogError(std::string("window: cannot open the screen: ") + SDL_GetError());
        return nullptr;
    }
    impl->ReadSize();
    impl->painter = detail::PainterBackend::Make(impl->renderer, impl->SoftwareFormat(), impl->kept);
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

bool Window::headless() const { return impl_->headless; }
bool Window::software() const { return impl_->software; }
bool Window::vsync() const { return impl_->vsync; }
int Window::width() const { return impl_->width; }
int Window::height() const { return impl_->height; }

Rect Window::gameArea() const {
    const SDL_Rect& v = impl_->view;
    return {float(v.x), float(impl_->height - v.y - v.h), float(v.w), float(v.h)};
}

std::optional<WindowPlacement> Window::placement() const {
    if (!impl_->window) return std::nullopt;
    return impl_->fullscreen ? impl_->windowed : impl_->Placement();
}

bool Window::fullscreen() const { return impl_->fullscreen; }

void Window::SetFullscreen(bool on) {
    impl_->SetFullscreen(on);
    impl_->ReadSize();
}
Painter& Window::painter() { return *impl_->painter; }

bool Window::PumpEvents(Engine& engine) {
    // The frame before saw the fingers with its frame hooks, and with its fixed steps if it ran
    // any: until one has, a finger lifted unseen is shown once more. The cap keeps a clock that
    // stands still from holding a finger down for ever.
    std::uint64_t steps = engine.time().fixedStepCount;
    if (steps != impl_->stepsAtLastPump || ++impl_->framesWithoutStep >= 4) {
        impl_->touches.Seen();
        impl_->framesWithoutStep = 0;
    }
    impl_->stepsAtLastPump = steps;
    if (!impl_->headless && !engine.input().copyToSystem) impl_->ReachClipboard(engine.input());
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        impl_->Handle(e, engine);
    }
    engine.input().SetTouches(impl_->touches.positions());
    return open;
}

bool Window::Draw(Engine& engine) {
    Impl& w = *impl_;
    w.ResizeScreen(engine);
    SDL_RenderSetViewport(w.renderer, &w.view);
    SDL_Surface* pixels = !w.software ? nullptr : w.offscreen ? w.offscreen : SDL_GetWindowSurface(w.window);
    bool drew = detail::PainterBackend::Draw(*w.painter, engine, pixels);
    SDL_RenderSetViewport(w.renderer, nullptr);  // screenshots read the whole window, bars included
    // A screen that does not keep its pixels is drawn whole each time: bars too.
    bool bars = drew && (!w.barsDrawn || !w.kept);
    if (bars) w.DrawBars();
    if (!drew) return false;
    if (!w.window) return true;
    w.unshown = true;
    if (bars || !w.software) w.showAll = true;
    for (const Painter::Area& a : w.painter->changed()) w.toShow.push_back({a.x + w.view.x, a.y + w.view.y, a.width, a.height});
    if (w.toShow.size() > 64) w.showAll = true, w.toShow.clear();
    return true;
}

void Window::RedrawAll() { impl_->RedrawAll(); }

void Window::Prepare(const Engine& engine) { impl_->painter->Prepare(engine); }

Pixels Window::Capture() const {
    Pixels pixels{impl_->width, impl_->height, std::vector<std::uint8_t>(std::size_t(impl_->width) * impl_->height * 4)};
    SDL_RenderFlush(impl_->renderer);
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), impl_->width * 4) != 0) {
        LogError(std::string("screenshot: cannot read the screen: ") + SDL_GetError());
        return {};
    }
    return pixels;
}

bool Window::SaveScreenshot(const std::string& file) const {
    Pixels pixels = Capture();
    return pixels.width > 0 && WritePng(pixels, file);
}

bool Window::Present() {
    Impl& w = *impl_;
    if (!w.window || !w.unshown) return false;
    if (w.software) {
        // The renderer draws into the window's own pixels: only the changed parts go to the display.
        SDL_RenderFlush(w.renderer);
        if (w.showAll)
            SDL_UpdateWindowSurface(w.window);
        else
            SDL_UpdateWindowSurfaceRects(w.window, w.toShow.data(), int(w.toShow.size()));
    } else {
        SDL_RenderPresent(w.renderer);
    }
    w.unshown = w.showAll = false;
    w.toShow.clear();
    return true;
}

}  // namespace platform

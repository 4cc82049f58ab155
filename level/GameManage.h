#pragma once
#include <array>
#include <string>
#include <vector>

#include "level/PrepareGameScreen.h"
#include "level/Timer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Template.h"
#include "platform/core/Vec2.h"
#include "platform/render/Camera.h"
#include "platform/render/Picture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "playfield/Guard.h"
#include "playfield/Tahta.h"

/// The spine of a level: reads the touch screen every fixed step and moves the time scale
/// (letting go slows to half speed and pauses, touching again speeds back up), counts star
/// time, spends a life when the last ball is lost, and starts skills by number.
class GameManage : public platform::Component {
public:
    static inline platform::Ref<GameManage> Instance;
    /// Multi-ball adds no ball beyond this many in play: balls that keep missing every block
    /// would otherwise double every 8 seconds until the game stalls.
    static constexpr std::size_t maxBalls = 64;
    /// The star clock in seconds: it runs down from `starClock` while the level is played, and
    /// what is left when the goal is reached gives three stars from `threeStars` on, two from
    /// `twoStars`, one from `oneStar`.
    static constexpr float starClock = 180, threeStars = 135, twoStars = 90, oneStar = 45;

    platform::Event OnStart, OnPause, OnChange, OnRunning;

    platform::Ref<platform::Label> scoreText;
    platform::Ref<Timer> timer;
    std::vector<platform::Ref<platform::Image>> stars;
    platform::Ref<platform::Image> starsBackground;
    platform::Picture deActiveStarSprite, activeStarSprite;
    platform::Ref<platform::RectTransform> starMask;
    /// World position of the steering finger, or of the paddle under auto-play.
    platform::Vec2 position;
    /// The same point in screen pixels.
    platform::Vec2 screenPosition;
    bool pause = false;
    bool isFinish = false;
    platform::Ref<Guard> guard;
    platform::Ref<Guard> bigTahta;
    platform::Ref<Tahta> tahta;
    platform::Ref<platform::Object> balls;
    platform::Ref<platform::Label> coinText;
    platform::Template ballObj;
    int star = 0;
    int altigencount = 0;
    float starBackgroundSize = 487;
    float starMaskBackgroundSize = 454;
    platform::Ref<platform::Object> health;
    platform::Template deathAnim;
    platform::Ref<platform::Object> deathScreen;
    platform::Ref<PrepareGameScreen> _gameScreen;
    bool firstTime = false;
    /// Uniform scale of the current level's blocks; balls size themselves by it.
    float localScale = 0;
    /// The star clock stands still (the first level's hint is up).
    bool starClockHeld = false;

    /// Skill durations in seconds: row = skill − 1, column = upgrade level − 1.
    static constexpr std::array<std::array<int, 3>, 7> _timerSkill{
        {{6, 8, 10}, {3, 6, 8}, {6, 9, 12}, {1, 1, 1}, {7, 10, 13}, {6, 9, 12}, {1, 1, 1}}};

    bool FakeTouch() const { return _fakeTouch; }
    void SetFakeTouch(bool value) { _fakeTouch = value; }
    int Coin() const { return _coin; }
    void SetCoin(int value);
    int Score() const { return _score; }
    void SetScore(int value);

    void StartLevel();
    /// Launches the ball the paddle holds, as lifting the finger while aiming does; false when it
    /// holds none or the level is finished.
    bool LaunchHeldBall();
    void TriggerSkill(const std::string& i);
    void ShowHealth();
    void Death();
    void Continue();

    float starTimer() const { return _starTimer; }
    /// The won level's results were paid and shown: `OnPause` was raised with `isFinish` set.
    /// It happens once a level, from the slow-down after the goal, or at once when the goal came
    /// inside the pause.
    bool resultsShown() const { return _resultsShown; }

    void Created() override;
    void Started() override;
    void FixedStep() override;

private:
    void OnStarted();
    /// The last ball was lost: spend a life, then aim a new ball or die.
    void LoseBall();
    void CountStarTime();
    void Released();
    void Touched();
    void AddBall();

    bool _fakeTouch = false;
    int _coin = 0;
    int _score = 0;
    bool _deathFlag = false;
    bool _resultsShown = false;
    platform::Ref<platform::Camera> _camera;
    float _starTimer = 0;
    float _startTimer = 0;
};

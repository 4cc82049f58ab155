/*
 * Drives a level in fixed steps: after a warm-up, a step not held up by a pause or a death looks
 * for a lost last ball, counts star time, and lets the touched or the released branch move the
 * engine's time scale. Those branches raise the events that tell listeners of pausing, changing
 * speed and full speed. `pause`, `isFinish`, `_fakeTouch` and `_deathFlag` together decide how far
 * a step gets. StartLevel sets up the field and raises OnStart, whose listener resets clock, stars
 * and block scale. LoseBall ends in a new ball to aim or in Death, from which Continue takes play
 * up again.
 */
#include "level/GameManage.h"

#include <charconv>
#include <cmath>

#include "level/OwnLevel.h"
#include "level/PrepareGameScreen.h"
#include "level/ScreenHelper.h"
#include "level/Timer.h"
#include "menus/PageOpening.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body.h"
#include "platform/ui/Canvas.h"
#include "playfield/Ball.h"
#include "playfield/Guard.h"
#include "playfield/Tahta.h"
#include "profile/Client.h"
#include "services/Ads.h"
#include "services/AnalyticsManager.h"
#include "shared/SkillType.h"

namespace {
int ActiveLevel() { return Client::Instance ? Client::Instance->activeLevel : 1; }
bool Near(float a, float b) { return std::fabs(a - b) < 0.001f; }
}  // namespace

void GameManage::SetCoin(int value) {
    _coin = value;
    if (auto* label = coinText.get()) label->text = std::to_string(value);
}

void GameManage::SetScore(int value) {
    _score = value;
    if (auto* label = scoreText.get()) label->text = std::to_string(value);
}

void GameManage::Created() {
    Listen(OnRunning, [] {});
    Listen(OnChange, [this] { pause = false; });
    // Raised with `isFinish` set, the event means the results; the flag keeps FixedStep from
    // raising it a second time for the same level.
    Listen(OnPause, [this] {
        pause = true;
        if (isFinish) _resultsShown = true;
    });
    Listen(OnStart, [this] { OnStarted(); });
    Instance = this;
    screenPosition = {engine().screen().width * 0.5f, 0};
    // Called directly as well, so that clock, stars and scale hold values before StartLevel first
    // raises OnStart.
    OnStarted();
}

void GameManage::Started() { _camera = platform::Camera::Main(engine()); }

void GameManage::OnStarted() {
    _fakeTouch = true;
    firstTime = true;
    star = 3;
    _starTimer = starClock;
    _startTimer = 0;
    if (auto* bar = starsBackground.get()) bar->SetFillAmount(1);
    // A level is not begun without a life: 0 becomes 1, in memory only, as Update is not called
    // here.
    if (Player* player = Client::CurrentPlayer(); player && player->can <= 0) player->can = 1;
    ShowHealth();
    _deathFlag = true;
    for (auto& icon : stars)
        if (auto* image = icon.get()) image->sprite = activeStarSprite;
    // In this case no level is read, and `localScale` keeps the value it had.
    if (ActiveLevel() == 201 && !PlayedOwnLevel()) return;
    if (auto model = LevelToPlay(ActiveLevel())) {
        int scale = model->scale == 0 ? 11 : model->scale;
        // The factors come to the box width divided by 0.98, so a box 0.98 wide gives a scale of
        // 1.
        localScale = ScreenHelper::CalculateBoxWidth(scale) * 0.5f / 0.98f * 2;
    }
}

void GameManage::FixedStep() {
    // Five additions of 0.02f end just below 0.1f, so the warm-up takes six steps. Until then no
    // touch, lost ball or star time counts.
    if (_startTimer < 0.1f) {
        _startTimer += 0.02f;
        return;
    }
    // Paused, a finger on the field brings the game back, and so do the parts that set the fake
    // touch (the shop when its skill is used or its field dragged, auto-play). A finger on a
    // control (a shop tile, the home button) is the control's alone.
    auto& input = engine().input();
    bool fingerOnField = input.touchCount() > 0 && !isFinish && !platform::Canvas::TakesTouch(engine(), input.touchPosition());
    // A goal reached inside the pause (freezing the field ends a ball's contact, and that hit
    // breaks the last block) or in the step that paused: the pause stands, so the results come now.
    if (isFinish && pause && _deathFlag && !_resultsShown) {
        OnPause.Raise();
        return;
    }
    // Returning here also stops the star clock for as long as the pause lasts.
    if (pause && !_fakeTouch && !fingerOnField) return;
    // False from the loss of the last life until Continue or StartLevel; without this check the
    // empty field would cost a life in every step.
    if (!_deathFlag) return;
    // A ball lost after the goal costs nothing: the level is won.
    if (balls && balls->childCount() == 0 && !isFinish) {
        LoseBall();
        return;
    }
    if (!starClockHeld) CountStarTime();
    if (isFinish) {
        // Tested from the highest threshold down: 100 seconds left miss 135 but reach 90, which
        // gives two stars. This comes before Released, whose OnPause makes LevelEnd read `star`.
        if (_starTimer >= threeStars)
            star = 3;
        else if (_starTimer >= twoStars)
            star = 2;
        else if (_starTimer >= oneStar)
            star = 1;
        else
            star = 0;
    }
    // After the goal even a resting finger counts as lifted, so the game slows down into the
    // results.
    bool released = (engine().input().touchCount() == 0 && !_fakeTouch) || isFinish;
    if (released)
        Released();
    else
        Touched();
}

void GameManage::LoseBall() {
    Player* player = Client::CurrentPlayer();
    if (player) {
        // The life is taken and saved before the advertisement and before Death, so both come
        // after the loss is on record.
        player->can -= 1;
        player->Update();
    }
    if (auto* ads = Ads::Instance.get()) ads->ShowInterstitialAd();
    ShowHealth();
    if (auto* big = bigTahta.get()) big->duration = 0;
    _deathFlag = false;
    if (player && player->can <= 0) {
        Death();
        return;
    }
    AddBall();
    if (auto* paddle = tahta.get()) paddle->StartAim();
    _deathFlag = true;
}

void GameManage::CountStarTime() {
    if (_starTimer <= 0) return;
    _starTimer -= engine().time().deltaTime;
    // Index of the star to grey out: 100 seconds left give 0, 80 give 1, 30 give 2, and from 135
    // on −1 leaves all lit. Stars greyed earlier stay so, since the clock only falls between
    // resets.
    int grey = _starTimer < oneStar ? 2 : _starTimer < twoStars ? 1 : _starTimer < threeStars ? 0 : -1;
    if (grey >= 0 && grey < int(stars.size()))
        if (auto* image = stars[grey].get()) image->sprite = deActiveStarSprite;
    if (auto* bar = starsBackground.get()) bar->SetFillAmount(_starTimer / starClock);
    if (auto* mask = starMask.get()) {
        // With the default sizes, 90 seconds left give 454 − 0.5 × 487 = 210.5.
        float width = starMaskBackgroundSize - (1 - _starTimer / starClock) * starBackgroundSize;
        mask->SetSizeDelta({width, mask->sizeDelta().y});
    }
}

bool GameManage::LaunchHeldBall() {
    Tahta* paddle = tahta.get();
    if (!paddle || !paddle->isAimable || isFinish) return false;
    // The fake touch stands in for the lifted finger, so the next steps go on as touched instead
    // of slowing down. A real touch clears it.
    _fakeTouch = true;
    paddle->ThrowBall();
    return true;
}

void GameManage::Released() {
    auto& time = engine().time();
    // The held ball goes first: lifting the finger while aiming launches it and must not also
    // begin the slow-down.
    if (LaunchHeldBall()) return;
    if (Client::AutoPlayOn() && !isFinish) {
        _fakeTouch = true;
        return;
    }
    if (Near(time.timeScale, 0.5f) || pause) return;
    // Twice the rate at which Touched speeds up. With steps of 0.02 the scale falls by 0.04 each
    // time, so from 1 it passes 0.5 on the thirteenth step.
    time.timeScale -= 2 * time.deltaTime;
    if (time.timeScale <= 0.5f) {
        OnPause.Raise();
        // A pause rests at scale 1, not 0.5; Touched recognises the first step out of a pause by
        // exactly this pair of `pause` and 1.
        time.timeScale = 1;
    } else {
        OnChange.Raise();
    }
}

void GameManage::Touched() {
    auto& time = engine().time();
    auto& input = engine().input();
    if (input.touchCount() > 0) {
        screenPosition = input.touchPosition();
        if (auto* camera = _camera.get()) position = camera->ScreenToWorldPoint(screenPosition);
        // A real finger takes over from the fake touch, so that lifting it later counts as letting
        // go.
        _fakeTouch = false;
    } else if (Client::AutoPlayOn()) {
        // Nobody is there to launch the ball held on the paddle: auto-play does it.
        if (Tahta* paddle = tahta.get(); paddle && paddle->isAimable && !isFinish) paddle->ThrowBall();
        if (auto* paddle = tahta.get()) position = paddle->object().position();
        if (auto* camera = _camera.get()) screenPosition = camera->WorldToScreenPoint(position);
    }
    // Full speed means exactly 1 (it is set so when reached): single-precision steps of 0.02 from
    // 0.5 stop 5e-7 short of 1, and a tolerance there would stall the speed-up without OnRunning.
    if (time.timeScale >= 1 && !pause) return;
    if (pause && Near(time.timeScale, 1)) {
        // Play resumes from half speed and climbs from there, the reverse of the way into the
        // pause.
        time.timeScale = 0.5f;
        pause = false;
    }
    time.timeScale += time.deltaTime;
    if (time.timeScale >= 1) {
        OnChange.Raise();
        OnRunning.Raise();
        time.timeScale = 1;
    } else {
        OnChange.Raise();
    }
}

void GameManage::AddBall() {
    // Does nothing without a ball container or a ball template.
    if (balls && ballObj) engine().Instantiate(ballObj, balls.get());
}

void GameManage::StartLevel() {
    if (auto* builder = _gameScreen.get()) builder->GenerateLevel();
    if (auto* paddle = tahta.get()) {
        paddle->object().SetActive(true);
        paddle->Reset();
    }
    if (auto* g = guard.get()) g->duration = 0;
    if (auto* big = bigTahta.get()) big->duration = 0;
    if (balls)
        for (auto& ball : balls->children()) engine().Destroy(*ball);
    AddBall();
    if (auto* paddle = tahta.get()) paddle->StartAim();
    _deathFlag = true;
    _fakeTouch = true;
    // Paused with a fake touch set, the level gets past FixedStep's pause check after the warm-up
    // and speeds up without a finger.
    pause = true;
    isFinish = false;
    _resultsShown = false;
    // Raised last, so that listeners find the new field and flags in place.
    OnStart.Raise();
}

namespace {
// "1" to "7" as the skill number; anything else is not a skill.
int ParseSkill(const std::string& text) {
    int k = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), k);
    // The whole text must be a number: "3x" and an empty text give 0. "12" gives 12, which
    // TriggerSkill's range check turns away.
    return error == std::errc{} && end == text.data() + text.size() ? k : 0;
}
}  // namespace

void GameManage::TriggerSkill(const std::string& i) {
    Player* player = Client::CurrentPlayer();
    int k = ParseSkill(i);
    if (!player || k < 1 || k > 7) return;
    int u = player->upgrades[k - 1];
    // Upgrade levels outside 1 to 3 have no column in `_timerSkill`, so the skill does not start.
    if (u < 1 || u > 3) return;
    // Skill 3 at upgrade level 2 reads row 2, column 1: 9 seconds.
    int d = _timerSkill[k - 1][u - 1];

    switch (static_cast<SkillType>(k)) {
        case SkillType::Guard:
            if (auto* g = guard.get()) g->Open(d);
            break;
        case SkillType::Bullet:
            if (auto* paddle = tahta.get()) paddle->FireBullet(d);
            break;
        case SkillType::Fire:
        case SkillType::Bigdaddy:
            if (balls)
                for (auto& child : balls->children())
                    if (auto* ball = child->GetComponent<Ball>()) k == 3 ? ball->Fireball(d) : ball->BigDaddy(d);
            break;
        case SkillType::MultiBall: {
            if (!balls) break;
            // Counted before copying, so that copies are not copied in turn: 2 balls at upgrade
            // level 2 become 6. The cap is checked before each single copy.
            std::size_t n = balls->childCount();
            int m = player->upgrades[3];
            for (std::size_t b = 0; b < n; ++b)
                for (int copy = 0; copy < m && balls->childCount() < maxBalls; ++copy) {
                    platform::Object& original = balls->child(b);
                    platform::Object& made = engine().Instantiate(original, original.position(), 0, balls.get());
                    if (auto* body = made.GetComponent<platform::Body>()) body->SetVelocity({7, 1});
                }
            break;
        }
        case SkillType::Bigtahta:
            if (auto* big = bigTahta.get()) big->Open(d);
            break;
        case SkillType::Laser:
            if (auto* paddle = tahta.get()) paddle->FireLaser();
            break;
    }
    // A duration of 1 marks the skills without a countdown, rows 4 and 7 of the table.
    if (d != 1)
        if (auto* t = timer.get()) t->Set(k, u, d);
}

void GameManage::ShowHealth() {
    Player* player = Client::CurrentPlayer();
    if (!health || !player) return;
    // Icons with an index below the number of lives show: 2 lives light the first two.
    for (std::size_t i = 0; i < health->childCount(); ++i) health->child(i).SetActive(int(i) < player->can);
}

void GameManage::Death() {
    // An own level stores a loss with no stars and the seconds used (130 left means 50) and sends
    // no analytics event.
    if (OwnLevel* own = PlayedOwnLevel())
        own->outcome = OwnLevel::Outcome{false, 0, starClock - _starTimer};
    else if (auto* analytics = AnalyticsManager::Instance.get())
        analytics->Death(ActiveLevel());
    platform::Vec2 where;
    if (auto* paddle = tahta.get()) {
        where = paddle->object().position();
        paddle->object().SetActive(false);
    }
    pause = true;
    if (deathAnim) engine().Instantiate(deathAnim, where, 0);
    if (deathScreen) deathScreen->SetActive(true);
    PageOpening::PlayOn(deathScreen.get());
    // The auto-play time spent in the lost level is not given back by a relaunch.
    if (Client::Instance && Client::Instance->Auto) Client::Instance->Auto->Update();
}

// Blocks, score and star clock stay as they were. No life is added here; the icons show what the
// player holds by now.
void GameManage::Continue() {
    if (deathScreen) deathScreen->SetActive(false);
    ShowHealth();
    pause = false;
    if (auto* paddle = tahta.get()) {
        paddle->object().SetActive(true);
        // Death stopped the laser where it stood, perhaps with the arms still opening for it:
        // they close (unless bullet time is left, which fires on).
        paddle->Close();
    }
    AddBall();
    if (auto* paddle = tahta.get()) paddle->StartAim();
    // Set once a ball is back: with none in play, the next unpaused step would take another life.
    _deathFlag = true;
}

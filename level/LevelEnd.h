#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ReviewController;
struct OwnLevel;

/// Records a won level once its results are paid: the win and the best stars, the next level
/// unlocked, everything saved; then the level-end event, an interstitial, the review prompt on
/// every fifth level and the level-end sound. A level of the player's own records its outcome for the
/// editor, and a saved one its best result with the player's levels, never the packaged progress.
class LevelEnd : public platform::Component {
public:
    platform::Ref<ReviewController> reviewController;

    void Started() override;

private:
    void Record();
    void RecordOwn(OwnLevel& own);
};

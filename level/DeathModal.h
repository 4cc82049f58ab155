#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Hides the death screen's content whenever a new level starts.
class DeathModal : public platform::Component {
public:
    platform::Ref<platform::Object> content;

    void Started() override;
};

#pragma once
#include <array>

#include "enemies/BossMove.h"

/// The second boss's patrol: probes beside its top and bottom edge and three ahead of it.
class Boss2Move final : public BossMove {
protected:
    std::span<const BossProbe> Probes() const override { return probes; }

private:
    static constexpr std::array<BossProbe, 5> probes{{
        {0, -1.82f, 1},
        {0, 1.82f, 1},
        {0.8f * 1.11f, 0, 0.6f},
        {0.8f * 1.11f, -0.91f, 0.2f},
        {0.8f * 1.11f, 0.91f, 0.2f},
    }};
};

#pragma once
#include <array>

#include "enemies/BossMove.h"

/// The first boss's patrol: probes beside its top and bottom edge and three ahead of it.
class Boss1Move final : public BossMove {
protected:
    std::span<const BossProbe> Probes() const override { return probes; }

private:
    static constexpr std::array<BossProbe, 5> probes{{
        {0, -2.1f, 1},
        {0, 2.1f, 1},
        {0.8f * 1.3f, 0, 0.6f},
        {0.8f * 1.11f, -1.3f, 0.2f},
        {0.8f * 1.11f, 1.3f, 0.2f},
    }};
};

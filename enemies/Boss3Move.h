#pragma once
#include <array>

#include "enemies/BossMove.h"

/// The third boss's patrol: a single probe ahead of its centre.
class Boss3Move final : public BossMove {
protected:
    std::span<const BossProbe> Probes() const override { return probes; }

private:
    static constexpr std::array<BossProbe, 1> probes{{{0.8f * 1.11f, 0, 1}}};
};

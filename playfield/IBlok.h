#pragma once

/// A block that takes hit points (laser beams hit it through this).
class IBlok {
public:
    virtual ~IBlok() = default;
    /// Takes `i` hit points.
    virtual void Hit(int i) = 0;
};

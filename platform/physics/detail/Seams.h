#pragma once
#include <box2d/box2d.h>

namespace platform::detail {

/// Box2D sees edge-to-edge boxes as separate shapes: a circle crossing the seam between two
/// of them also meets the corner of the one it is leaving and bounces off that corner, up to
/// tens of degrees off the surface's mirror. When a circle's contact lies on a polygon's
/// corner and another solid polygon continues one of that corner's faces flush past it, right
/// across from the circle, the contact pushes along that face's normal instead, as the face
/// of one smooth surface would. (Switching the contact off instead lets a circle that crosses
/// the seam within a step slip past both corners.) Call it from the contact listener's PreSolve.
void SmoothSeam(b2Contact& contact);

}  // namespace platform::detail

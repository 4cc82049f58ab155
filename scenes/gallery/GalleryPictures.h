#pragma once
#include "platform/render/Picture.h"

namespace gallery {

/// White pictures made at run time, to be tinted.
platform::Picture Disc();
platform::Picture Arrow();
platform::Picture Square();

}  // namespace gallery

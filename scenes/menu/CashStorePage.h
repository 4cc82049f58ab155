#pragma once
#include "platform/core/Template.h"

/// The cash page the profile holder opens over the menu: a row for each of the four grants with
/// its picture, what it gives and its button, and a close button.
platform::Template CashStorePageTemplate();

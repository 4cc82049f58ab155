#pragma once
#include "platform/core/Engine.h"

/// What the cash page sells.
enum class CashProduct { NoAds, UnlimitedHealth, UnlimitedSkill, Coin10K };

/// Asks the phone's store to sell `product` (its identifier is a setting). Once the store reports
/// it bought, the cloud-save manager makes its grant on the main thread, whatever became of the
/// page that asked; a purchase cancelled or failed grants nothing. Without a store nothing is sold.
void BuyCashProduct(platform::Engine& engine, CashProduct product);

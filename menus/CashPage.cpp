/*
 * Forwards each button to the shared purchase routine with its product; closing destroys the whole
 * page object, not just this component.
 */
#include "menus/CashPage.h"

#include "menus/CashProducts.h"
#include "platform/core/Engine.h"

void CashPage::Close() { engine().Destroy(object()); }

void CashPage::NoAds() { BuyCashProduct(engine(), CashProduct::NoAds); }

void CashPage::UnlimitedHealth() { BuyCashProduct(engine(), CashProduct::UnlimitedHealth); }

void CashPage::UnlimitedSkill() { BuyCashProduct(engine(), CashProduct::UnlimitedSkill); }

void CashPage::Coin10K() { BuyCashProduct(engine(), CashProduct::Coin10K); }

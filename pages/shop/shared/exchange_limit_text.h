// The time left of an exchange as the list rows and the detail page show
// it, refreshed each frame.
#pragma once

#include "masterdata/records/shop.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Shop {

// The limit text of a list row or of the detail page, refreshed each frame.
void UpdateLimitTime(UI::TextBase* text, const ::DTO::DTOShopExchange& exchange);

}  // namespace Velmo::Pages::Shop

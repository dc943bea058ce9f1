// Base of the catalogue's item records: what every sold or granted item carries.
#pragma once

#include <string>

namespace parabola {

struct AbsItemShopData {
    int id = 0;
    std::string nameItem;
    int priceGold = 0;     // price in coins
    int priceDiamond = 0;  // price in gems
};

}  // namespace parabola

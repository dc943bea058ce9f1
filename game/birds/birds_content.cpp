/*
 * Keeps the single shared BirdsContent, built on the first Get.
 */
#include "game/birds/birds_content.h"

namespace parabola {

BirdsContent& BirdsContent::Get() {
    static BirdsContent content;
    return content;
}

}  // namespace parabola

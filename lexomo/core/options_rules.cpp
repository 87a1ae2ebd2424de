/*
 * Keeps repetitions on whenever random selection is off, changing the boxes in place after a
 * click.
 */
#include "lexomo/core/options_rules.h"

namespace lexomo {

void AfterRandomClicked(SelectionBoxes& boxes) {
    if (!boxes.random) boxes.repetitions = true;
}

bool AfterRepetitionsClicked(SelectionBoxes& boxes) {
    if (boxes.random) return false;
    boxes.repetitions = true;
    return true;
}

}  // namespace lexomo

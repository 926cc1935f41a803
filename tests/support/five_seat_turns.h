#pragma once

#include <gtest/gtest.h>

#include "foundation/strings/string_manager.h"
#include "ui/inspect.h"
#include "ui/label.h"

namespace zelk::test {

// What the own turn at a five-seat table left once its time ran out: a time-out in the last betting round takes the
// answers away and says the fold over the own seat; any other leaves both as they were.
template <class Controls>
void expectTheOwnTimeOut(const Controls& controls, bool folds, int round) {
    EXPECT_EQ(controls.isActionShown(), !folds) << round;
    const Ref<Node> word = ui::findVisible("Status_2/Word");
    EXPECT_EQ(word && word->template get<ui::Label>()->text() == tr(STRING_NUMBER::WORD_DIE), folds) << round;
}

}  // namespace zelk::test

/*
 * Runs the Shots tests in Korean and English, under names ending ko or en.
 */
#include "journeys/shots.h"

namespace zelk::test {

INSTANTIATE_TEST_SUITE_P(Languages, Shots, testing::Values(LANGUAGE_TYPE::KOREAN, LANGUAGE_TYPE::ENGLISH),
                         [](const auto& info) { return info.param == LANGUAGE_TYPE::KOREAN ? "ko" : "en"; });

}  // namespace zelk::test

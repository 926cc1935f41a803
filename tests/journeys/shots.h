#pragma once

#include <gtest/gtest.h>

#include "harness/journey.h"

namespace zelk::test {

// `TEST_P(Shots, Lobby)` is a journey played once in each language; `./check shots` collects its pictures.
class Shots : public testing::TestWithParam<LANGUAGE_TYPE> {
protected:
    static JourneyOptions inLanguage(JourneyOptions options = {}) {
        options.language = GetParam();
        return options;
    }
};

}  // namespace zelk::test

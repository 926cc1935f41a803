/*
 * Runs all tests and fails any during which an error was logged. The listener collects error lines
 * in a shared list guarded by errorsMutex, and takeLoggedErrors empties it as each test ends.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <utility>

#include "engine/core/log.h"
#include "support/expected_errors.h"

namespace zelk::test {
namespace {

std::mutex errorsMutex;
std::vector<std::string> errors;

class FailOnLoggedError : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& line : takeLoggedErrors()) ADD_FAILURE() << "Logged error: " << line;
    }

    log::Listener listener_{[](log::Level level, std::string_view line) {
        if (level != log::Level::Error) return;
        const std::scoped_lock lock(errorsMutex);
        errors.emplace_back(line);
    }};
};

}  // namespace

std::vector<std::string> takeLoggedErrors() {
    const std::scoped_lock lock(errorsMutex);
    // Leaves the list empty, so one test's errors are not reported again for the next.
    return std::exchange(errors, {});
}

}  // namespace zelk::test

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    zelk::log::setConsoleLevel(std::getenv("ZELK_VERBOSE") ? zelk::log::Level::Debug : zelk::log::Level::Error);
    // GoogleTest owns the appended listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new zelk::test::FailOnLoggedError);
    return RUN_ALL_TESTS();
}

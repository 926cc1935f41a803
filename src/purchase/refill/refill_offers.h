#pragma once

#include <cstdint>
#include <string>

namespace zelk {

namespace ui {
class Layout;
}

enum class ADVERTISEMENT_CHANNEL : uint8_t;

// What the refill window, the all-in offer and the free-chip list read alike.
namespace refill {

// The video wait rule: seconds since the last rewarded video was started, the server's wait between two, and whether
// at least the wait has passed.
int64_t secondsSinceLastVideo();
int64_t videoWaitSeconds();
bool videoWaitPassed();
// Seconds until the next video may be watched; 0 when it may be now.
int64_t secondsUntilNextVideo();
// The server offers videos today: some channel is on for video and today's views are under the cap.
bool videosOffered();
// The server has that channel on for videos.
bool onForVideo(ADVERTISEMENT_CHANNEL channel);
// A video of a channel that is on for video is ready.
bool videoReady();

// An amount of chips or tokens as the player's language writes it; with "$ " outside the Korean editions when
// `dollars`.
std::string amountText(int64_t amount, bool dollars);

// Fills a new-player box, whose labels have the given prefix ("Label_NewUser" or "Label_NewUser_Token"); hides the
// box named `box` when no event runs. Returns whether it runs.
bool fillNewUserBox(const ui::Layout& view, const char* box, const char* labels);
// The days of the event that are left, counted up.
int64_t newUserDaysLeft(int64_t secondsLeft);

// Opens the store page for a review, when the version check gave a web address.
void openReviewPage();

}  // namespace refill
}  // namespace zelk

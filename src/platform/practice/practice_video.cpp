#include "engine/anim/animator.h"
#include "platform/practice/practice_services.h"
#include "platform/system_dialog.h"
#include "ui/layout.h"

namespace zelk::platform {
namespace {

// Runs the layout "videos/<name>" for as long as its autoplaying clip, or until a tap or the back key.
class VideoPlayer : public SystemDialog {
public:
    explicit VideoPlayer(std::string name) : SystemDialog("platform/video"), name_(std::move(name)) {}

    void back() override { dismiss(); }

private:
    void bind(const ui::Layout& view) override {
        view.onClick("BTN_Skip", this, &VideoPlayer::back);
        film_ = ui::Layout::load(view.node("Film_"), "videos/" + name_).find<engine::Animator>("Film_");
    }

    // Also ends a video that could not be loaded.
    void lateUpdate() override {
        if (!film_ || film_->finished()) dismiss();
    }

    std::string name_;
    Ref<engine::Animator> film_;
};

class PracticeVideo : public VideoService {
public:
    Routine play(std::string name) override {
        const Showing showing{SystemDialog::open<VideoPlayer>("PracticeVideo", std::move(name))};
        co_await until([&showing] { return !showing.player; });
    }

private:
    // Closes the player however the routine ends.
    struct Showing {
        ~Showing() {
            if (player) player->back();
        }

        Ref<VideoPlayer> player;
    };
};

}  // namespace

std::unique_ptr<VideoService> makePracticeVideo() {
    return std::make_unique<PracticeVideo>();
}

}  // namespace zelk::platform

/*
 * Plays the part of the ad networks with two dialogs, a timed panel for a video and a list of
 * tappable offers for an offer wall. A network has to be connected before a video can be loaded,
 * and loaded before one can be shown; a load is good for a single showing. The outcome goes back
 * through the caller's callback, which the dialog calls after it has dismissed itself.
 */
#include <fmt/format.h>

#include <cmath>
#include <set>

#include "engine/core/clock.h"
#include "platform/practice/practice_services.h"
#include "platform/system_dialog.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/progress_bar.h"

namespace zelk::platform {
namespace {

constexpr float kAdSeconds = 5;

// An animated layout that takes a video's place: it runs for its time, or until it is skipped.
class VideoAd : public SystemDialog {
public:
    explicit VideoAd(std::function<void(AdResult)> onEnd) : SystemDialog("platform/ad"), onEnd_(std::move(onEnd)) {}

    void back() override { end(AdResult::Skipped); }

private:
    void bind(const ui::Layout& view) override {
        Progress_ = view.find<ui::ProgressBar>("Progress");
        Label_Time_ = view.find<ui::Label>("Label_Time");
        view.onClick("BTN_SkipAd", this, &VideoAd::back);
        showTime();
    }

    void update() override {
        position_ += gameClock().realDelta();
        showTime();
        // The bar and label are brought up to date first, so the last frame shows the full bar
        // before the dialog goes.
        if (position_ >= kAdSeconds) end(AdResult::Finished);
    }

    void showTime() {
        Progress_->setValue(position_ / kAdSeconds);
        // Rounded up, so the count starts at 0:05 and reaches 0:00 when the time is over: at 0.4
        // seconds, 4.6 are left and the label still says 0:05.
        Label_Time_->setText(fmt::format("0:{:02}", static_cast<int>(std::ceil(kAdSeconds - position_))));
    }

    void end(AdResult result) {
        // onEnd_ is read after dismiss(), so the dialog object must outlive that call; a dismiss()
        // that freed it at once would break this.
        dismiss();
        onEnd_(result);
    }

    float position_ = 0;
    std::function<void(AdResult)> onEnd_;
    Ref<ui::ProgressBar> Progress_;
    Ref<ui::Label> Label_Time_;
};

// A list of offers that are done at a tap.
class OfferWall : public SystemDialog {
public:
    OfferWall(std::string title, std::function<void()> onClosed)
        : SystemDialog("platform/offer_wall"), title_(std::move(title)), onClosed_(std::move(onClosed)) {}

    void back() override {
        dismiss();
        if (onClosed_) onClosed_();
    }

private:
    void bind(const ui::Layout& view) override {
        if (!title_.empty()) view.setText("Label_Title", title_);
        view.onClick("BTN_CloseOffers", this, &OfferWall::back);
        for (const Ref<Node>& row : view.findAll("Offer_")) {
            const ui::Layout offer(*row);
            // The row's layout is captured by value, since the loop's own is gone by the time of
            // the tap.
            offer.onClick("BTN_Try", this, [offer] {
                offer.hide("BTN_Try");
                offer.show("Done");
            });
        }
    }

    std::string title_;
    std::function<void()> onClosed_;
};

class PracticeAds : public AdService {
public:
    void connect(AdNetwork network, std::string_view, std::string_view) override { connected_.insert(network); }
    bool isConnected(AdNetwork network) const override { return connected_.contains(network); }

    void loadVideo(AdNetwork network) override {
        // A load for a network that is not connected is dropped, and isVideoReady() stays false.
        if (isConnected(network)) loaded_.insert(network);
    }

    bool isVideoReady(AdNetwork network) const override { return loaded_.contains(network); }

    void showVideo(AdNetwork network, std::function<void(AdResult)> onEnd) override {
        // The erase both tests for a loaded video and spends it. A second showVideo() without
        // another loadVideo() gets Failed at once, inside the call and with no dialog.
        if (loaded_.erase(network) == 0) {
            onEnd(AdResult::Failed);
            return;
        }
        SystemDialog::open<VideoAd>("PracticeAd", std::move(onEnd));
    }

    void showOfferWall(AdNetwork network, std::string title, std::function<void()> onClosed) override {
        if (isConnected(network))
            SystemDialog::open<OfferWall>("PracticeOffers", std::move(title), std::move(onClosed));
    }

private:
    std::set<AdNetwork> connected_;
    std::set<AdNetwork> loaded_;
};

}  // namespace

std::unique_ptr<AdService> makePracticeAds() {
    return std::make_unique<PracticeAds>();
}

}  // namespace zelk::platform

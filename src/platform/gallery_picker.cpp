/*
 * Shows the player's pictures page by page and hands back a square cut from the chosen one.
 * pickSquare gathers the paths and opens the dialog; choosing a tile loads that picture at full
 * size, and the slider moves the square within it. The preview only moves texture coordinates,
 * while the real crop is made on confirmation from the same slider value. The two calculations
 * must therefore agree.
 */
#include <fmt/format.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/system_dialog.h"
#include "ui/layout.h"
#include "ui/picture.h"
#include "ui/slider.h"

namespace zelk::platform {
namespace {

constexpr std::string_view kSamplePrefix = "platform/sample_";
constexpr int kThumbnailSide = 256;
constexpr int kPreviewSide = 1200;
constexpr float kMiddle = 0.5f;

// A file, or one of the samples that keep the picker from ever being empty.
std::optional<engine::Image> loadPicture(const std::string& path) {
    // The prefix alone tells a sample from a file: such a path is a sprite name and is not looked
    // up on disk.
    if (path.starts_with(kSamplePrefix)) return Texture::sprite(path).image();
    const auto bytes = readFile(path, engine::kMaxImageBytes);
    return bytes ? engine::decodeImage(*bytes) : std::nullopt;
}

// `along` slides the square from one end of the longer side to the other.
engine::Image squareOf(const engine::Image& image, float along) {
    // The shorter side gets offset 0, so one value serves both directions. For 1000 x 600 and 0.5
    // the side is 600, and the square starts at x = (1000 - 600) * 0.5 = 200, y = 0.
    const int side = std::min(image.width, image.height);
    const auto offset = [&](int length) { return static_cast<int>(static_cast<float>(length - side) * along); };
    return image.cropped(offset(image.width), offset(image.height), side, side);
}

Texture shrunk(const engine::Image& image, int longestSide) {
    const int longest = std::max(image.width, image.height);
    if (longest <= longestSide) return Texture::fromImage(image);
    // A 4000 x 3000 picture with a limit of 1200 becomes 1200 x 900. The lower bound of 1 matters
    // for thin strips: at 5000 x 2 the height would round down to 0.
    const auto fit = [&](int length) { return std::max(1, length * longestSide / longest); };
    return Texture::fromImage(image.resized(fit(image.width), fit(image.height)));
}

// Pages of thumbnails beside a preview of the square that will be taken.
class PicturePicker : public SystemDialog {
public:
    PicturePicker(std::vector<std::string> paths, std::string folder,
                  std::function<void(const PickedPicture&)> onResult)
        : SystemDialog("platform/picture_picker"),
          paths_(std::move(paths)),
          folder_(std::move(folder)),
          onResult_(std::move(onResult)) {}

    // A default result has the outcome Cancelled.
    void back() override { finish({}); }

private:
    void bind(const ui::Layout& view) override {
        view_ = view;
        Tiles_ = view.findAll("Tile_");
        Preview_ = view.find<ui::Picture>("Preview");
        Slider_Crop_ = view.find<ui::Slider>("Slider_Crop");
        view.setText("Label_Folder", folder_);
        for (size_t tile = 0; tile < Tiles_.size(); ++tile) {
            // The handler keeps the tile's position and works out the page when clicked, so it
            // stays right after the page turns. With 8 tiles, tile 3 on page 1 is picture 11.
            view.onClick(Tiles_[tile]->name(), this, [this, tile] { select(firstOnPage() + tile); });
        }
        view.onClick("BTN_PreviousPage", this, [this] { showPage(page_ - 1); });
        view.onClick("BTN_NextPage", this, [this] { showPage(page_ + 1); });
        view.onClick("BTN_UsePicture", this, &PicturePicker::confirm);
        view.onClick("BTN_ClosePicker", this, &PicturePicker::back);
        Slider_Crop_->changed.connect(this, [this](float) { showCrop(); });
        // These come last because they use the view, the tiles, the preview and the slider found
        // above. The list must hold at least one path, since select throws on an index outside it.
        showPage(0);
        select(0);
    }

    size_t firstOnPage() const { return page_ * Tiles_.size(); }

    void showPage(size_t page) {
        page_ = page;
        // Rounds up: 17 pictures on 8 tiles make (17 + 7) / 8 = 3 pages.
        const size_t pages = (paths_.size() + Tiles_.size() - 1) / Tiles_.size();
        view_.setText("Label_Page", fmt::format("{} / {}", page + 1, pages));
        // showPage does not check its argument. The two buttons keep it in range, and page_ is
        // unsigned, so a step back from page 0 would wrap round.
        view_.find<ui::Button>("BTN_PreviousPage")->setEnabled(page > 0);
        view_.find<ui::Button>("BTN_NextPage")->setEnabled(page + 1 < pages);
        for (size_t tile = 0; tile < Tiles_.size(); ++tile) {
            Tiles_[tile]->setActive(firstOnPage() + tile < paths_.size());
            // Clears the last page's thumbnails, which would otherwise stay on the tiles until the
            // new ones load.
            thumbnail(tile).setTexture({});
        }
        markSelection();
        // The loader of the previous page must stop first, or two loaders would fill the same
        // tiles.
        stopAllRoutines();
        startRoutine(loadThumbnails());
    }

    ui::Picture& thumbnail(size_t tile) const { return *ui::Layout(*Tiles_[tile]).find<ui::Picture>("Thumbnail"); }

    // One a frame, so that large photos do not freeze the window for all of them at once.
    Routine loadThumbnails() {
        for (size_t tile = 0; tile < Tiles_.size() && firstOnPage() + tile < paths_.size(); ++tile) {
            co_await nextFrame();
            const auto image = loadPicture(paths_[firstOnPage() + tile]);
            // A picture that cannot be read leaves its tile blank.
            if (image) thumbnail(tile).setTexture(shrunk(squareOf(*image, kMiddle), kThumbnailSide));
        }
    }

    void markSelection() {
        for (size_t tile = 0; tile < Tiles_.size(); ++tile) {
            // selected_ counts through the whole list, so the choice survives turning the page,
            // and no tile is marked while it lies on another page.
            ui::Layout(*Tiles_[tile]).show("Selected", firstOnPage() + tile == selected_);
        }
    }

    void select(size_t index) {
        selected_ = index;
        // The full-size picture is kept for the final crop; the preview gets a shrunken copy.
        image_ = loadPicture(paths_.at(index));
        markSelection();
        Preview_->setTexture(image_ ? shrunk(*image_, kPreviewSide) : Texture());
        view_.show("Label_Unreadable", !image_);
        // A square picture leaves nothing to slide.
        view_.show("Crop", image_ && image_->width != image_->height);
        Slider_Crop_->setValue(kMiddle);
        showCrop();
    }

    void showCrop() {
        if (!image_) return;
        const Vec2 size(image_->width, image_->height);
        // The share of each side that the square covers. For 1000 x 600 that is (0.6, 1); with the
        // slider at 0.5 the corner is at x = 0.4 * 0.5 = 0.2, so 0.2 to 0.8 is shown, the same
        // part as pixels 200 to 800 in squareOf.
        const Vec2 part = std::min(size.x, size.y) / size;
        // Textures count rows from the bottom, images from the top.
        const Vec2 corner = (1.f - part) * Vec2(Slider_Crop_->value(), 1 - Slider_Crop_->value());
        Preview_->setUv({corner, corner + part});
    }

    void confirm() {
        const std::string& path = paths_[selected_];
        if (image_) {
            finish({PickedPicture::Outcome::Picked, path, squareOf(*image_, Slider_Crop_->value())});
        } else {
            finish({.outcome = PickedPicture::Outcome::Failed, .path = path, .error = "the picture cannot be read"});
        }
    }

    // back and confirm both end here, and the dialog is dismissed before the callback runs.
    void finish(const PickedPicture& result) {
        dismiss();
        onResult_(result);
    }

    std::vector<std::string> paths_;
    std::string folder_;
    std::function<void(const PickedPicture&)> onResult_;
    size_t page_ = 0;
    size_t selected_ = 0;
    // Empty when the chosen picture cannot be read, which confirm reports as Failed.
    std::optional<engine::Image> image_;
    ui::Layout view_;
    std::vector<Ref<Node>> Tiles_;
    Ref<ui::Picture> Preview_;
    Ref<ui::Slider> Slider_Crop_;
};

}  // namespace

void Gallery::pickSquare(std::function<void(const PickedPicture&)> onResult) const {
    std::vector<std::string> paths;
    // Files come before samples, so the picker opens on the newest picture, or on the first sample
    // when there is no file.
    for (const auto& file : pictures()) paths.push_back(file.string());
    for (std::string& sample : engine::spriteNames(kSamplePrefix)) paths.push_back(std::move(sample));
    SystemDialog::open<PicturePicker>("PicturePicker", std::move(paths), folder_.string(), std::move(onResult));
}

}  // namespace zelk::platform

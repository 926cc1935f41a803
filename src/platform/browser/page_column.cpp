/*
 * Lays a parsed page out as a column of rows. show() clears the last page and makes a row for each
 * block it keeps; a picture's row is filled later by a routine of its own. A new page, a zoom and
 * an arriving picture all end in arrange(), which measures the rows and stacks them downwards.
 */
#include "platform/browser/page_column.h"

#include <algorithm>
#include <array>

#include "platform/http.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/touchable.h"

namespace zelk::platform {
namespace {

using Kind = WebPage::Kind;

// Indexed by the value of a block's kind, so the order must be that of WebPage::Kind.
constexpr std::array<std::string_view, 7> kTemplates = {"PageTitle", "PageHeading", "PageParagraph", "PageListItem",
                                                        "PageRule",  "PagePicture", "PageLink"};
constexpr size_t kMaxPictures = 24;
// Of all its pictures together: a few kilobytes of PNG unpack to a hundred megabytes.
constexpr float kMaxPixels = 40e6f;

}  // namespace

void PageColumn::show(const WebPage& page) {
    // A routine still loading a picture holds a row of the old page, so it is stopped before the
    // rows go.
    stopAllRoutines();
    node().destroyChildren();
    rows_.clear();
    pixels_ = 0;
    size_t pictures = 0;
    for (const WebPage::Block& block : page.blocks) {
        if (block.kind != Kind::Picture || ++pictures <= kMaxPictures) addRow(block);
    }
    arrange();
}

void PageColumn::setZoom(float zoom) {
    zoom_ = zoom;
    arrange();
}

void PageColumn::addRow(const WebPage::Block& block) {
    const ui::Layout row = templates_.instantiate(kTemplates.at(static_cast<size_t>(block.kind)), node());
    rows_.push_back({block.kind, row, row.find<ui::Widget>("Body")->width()});
    if (row.has("Text")) row.setText("Text", block.text);
    if (!block.link.empty()) {
        row.node("Body").getOrAdd<ui::Touchable>().clicked.connect(
            this, [this, link = block.link] { linkTapped.emit(link); });
    }
    if (block.kind == Kind::Picture) startRoutine(loadPicture(row, block.source));
}

// Until it arrives, and if it never does, its description stands in its place.
Routine PageColumn::loadPicture(ui::Layout row, std::string url) {
    const auto response = co_await http::get(url);
    // The sum is compared before decoding: at 39 million a picture of 4 million is still shown,
    // and the next one is not.
    const Texture texture = response.ok() && pixels_ < kMaxPixels ? Texture::decode(response.body) : Texture();
    if (!texture) co_return;
    pixels_ += texture.size().x * texture.size().y;
    row.find<ui::Picture>("Body")->setTexture(texture);
    row.hide("Text");
    arrange();
}

// A row is a box as high as the space that follows it, with the widget "Body" hanging from its top.
void PageColumn::arrange() {
    // Rows are measured unscaled and then scaled: at zoom 2 a column of 600 lays its text out 300
    // wide, and a row 50 high takes up 100.
    const float width = node().get<ui::Widget>()->width() / zoom_;
    float top = 0;
    for (const Row& row : rows_) {
        Node& root = row.view.root();
        root.setScale(zoom_);
        root.setY(top);
        top -= (fit(row, width) + root.get<ui::Widget>()->height()) * zoom_;
    }
    node().get<ui::Widget>()->setHeight(-top);
}

// Returns the height of the body.
float PageColumn::fit(const Row& row, float width) {
    const Ref<ui::Widget> body = row.view.find<ui::Widget>("Body");
    if (row.kind == Kind::Picture) {
        const Texture& texture = body.as<ui::Picture>()->texture();
        const Vec2 size = texture ? texture.size() : Vec2(width, row.view.find<ui::Label>("Text")->height());
        // Only shrinks: 800 by 400 in a width of 400 becomes 400 by 200, while 100 by 50 stays.
        body->setSize(size * std::min(1.f, width / size.x));
    } else if (row.kind == Kind::Link) {
        body->setWidth(std::min(row.bodyWidth, width));
    } else if (row.kind == Kind::ListItem) {
        const float indent = row.view.find<ui::Widget>("Bullet")->width();
        // Both are placed from the middle: with a width of 400 and an indent of 40 the bullet sits
        // at -180, and the body, 360 wide, at 20.
        row.view.node("Bullet").setX((indent - width) / 2);
        body->node().setX(indent / 2);
        body->setWidth(width - indent);
    } else {
        body->setWidth(width);
    }
    return body->height();
}

}  // namespace zelk::platform

#pragma once

#include <string>
#include <vector>

#include "platform/browser/web_page.h"
#include "ui/layout.h"

namespace zelk::platform {

// Stacks a page's blocks below its node, each made from a template of the browser's layout.
class PageColumn : public Component {
public:
    explicit PageColumn(ui::Layout templates) : templates_(std::move(templates)) {}

    void show(const WebPage& page);

    // The text grows and wraps anew; the column keeps its width.
    float zoom() const { return zoom_; }
    void setZoom(float zoom);

    Signal<const std::string&> linkTapped;

private:
    struct Row {
        WebPage::Kind kind;
        ui::Layout view;
        // As the template has it; a link grows no wider.
        float bodyWidth;
    };

    void addRow(const WebPage::Block& block);
    Routine loadPicture(ui::Layout row, std::string url);
    void arrange();
    static float fit(const Row& row, float width);

    ui::Layout templates_;
    std::vector<Row> rows_;
    float zoom_ = 1;
    float pixels_ = 0;
};

}  // namespace zelk::platform

#pragma once

#include <deque>
#include <string>

#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {

// The band along the top of the screen through which announcements run, one after another. Under the scene's bars
// it would lie across the top of a window; while one is open it rides, a little smaller, over the bars above it.
class NoticeTicker : public Component {
public:
    void add(std::string line);
    void clear();

private:
    void awake() override;
    void update() override;
    Routine EM_RunLines();
    void ride(bool overWindows);

    Ref<Node> Ticker_;
    Ref<ui::Widget> Lane_;
    Ref<ui::Label> Label_Line_;
    std::deque<std::string> lines_;
    RoutineHandle running_;
    bool overWindows_ = false;
};

}  // namespace zelk

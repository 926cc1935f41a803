#pragma once

#include <deque>
#include <string>

#include "ui/label.h"
#include "ui/layout.h"

namespace zelk {

// The band along the top of the screen through which announcements run, one after another.
class NoticeTicker : public Component {
public:
    void add(std::string line);
    void clear();

private:
    void awake() override;
    Routine EM_RunLines();

    Ref<Node> Ticker_;
    Ref<ui::Widget> Lane_;
    Ref<ui::Label> Label_Line_;
    std::deque<std::string> lines_;
    RoutineHandle running_;
};

}  // namespace zelk

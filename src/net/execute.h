#pragma once

namespace zelk {

// Work that the pump runs once, on the main thread; mostly the answer to one received record.
class Execute {
public:
    virtual ~Execute() = default;
    virtual void execute() = 0;
};

}  // namespace zelk

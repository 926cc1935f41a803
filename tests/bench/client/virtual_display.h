#pragma once

#include <string>

// A display of the game's size that no one sees, for what must be measured in a real window.
namespace zelk::bench {

// Its name, such as ":3", for DISPLAY. The server starts at the first call and ends with the program.
const std::string& virtualDisplay();

}  // namespace zelk::bench

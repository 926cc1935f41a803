#include "net/send_functions.h"

namespace zelk::SendFunctions {

void SendFrame(Frame) {}

}  // namespace zelk::SendFunctions

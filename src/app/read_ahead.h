#pragma once

namespace zelk {

// Reads what the first screen needs of the content, as its first use would: the texts, the art's index and the shared
// styles. Safe on any thread; a later first use waits for it instead of reading again.
void readContentAhead();

}  // namespace zelk

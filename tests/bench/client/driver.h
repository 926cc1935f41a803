#pragma once

// zelk-bench stands between the renderer and the GL driver, to tell the driver's time from the game's.
namespace zelk::bench::driver {

// Of this thread's CPU time since the process began: making textures and uploading to them, and drawing.
double uploadMilliseconds();
double drawMilliseconds();

// While off, all is uploaded but no pixel is filled, which without a GPU takes far longer than the rest of a frame.
void setFilling(bool on);

// While off, the calls go straight to the driver untimed: two reads of the thread's clock round each of a frame's
// draws cost the game's thread as much as some of its own work, and the empty window it is compared with has none.
void setTimed(bool on);

}  // namespace zelk::bench::driver

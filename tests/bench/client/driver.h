#pragma once

// zelk-bench stands between the renderer and the GL driver, to tell the driver's time from the game's.
namespace zelk::bench::driver {

// Of this thread's CPU time since the process began: making textures and uploading to them, and drawing.
double uploadMilliseconds();
double drawMilliseconds();

// While off, all is uploaded but no pixel is filled, which without a GPU takes far longer than the rest of a frame.
void setFilling(bool on);

}  // namespace zelk::bench::driver

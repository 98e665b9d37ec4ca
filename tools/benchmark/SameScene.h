// The reference's own scene drawn by the engine, as sprites of a scene, interleaved with the bare loop:
// the ratio is then what the engine costs on top of GL.
#pragma once

namespace fennimore {

void measureSameScene();

}  // namespace fennimore

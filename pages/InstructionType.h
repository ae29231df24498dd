#pragma once
// The kinds of content the instruction pages explain. The side menu offers the first three, its
// entry index being the value; the pages refuse Shaders.

namespace catalogue {

enum class InstructionType { Addon = 0, World = 1, Skins = 2, Shaders = 3 };

}  // namespace catalogue

#pragma once

namespace ds {

// Where the main loop continues after a tool.
enum class Resume { ShowCursor, ShowCoordinates, CheckLettering, PollKey, EndProgram };

}  // namespace ds

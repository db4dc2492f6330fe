#pragma once

namespace zf {

// How a window is opened: in front and blocking the others, or beside them.
enum class OpenMode { Modal, Modeless };

} // namespace zf

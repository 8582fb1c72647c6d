#pragma once

#include "engine/scene/Node.h"

namespace wuguan {

// Restacks the children so that the lower a child's bottom edge, the further in front it is drawn. Children
// that stand level keep their order.
void SortByDepth(const Node& parent);

}  // namespace wuguan

/*
 * Keeps one finger's locations; each move shifts the current location into the previous, so the
 * delta covers just the last report.
 */
#include "input/Touch.h"

#include "scene/Node.h"

namespace engine {

bool Touch::init(int id, Vec2 start)
{
    id_ = id;
    location_ = previous_ = start_ = start;
    return true;
}

Vec2 Touch::locationInNode(const Node* node) const { return node ? node->convertToNodeSpace(location_) : location_; }

void Touch::moveTo(Vec2 location)
{
    previous_ = location_;
    location_ = location;
}

} // namespace engine

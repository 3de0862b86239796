#pragma once

#include "core/Geometry.h"
#include "core/Object.h"

namespace engine {

class Node;

// One finger (or the mouse) on the screen, from the moment it lands to the moment it lifts. Locations are in window
// points with y up, the space of the scene's root; `locationInNode` brings them into a node's own space.
class Touch : public Object
{
public:
    bool init(int id, Vec2 start);

    // The host's number for this finger; it is unique among the fingers down at once.
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // The movement since the last report, in points.
    Vec2 getDelta() const { return location_ - previous_; }
    Vec2 locationInNode(const Node* node) const;

    // Records a new location; the old one becomes the previous location.
    void moveTo(Vec2 location);

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

} // namespace engine

/*
 * Positions out of range are clamped on insert and ignored on removal, and removal by object goes
 * through the index search.
 */
#include "core/Array.h"

#include <algorithm>

namespace engine {

void Array::insert(std::size_t index, Object* object)
{
    items_.emplace(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), object);
}

void Array::removeAt(std::size_t index)
{
    if (index < items_.size())
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
}

// An absent object gives kNotFound, the largest size_t, which removeAt ignores as past the end.
void Array::remove(Object* object) { removeAt(indexOf(object)); }

std::size_t Array::indexOf(const Object* object) const
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == object)
            return i;
    }
    return kNotFound;
}

Array* Array::copy() const { return create<Array>(items_); }

} // namespace engine

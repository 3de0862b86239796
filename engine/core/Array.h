#pragma once

#include "core/Object.h"
#include "core/Ptr.h"

#include <cstddef>
#include <vector>

namespace engine {

// An ordered list of engine objects that retains what it holds: the data reader's nested lists, selection lists
// handed to and from scripts. Reading past the end gives null rather than failing, since data files may be short.
// Walk it by index when the walk may change it.
class Array : public Object
{
public:
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    bool init() { return true; }
    bool init(std::vector<Ptr<Object>> items)
    {
        items_ = std::move(items);
        return true;
    }

    std::size_t count() const { return items_.size(); }
    bool empty() const { return items_.empty(); }

    // Null when the index is past the end.
    Object* objectAt(std::size_t index) const { return index < items_.size() ? items_[index].get() : nullptr; }
    // The entry as a T, or null when it is missing or of another class.
    template<class T> T* at(std::size_t index) const { return dynamic_cast<T*>(objectAt(index)); }
    Object* last() const { return items_.empty() ? nullptr : items_.back().get(); }

    void add(Object* object) { items_.emplace_back(object); }
    // Inserts before index; an index past the end appends.
    void insert(std::size_t index, Object* object);
    void removeAt(std::size_t index);
    // Removes the first entry that is this object.
    void remove(Object* object);
    void removeAll() { items_.clear(); }
    std::size_t indexOf(const Object* object) const;
    bool contains(const Object* object) const { return indexOf(object) != kNotFound; }

    // A new array holding the same objects.
    Array* copy() const;

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Ptr<Object>> items_;
};

} // namespace engine

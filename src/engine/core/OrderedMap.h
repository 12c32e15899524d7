#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace hearthside {

/// A small map that keeps its entries in the order in which they were added. A lookup walks them all,
/// and never creates what it fails to find.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    /// Null when there is no such key. The pointer lasts until the next entry is added.
    const Value* Find(const Key& key) const {
        const auto entry = std::ranges::find(m_entries, key, &value_type::first);
        return entry == m_entries.end() ? nullptr : &entry->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Adds the entry at the end, or replaces the key's value where it stands.
    Value& Set(Key key, Value value) {
        if (Value* present = Find(key))
            return *present = std::move(value);
        return m_entries.emplace_back(std::move(key), std::move(value)).second;
    }

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> m_entries;
};

}  // namespace hearthside

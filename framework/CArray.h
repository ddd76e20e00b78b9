// CArray<TYPE, ARG_TYPE>: an ordered, growable array of values, as the resize manager keeps its
// entries. Platform-free. A failed allocation throws std::bad_alloc; indexes are the caller's
// responsibility (checked by assert only).
#pragma once

#include <cassert>
#include <vector>

#include "framework/CObject.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }

    // Index of the new element.
    int Add(ARG_TYPE item) {
        m_items.push_back(item);
        return GetSize() - 1;
    }

    TYPE& operator[](int index) { return ElementAt(index); }
    const TYPE& operator[](int index) const { return GetAt(index); }

    const TYPE& GetAt(int index) const {
        assert(index >= 0 && index < GetSize());
        return m_items[static_cast<size_t>(index)];
    }

    void SetAt(int index, ARG_TYPE item) { ElementAt(index) = item; }

    TYPE& ElementAt(int index) {
        assert(index >= 0 && index < GetSize());
        return m_items[static_cast<size_t>(index)];
    }

    // Null while the array is empty.
    TYPE* GetData() { return m_items.empty() ? nullptr : m_items.data(); }
    const TYPE* GetData() const { return m_items.empty() ? nullptr : m_items.data(); }

    // New elements are value-initialised; growBy is accepted for the familiar signature, the
    // vector's own growth is used.
    void SetSize(int newSize, int growBy = -1) {
        (void)growBy;
        m_items.resize(newSize > 0 ? static_cast<size_t>(newSize) : 0);
    }

    void RemoveAll() {
        m_items.clear();
        m_items.shrink_to_fit();
    }

private:
    std::vector<TYPE> m_items;
};

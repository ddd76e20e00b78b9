/*
 * Exercises the array template through adding, element access and resizing, and pins its base
 * class at compile time. Add returns the index of the new element, and the accessors are compared
 * with one another on the same contents.
 */
#include <gtest/gtest.h>
#include <type_traits>

#include "framework/CArray.h"

namespace {

struct Entry {
    int id;
    int share;
};

using EntryArray = CArray<Entry, Entry>;

TEST(CArray, AddKeepsOrderAndReturnsIndexes) {
    EntryArray a;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(nullptr, a.GetData());
    EXPECT_EQ(0, a.Add({10, 35}));
    EXPECT_EQ(1, a.Add({11, 75}));
    EXPECT_EQ(2, a.Add({12, 90}));
    EXPECT_EQ(3, a.GetSize());
    EXPECT_EQ(3, a.GetCount());
    EXPECT_FALSE(a.IsEmpty());
    EXPECT_EQ(11, a[1].id);
    EXPECT_EQ(90, a.GetAt(2).share);
    EXPECT_EQ(10, a.GetData()[0].id);
}

TEST(CArray, ElementsAreWritableInPlace) {
    EntryArray a;
    a.Add({1, 0});
    a.Add({2, 0});
    a.ElementAt(0).share = -84;
    a[1].share = 4;
    // The new share is worked out from the old element before SetAt replaces it: 4 + 1 gives 5.
    a.SetAt(1, {7, a[1].share + 1});
    EXPECT_EQ(-84, a.GetAt(0).share);
    EXPECT_EQ(7, a.GetAt(1).id);
    EXPECT_EQ(5, a.GetAt(1).share);
}

TEST(CArray, SetSizeAndRemoveAll) {
    CArray<int, int> a;
    a.SetSize(4);
    ASSERT_EQ(4, a.GetSize());
    // Elements gained by growing start at zero.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(0, a[i]);
    a[3] = 9;
    a.SetSize(2);
    EXPECT_EQ(2, a.GetSize());
    // A negative size empties the array.
    a.SetSize(-1);
    EXPECT_TRUE(a.IsEmpty());
    a.Add(5);
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(0, a.Add(6));
}

// An owner may hold it as a CObject and delete it through that.
static_assert(std::is_base_of<CObject, EntryArray>::value, "CArray is a CObject");
static_assert(std::has_virtual_destructor<EntryArray>::value, "deleted through a base pointer");

}  // namespace

/*
 * Checks that openTable gives the newest live table, seen as the type asked for, or an empty
 * reference when there is none or it is of another type. The references do not keep a table alive
 * and turn empty once its node is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "foundation/foundation_fixture.h"
#include "support/fake_table.h"

namespace zelk::test {
namespace {

// What a table's pieces might ask of their own controller, beside what the shared layers ask.
struct Dealer {
    virtual ~Dealer() = default;
    virtual int deal() = 0;
};

// Dealer is unrelated to the table classes, so reaching it from a table needs a lookup by run-time
// type.
struct DealingTable : FakeTable, Dealer {
    int deal() override { return 7; }
};

class OpenTable : public WithFoundation {
protected:
    template <class T>
    T& make() {
        return scenes().root().createChild().add<T>();
    }
};

TEST_F(OpenTable, IsEmptyOutsideATable) {
    EXPECT_FALSE(openTable());
    EXPECT_FALSE(openTable<Dealer>());
}

TEST_F(OpenTable, IsTheNewestTableAsTheTypeAskedFor) {
    make<FakeTable>();
    DealingTable& table = make<DealingTable>();

    EXPECT_EQ(openTable().get(), &table);
    EXPECT_EQ(openTable<FakeTable>().get(), &table);
    ASSERT_TRUE(openTable<Dealer>());
    EXPECT_EQ(openTable<Dealer>()->deal(), 7);
}

TEST_F(OpenTable, IsEmptyWhenTheTableIsNotOfThatType) {
    make<FakeTable>();
    EXPECT_TRUE(openTable());
    EXPECT_FALSE(openTable<Dealer>());
    EXPECT_FALSE(openTable<DealingTable>());
}

TEST_F(OpenTable, AKeptReferenceEmptiesWhenTheTableGoes) {
    DealingTable& table = make<DealingTable>();
    const Ref<ActiveTable> kept = openTable();
    const Ref<Dealer> dealer = openTable<Dealer>();
    // A reference converted to a base type must still notice that its table has gone.
    const Ref<FakeTable> widened = openTable<DealingTable>();

    table.node().destroy();
    EXPECT_FALSE(kept);
    EXPECT_FALSE(dealer);
    EXPECT_FALSE(widened);
    EXPECT_FALSE(openTable());
    // Using an emptied reference throws instead of touching the destroyed table.
    EXPECT_THROW(dealer->deal(), std::exception);
}

}  // namespace
}  // namespace zelk::test

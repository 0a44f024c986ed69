/*
 * Runs one set of checks against both the in-memory store and the SQLite store, so a difference in
 * behaviour shows as a failure under one of the two names. The typed fixture opens a fresh store
 * through its backend for each test, and the tests then use only the SettingsStore interface. They
 * cover typed reads and writes, deletion, listing and frames. Within a frame, reads and listings
 * must already show the frame's own changes, and end_frame must leave that same view in place.
 */
#include "engine/settings/MemorySettingsStore.h"
#include "engine/settings/ProfileFolder.h"
#include "engine/settings/SqliteSettingsStore.h"
#include "tests/engine/settings/ScratchFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace engine {
namespace {

struct MemoryBackend {
    std::unique_ptr<SettingsStore> open() { return std::make_unique<MemorySettingsStore>(); }
};

// Owns the folder as well as opening the store, so the save file has a place to live for the whole
// test.
struct SqliteBackend {
    testing::ScratchFolder folder;
    std::unique_ptr<SettingsStore> open() { return SqliteSettingsStore::open(folder.path() / kSettingsFileName); }
};

template <typename Backend>
class SettingsStoreContract : public ::testing::Test {
protected:
    // Declared before store_, whose initializer calls it. Members are destroyed in reverse order,
    // so the SQLite store closes its file before the folder is removed.
    Backend backend_;
    std::unique_ptr<SettingsStore> store_ = backend_.open();
};

struct BackendNames {
    template <typename Backend>
    static std::string GetName(int) {
        // Whatever is not MemoryBackend is called Sqlite, so a third backend needs a case of its
        // own here.
        return std::is_same_v<Backend, MemoryBackend> ? "Memory" : "Sqlite";
    }
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(SettingsStoreContract, Backends, BackendNames);

enum class Kind { Int, Float, Text };
constexpr Kind kKinds[] = {Kind::Int, Kind::Float, Kind::Text};

// Writes the same seven in three forms that convert easily into one another, so a store that
// converted on reading would be caught.
void write_seven(SettingsStore& store, Kind kind, std::string_view key) {
    switch (kind) {
        case Kind::Int: store.set_int(key, 7); break;
        case Kind::Float: store.set_float(key, 7.0); break;
        case Kind::Text: store.set_text(key, "7"); break;
    }
}

// Tells only whether a value came back, not which one.
bool reads_as(SettingsStore& store, Kind kind, std::string_view key) {
    switch (kind) {
        case Kind::Int: return store.get_int(key).has_value();
        case Kind::Float: return store.get_float(key).has_value();
        case Kind::Text: return store.get_text(key).has_value();
    }
    return false;
}

TYPED_TEST(SettingsStoreContract, AbsentKeyReadsAsNothing) {
    // The fixture is a template that depends on the backend, so its members are found only through
    // this.
    SettingsStore& store = *this->store_;
    EXPECT_FALSE(store.has_key("coin"));
    EXPECT_EQ(store.get_int("coin"), std::nullopt);
    EXPECT_EQ(store.get_float("coin"), std::nullopt);
    EXPECT_EQ(store.get_text("coin"), std::nullopt);
    EXPECT_TRUE(store.all().empty());
}

TYPED_TEST(SettingsStoreContract, ReadAsAnotherTypeGivesNothing) {
    SettingsStore& store = *this->store_;
    // Nine pairs of written and read kinds on one key. From the second pass on, the write also has
    // to change the type of a value already there.
    for (const Kind written : kKinds) {
        write_seven(store, written, "sound");
        EXPECT_TRUE(store.has_key("sound"));
        for (const Kind read : kKinds) {
            EXPECT_EQ(reads_as(store, read, "sound"), read == written)
                << "written as kind " << static_cast<int>(written) << ", read as kind " << static_cast<int>(read);
        }
    }
}

TYPED_TEST(SettingsStoreContract, ValuesReadBackExactly) {
    SettingsStore& store = *this->store_;
    const int ints[] = {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()};
    // 0.1 and -2.5e300 would not survive a trip through a 32-bit float, and denorm_min is the
    // smallest double above zero.
    const double floats[] = {0.1, -2.5e300, std::numeric_limits<double>::denorm_min(), 7.0};
    // The literal is split after \xA9 because the following d would be read as another hex digit.
    // The explicit length 3 keeps the zero byte and the b behind it.
    const std::string texts[] = {"", "Fr\xC3\xA9" "d\xC3\xA9ric \xE2\x9C\x93", std::string("a\0b", 3),
                                 std::string(10000, 'x'), "1704067200"};
    for (const int value : ints) {
        store.set_int("coin", value);
        EXPECT_EQ(store.get_int("coin"), value);
    }
    for (const double value : floats) {
        store.set_float("time", value);
        EXPECT_EQ(store.get_float("time"), value);
    }
    for (const std::string& value : texts) {
        store.set_text("lastDate", value);
        EXPECT_EQ(store.get_text("lastDate"), value);
    }
    // The empty string is a key like any other.
    store.set_int("", 3);
    EXPECT_EQ(store.get_int(""), 3);
}

TYPED_TEST(SettingsStoreContract, WriteOfAnotherTypeReplacesTheValue) {
    SettingsStore& store = *this->store_;
    store.set_int("gem", 5);
    store.set_text("gem", "five");
    EXPECT_EQ(store.get_int("gem"), std::nullopt);
    EXPECT_EQ(store.get_text("gem"), "five");
    // One entry, not two: the integer is gone rather than kept beside the text.
    EXPECT_EQ(store.all(), (std::vector<SettingEntry>{{"gem", std::string("five")}}));
}

TYPED_TEST(SettingsStoreContract, DeleteRemovesOnlyThatKey) {
    SettingsStore& store = *this->store_;
    store.set_int("firsttime_genaral", 0);
    store.set_int("coin", 10);
    store.delete_key("firsttime_genaral");
    // Deleting a key that does not exist must pass quietly and leave the others alone.
    store.delete_key("never_written");
    EXPECT_FALSE(store.has_key("firsttime_genaral"));
    EXPECT_EQ(store.get_int("coin"), 10);
}

TYPED_TEST(SettingsStoreContract, ClearRemovesEveryKey) {
    SettingsStore& store = *this->store_;
    store.set_int("coin", 10);
    store.set_float("volume", 0.5);
    store.set_text("lastDate", "2024/01/01");
    store.clear();
    EXPECT_TRUE(store.all().empty());
    EXPECT_FALSE(store.has_key("coin"));
    // A cleared store stays usable.
    store.set_int("coin", 4);
    EXPECT_EQ(store.get_int("coin"), 4);
}

TYPED_TEST(SettingsStoreContract, AllListsEveryEntrySortedByByteOrder) {
    SettingsStore& store = *this->store_;
    store.set_int("monster_type2", 3);
    store.set_text("lastDate", "2024/01/01");
    store.set_int("monster_type10", 1);
    store.set_float("Volume", 0.25);
    store.set_int("coin", 10);
    // Byte order puts capital V before the lower-case letters, and type10 before type2 because '1'
    // sorts before '2'. Integers are listed as 64-bit values although set_int takes an int.
    const std::vector<SettingEntry> expected{{"Volume", 0.25},
                                             {"coin", std::int64_t{10}},
                                             {"lastDate", std::string("2024/01/01")},
                                             {"monster_type10", std::int64_t{1}},
                                             {"monster_type2", std::int64_t{3}}};
    EXPECT_EQ(store.all(), expected);
}

TYPED_TEST(SettingsStoreContract, FrameWritesReadBackWithinTheFrame) {
    SettingsStore& store = *this->store_;
    store.set_int("coin", 10);
    store.set_int("monster_type12", 1);
    store.begin_frame();
    store.set_int("coin", 6);
    store.set_int("monster_type3", 1);
    store.delete_key("monster_type12");
    EXPECT_EQ(store.get_int("coin"), 6);
    EXPECT_EQ(store.get_int("monster_type3"), 1);
    EXPECT_FALSE(store.has_key("monster_type12"));
    // The same three answers must hold once the frame is committed, the deletion included.
    store.end_frame();
    EXPECT_EQ(store.get_int("coin"), 6);
    EXPECT_EQ(store.get_int("monster_type3"), 1);
    EXPECT_FALSE(store.has_key("monster_type12"));
}

// The console's dump in the middle of a frame, and a new profile started within one.
TYPED_TEST(SettingsStoreContract, AFrameListsItsOwnWritesAndAClearInItHidesWhatCameBefore) {
    SettingsStore& store = *this->store_;
    store.set_int("coin", 10);
    store.set_int("gem", 2);
    store.begin_frame();
    store.set_int("coin", 6);
    store.delete_key("gem");
    store.set_text("lastDate", "2024/01/01");
    // gem was stored before the frame began, so the listing has to apply the frame's deletion as
    // well as its writes.
    EXPECT_EQ(store.all(), (std::vector<SettingEntry>{{"coin", std::int64_t{6}}, {"lastDate", std::string("2024/01/01")}}));
    // Hides both the stored coin and the lastDate still pending in this frame. The write after it
    // must survive, so the order of clear and set counts.
    store.clear();
    store.set_int("monster_type3", 1);
    EXPECT_FALSE(store.has_key("coin"));
    const std::vector<SettingEntry> fresh{{"monster_type3", std::int64_t{1}}};
    EXPECT_EQ(store.all(), fresh);
    store.end_frame();
    EXPECT_EQ(store.all(), fresh);
    EXPECT_FALSE(store.has_key("lastDate"));
}

}  // namespace
}  // namespace engine

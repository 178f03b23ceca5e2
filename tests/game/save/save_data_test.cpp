/*
 * Runs the save through loading, changing and reloading, mostly on an in-memory store and at the
 * end on a SQLite file. A test seeds the store, loads the save from it, changes records and then
 * compares three views: what the save answers, what the store holds durably, and which keys each
 * flush carried. The seeding has to come before the load, and tests that look at the flushes of a
 * change clear the list after loading, because creating records flushes too. Damaged or foreign
 * values must read as defaults without being overwritten by the load.
 */
#include "game/save/save_data.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/store/json/store_json.h"
#include "platform/store/memory/memory_store.h"
#include "platform/store/recording_log.h"
#include "platform/store/scratch_dir.h"
#include "platform/store/sqlite/sqlite_store.h"

namespace {

using engine::FieldValue;
using engine::NoValue;
using engine::Record;
using engine::StoredValue;
using testing_support::RecordingLog;

// Builds the text form of a field. The tests depend on it being unequal to the number form:
// text("0") does not match 0.0.
FieldValue text(const char* t) { return std::string(t); }

// The expected order of creation, taken from the layout table itself.
std::vector<std::string> layoutKeys() {
  std::vector<std::string> keys;
  for (const auto& layout : game::recordLayouts()) keys.push_back(layout.key);
  return keys;
}

// A store that remembers, flush by flush, which keys each flush made durable.
class SaveDataTest : public ::testing::Test {
 protected:
  // Replaces the whole store, so the hook is set again on the new one. Call it before loading, as
  // the save reads its records during the load.
  void useStore(std::map<std::string, StoredValue> initial) {
    store = platform::MemoryStore(std::move(initial));
    // Keys arrive sorted by name, not in the order they were written. A flush is noted before its
    // outcome is returned, so a failed one is listed as well.
    store.setFlushHook([this](const auto& pending) {
      std::vector<std::string> keys;
      for (const auto& [key, value] : pending) keys.push_back(key);
      flushes.push_back(keys);
      return flushSucceeds;
    });
  }

  // Flattens the flushes into one list of keys and fails the test if a flush carried more or fewer
  // than one. An empty flush is reported but skipped, since front() on an empty vector is
  // undefined.
  std::vector<std::string> singleKeyFlushes() const {
    std::vector<std::string> keys;
    for (const auto& flush : flushes) {
      EXPECT_EQ(flush.size(), 1u);
      if (!flush.empty()) keys.push_back(flush.front());
    }
    return keys;
  }

  void SetUp() override { useStore({}); }

  // The save goes on using the store and the log after loading, so both are declared before it and
  // destroyed after it.
  platform::MemoryStore store;
  std::vector<std::vector<std::string>> flushes;
  // The hook reads this at every flush, so a test can make flushes fail and work again midway
  // without a new store.
  bool flushSucceeds = true;
  RecordingLog log;
  game::SaveData save;
};

// Every record gets its own flush and its own numbered log line, so an interrupted first start
// leaves a prefix of the records, which the next load can complete.
TEST_F(SaveDataTest, EmptyStoreGetsEveryRecordCreatedAndFlushedOneByOneInOrder) {
  save.loadOrCreate(store, log);

  EXPECT_EQ(singleKeyFlushes(), layoutKeys());
  ASSERT_EQ(log.lines.size(), 54u);
  EXPECT_EQ(log.lines.front(), "New game save created1");
  EXPECT_EQ(log.lines.back(), "New game save created54");
  for (const auto& layout : game::recordLayouts()) {
    EXPECT_EQ(store.durable().at(layout.key), StoredValue{game::initialRecord(layout)}) << layout.key;
    EXPECT_EQ(save.record(layout.key), game::initialRecord(layout)) << layout.key;
    EXPECT_TRUE(save.created(layout.key));
  }
  EXPECT_EQ(store.durable().size(), 54u);
}

// A second save over the same store stands in for the next start of the game. created() tells what
// this load made, so it is false here even though the first save created the record.
TEST_F(SaveDataTest, LoadingAgainReadsBackWithoutWritingAnything) {
  save.loadOrCreate(store, log);
  flushes.clear();
  log.lines.clear();

  game::SaveData again;
  again.loadOrCreate(store, log);

  EXPECT_TRUE(flushes.empty());
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(again.created("levelO1"));
  EXPECT_EQ(again.record("levelU5"), save.record("levelU5"));
}

TEST_F(SaveDataTest, StoreHoldingOnlyThePurseKeepsItsCoins) {
  useStore({{"levelC1", Record{{"coin1", 340.0}}}});
  save.loadOrCreate(store, log);

  auto expected = layoutKeys();
  // Removes the one key already present and keeps the order of the other 53.
  std::erase(expected, "levelC1");
  EXPECT_EQ(singleKeyFlushes(), expected);
  EXPECT_EQ(save.field("levelC1", "coin1"), FieldValue{340.0});
  EXPECT_EQ(store.durable().at("levelC1"), (StoredValue{Record{{"coin1", 340.0}}}));
  EXPECT_FALSE(save.created("levelC1"));
  EXPECT_TRUE(save.created("levelO1"));
}

// Defaults fill the gaps for reading only: sound1 answers "1" while the durable record still holds
// nothing but sensNum.
TEST_F(SaveDataTest, PresentRecordReadsItsMissingFieldsAsCreatedAndIsLeftAsItIs) {
  useStore({{"levelO1", Record{{"sensNum", 70.0}}}});
  save.loadOrCreate(store, log);
  EXPECT_EQ(save.field("levelO1", "sensNum"), FieldValue{70.0});
  EXPECT_EQ(save.field("levelO1", "sound1"), text("1"));
  EXPECT_TRUE(log.mentions("levelO1 field sound1 holds no value"));
  EXPECT_EQ(store.durable().at("levelO1"), (StoredValue{Record{{"sensNum", 70.0}}}));
}

// held is the store before loading, with no unlock record in it; unlocks is the record that
// loading must create from that evidence.
struct ProvenCase {
  const char* name;
  std::map<std::string, StoredValue> held;
  Record unlocks;
};

class SaveDataProvenUnlocks : public SaveDataTest, public ::testing::WithParamInterface<ProvenCase> {};

// A save that lost its unlock record keeps every range its progress shows was bought; the
// record is created in its usual order, with the fields that progress proves.
TEST_P(SaveDataProvenUnlocks, StayBoughtWhenTheUnlockRecordIsLost) {
  useStore(GetParam().held);
  save.loadOrCreate(store, log);
  EXPECT_EQ(save.record("levelUnl1"), GetParam().unlocks);
  EXPECT_EQ(store.read("levelUnl1"), StoredValue{GetParam().unlocks});
  EXPECT_TRUE(save.created("levelUnl1"));
}

// The unlock record when nothing is proven, with each field still in its created text form.
const Record kLocked = {{"unlock2", text("320")},
                        {"unlock3", text("490")},
                        {"unlock4", text("490")},
                        {"unlock5C", text("610")},
                        {"unlock6C", text("610")}};

// A bought range holds the number 2500 in place of its text, the same value that a purchase writes
// in the replacePair test below.
Record unlocked(std::initializer_list<const char*> fields) {
  Record record = kLocked;
  for (const char* field : fields) record[field] = 2500.0;
  return record;
}

// Zero scores, "none" medals and coins prove nothing. A gold in levelMb3 proves unlock2, and a
// score in levelU4 proves unlock4 together with unlock6C. Earnings count even without a medal, as
// levelMc9 shows for unlock3. A best time under levelT1 proves unlock5C as well as the fourth
// range's two fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDataProvenUnlocks,
    ::testing::Values(ProvenCase{"NewGame", {}, kLocked},
                      ProvenCase{"CoinsAlone", {{"levelC1", Record{{"coin1", 4000.0}}}}, kLocked},
                      ProvenCase{"NoMedalsWon",
                                 {{"levelMb1", Record{{"medal1", text("none")}, {"money1", 0.0}}},
                                  {"levelU3", Record{{"score1c", text("0")}}}},
                                 kLocked},
                      ProvenCase{"GoldInTheSecondAndScoreInTheFourth",
                                 {{"levelMb3", Record{{"medal1", text("gold")}, {"money1", 100.0}}},
                                  {"levelU4", Record{{"score7d", 42.0}}}},
                                 unlocked({"unlock2", "unlock4", "unlock6C"})},
                      ProvenCase{"EarningsInTheThird",
                                 {{"levelMc9", Record{{"medal1", text("none")}, {"money1", 25.0}}}},
                                 unlocked({"unlock3"})},
                      ProvenCase{"ABonusBestTime",
                                 {{"levelT1", std::string("00:12.3")}},
                                 unlocked({"unlock4", "unlock5C", "unlock6C"})}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Both an empty text and a stored no-value are replaced by new records, so all 54 are flushed,
// unlike the foreign values below, which are left in place.
TEST_F(SaveDataTest, EmptyValueCountsAsMissing) {
  useStore({{"levelC1", std::string()}, {"levelSt1", StoredValue{}}});
  save.loadOrCreate(store, log);
  EXPECT_EQ(store.durable().at("levelC1"), (StoredValue{Record{{"coin1", 0.0}}}));
  EXPECT_EQ(store.durable().at("levelSt1"), (StoredValue{Record{{"SF1", 0.0}, {"SM1", 0.0}}}));
  EXPECT_EQ(flushes.size(), 54u);
}

struct ForeignCase {
  const char* name;
  const char* key;
  StoredValue value;
};

class SaveDataForeignValue : public SaveDataTest, public ::testing::WithParamInterface<ForeignCase> {};

// The value stays in the store and the save answers with defaults, so nothing is lost by loading
// alone. 53 flushes means every other record was created and this key was not written.
TEST_P(SaveDataForeignValue, SurvivesLoadingAndReadsAsANewRecord) {
  const auto& c = GetParam();
  useStore({{c.key, c.value}});
  save.loadOrCreate(store, log);

  EXPECT_EQ(store.read(c.key), c.value);
  EXPECT_EQ(save.record(c.key), game::initialRecord(*game::findRecordLayout(c.key)));
  EXPECT_FALSE(save.created(c.key));
  EXPECT_TRUE(log.mentions(std::string("Save key ") + c.key));
  EXPECT_EQ(flushes.size(), 53u);
}

// ZeroText marks the border with a missing value: the text "0" is not empty, so it is kept as
// foreign instead of being replaced.
const ForeignCase kForeignCases[] = {
    {"Text", "levelC1", std::string("garbage")},
    {"Number", "levelU1", 12.0},
    {"ZeroText", "levelMe2", std::string("0")},
};

INSTANTIATE_TEST_SUITE_P(Values, SaveDataForeignValue, ::testing::ValuesIn(kForeignCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// stored is put into the field, and readAs is what the save must answer, in the form the field is
// created with.
struct UnfitCase {
  const char* name;
  const char* key;
  const char* field;
  FieldValue stored;
  FieldValue readAs;
};

class SaveDataUnfitField : public SaveDataTest, public ::testing::WithParamInterface<UnfitCase> {};

// Each value sits in an otherwise whole record among good ones; only its field changes.
TEST_P(SaveDataUnfitField, IsLoggedAndReadAsTheFieldsCreatedValue) {
  const auto& c = GetParam();
  Record record = game::initialRecord(*game::findRecordLayout(c.key));
  record[c.field] = c.stored;
  // levelU2 is a neighbour whose good score must survive the other record's bad field. It lacks
  // its other fields, and gaps are logged too, so the log check names the exact record and field.
  useStore({{c.key, record}, {"levelU2", Record{{"score1b", 45.0}}}});
  save.loadOrCreate(store, log);

  EXPECT_EQ(save.field(c.key, c.field), c.readAs);
  EXPECT_TRUE(log.mentions(std::string("Save record ") + c.key + " field " + c.field)) << c.name;
  EXPECT_EQ(save.field("levelU2", "score1b"), FieldValue{45.0});
  // Compares encoded texts because NaN is unequal to itself: a direct comparison would fail for
  // NanPurse even with the record untouched.
  EXPECT_EQ(platform::encodeStoredValue(store.read(c.key)), platform::encodeStoredValue(record))
      << "loading rewrote the record";
}

// Ten million digits, used as a number, a medal and a best time, to show that sheer length rules a
// text out.
const std::string kTenMegabytes(10'000'000, '7');

// The fallback follows each field's own form, so a bad purse reads 0.0 but a bad score reads "0".
// 1e308 is finite and 1e20 parses, yet both lie far beyond 2^53, about 9.0e15, up to which a
// double holds every whole number exactly. An unknown medal word is logged but kept, so
// OversizeMedal falls back for its length, not its wording.
INSTANTIATE_TEST_SUITE_P(
    Values, SaveDataUnfitField,
    ::testing::Values(UnfitCase{"NanPurse", "levelC1", "coin1", std::nan(""), 0.0},
                      UnfitCase{"NullPurse", "levelC1", "coin1", NoValue{}, 0.0},
                      UnfitCase{"InfiniteEarnings", "levelM3", "money1", HUGE_VAL, 0.0},
                      UnfitCase{"WordyShotCount", "levelSt1", "SM1", text("many"), 0.0},
                      UnfitCase{"NanScoreText", "levelU1", "score1", text("NaN"), text("0")},
                      UnfitCase{"UnlockWord", "levelUnl1", "unlock2", text("abc"), text("320")},
                      UnfitCase{"OversizeNumberText", "levelO1", "sensNum", kTenMegabytes, text("50")},
                      UnfitCase{"OversizeMedal", "levelMb2", "medal1", kTenMegabytes, text("none")},
                      UnfitCase{"NegativePurse", "levelC1", "coin1", -50.0, 0.0},
                      UnfitCase{"ShotCountOf309Digits", "levelSt1", "SF1", 1e308, 0.0},
                      UnfitCase{"ScoreTextPastExactWholes", "levelU3", "score3c", text("1e20"), text("0")},
                      UnfitCase{"NegativeEarnings", "levelMc4", "money1", -25.0, 0.0},
                      UnfitCase{"UnknownMedalIsKept", "levelM1", "medal1", text("platinum"), text("platinum")}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Numbers may be held as texts, even with spaces around them, and are not converted: coin1 is
// still the text "25" after loading. Only lines about record fields are checked, because creating
// the absent records logs lines of its own.
TEST_F(SaveDataTest, NumberTextsAndWholeRecordsPassUnlogged) {
  useStore({{"levelUnl1", Record{{"unlock2", 2500.0},
                                 {"unlock3", text("490")},
                                 {"unlock4", text(" 490 ")},
                                 {"unlock5C", text("610")},
                                 {"unlock6C", 2500.0}}},
            {"levelC1", Record{{"coin1", text("25")}}}});
  save.loadOrCreate(store, log);
  for (const auto& line : log.lines) EXPECT_EQ(line.find("Save record"), std::string::npos) << line;
  EXPECT_EQ(save.field("levelC1", "coin1"), text("25"));
}

// Best times have no layout and so no default to fall back on; an oversize one reads as no value,
// and its neighbour levelT1 is unaffected.
TEST_F(SaveDataTest, OversizeBestTimeReadsAsMissing) {
  useStore({{"levelT2", kTenMegabytes}, {"levelT1", std::string("00:15.0")}});
  save.loadOrCreate(store, log);
  EXPECT_EQ(save.readPlain("levelT2"), StoredValue{});
  EXPECT_EQ(save.readPlain("levelT1"), StoredValue{std::string("00:15.0")});
  EXPECT_TRUE(log.mentions("levelT2 holds a text of 10000000 bytes"));
}

TEST_F(SaveDataTest, ABatchFlushesItsRecordsOnceAtItsEnd) {
  save.loadOrCreate(store, log);
  flushes.clear();
  {
    // The batch lasts as long as this object, so it needs a name: an unnamed temporary would end
    // within its own statement, and each replace after it would flush alone.
    const auto together = save.batch();
    save.replace("levelU1", {{"score1", 95.0}});
    {
      const auto inner = save.batch();
      save.replace("levelM1", {{"medal1", text("bronze")}, {"money1", 25.0}});
    }
    save.replace("levelC1", {{"coin1", 25.0}});
    EXPECT_TRUE(flushes.empty()) << "a batch inside another flushes with the outer one";
  }
  // One flush for three writes. The keys are in name order, although levelU1 was written first and
  // levelC1 last.
  EXPECT_EQ(flushes, (std::vector<std::vector<std::string>>{{"levelC1", "levelM1", "levelU1"}}));
  EXPECT_EQ(store.durable().at("levelC1"), (StoredValue{Record{{"coin1", 25.0}}}));
}

// Only the named fields take the new number form. sound1 and vibra1 must stay texts and not turn
// into 1.0 and 0.0.
TEST_F(SaveDataTest, ReplaceKeepsTheFormOfEveryUnchangedField) {
  save.loadOrCreate(store, log);
  flushes.clear();

  save.replace("levelO1", {{"sensNum", 60.0}, {"speedXNum", 7.0}, {"speedYNum", 7.0}});

  const Record expected{
      {"sensNum", 60.0}, {"speedXNum", 7.0}, {"speedYNum", 7.0}, {"sound1", text("1")}, {"vibra1", text("0")}};
  EXPECT_EQ(save.record("levelO1"), expected);
  EXPECT_EQ(store.durable().at("levelO1"), StoredValue{expected});
  EXPECT_EQ(flushes, (std::vector<std::vector<std::string>>{{"levelO1"}}));
}

// Creation writes ten scores, but a replace writes the full layout, so score11 to score15 now
// appear in memory and in the store, present but holding no value.
TEST_F(SaveDataTest, LevelU1CarriesItsFiveUnusedFieldsAsNoValue) {
  save.loadOrCreate(store, log);
  save.replace("levelU1", {{"score1", 45.0}});

  const auto& record = save.record("levelU1");
  ASSERT_EQ(record.size(), 15u);
  EXPECT_EQ(record.at("score1"), FieldValue{45.0});
  for (int stage = 2; stage <= 10; ++stage) {
    EXPECT_EQ(record.at("score" + std::to_string(stage)), text("0")) << stage;
  }
  for (int unused = 11; unused <= 15; ++unused) {
    EXPECT_EQ(record.at("score" + std::to_string(unused)), FieldValue{NoValue{}}) << unused;
  }
  EXPECT_EQ(store.durable().at("levelU1"), StoredValue{record});
}

// Loading leaves a partial record alone; the first write to it completes it. The held "70" keeps
// its text form, the gaps take their defaults, and stray goes because the layout has no such
// field.
TEST_F(SaveDataTest, ReplaceOfAPartialRecordWritesTheWholeLayoutWithGapsAsCreated) {
  useStore({{"levelO1", Record{{"sensNum", text("70")}, {"stray", 1.0}}}});
  save.loadOrCreate(store, log);
  save.replace("levelO1", {{"sound1", 0.0}});
  const Record expected{{"sensNum", text("70")},
                        {"speedXNum", text("6")},
                        {"speedYNum", text("6")},
                        {"sound1", 0.0},
                        {"vibra1", text("0")}};
  EXPECT_EQ(store.durable().at("levelO1"), StoredValue{expected});
}

// Loading spares a foreign value, but a deliberate write replaces it with a proper record.
TEST_F(SaveDataTest, ReplaceOverAForeignValueWritesAWholeRecord) {
  useStore({{"levelC1", std::string("garbage")}});
  save.loadOrCreate(store, log);
  save.replace("levelC1", {{"coin1", 50.0}});
  EXPECT_EQ(store.durable().at("levelC1"), (StoredValue{Record{{"coin1", 50.0}}}));
}

// Paying and unlocking share one flush, so a failure cannot store the payment without the range.
// 500 coins less the 490 that unlock4 starts with leaves the 10 passed in; the caller works out
// that sum, not the save.
TEST_F(SaveDataTest, UnlockWritesBothRecordsAndFlushesOnce) {
  useStore({{"levelC1", Record{{"coin1", 500.0}}}});
  save.loadOrCreate(store, log);
  flushes.clear();

  save.replacePair("levelC1", {{"coin1", 10.0}}, "levelUnl1", {{"unlock4", 2500.0}, {"unlock6C", 2500.0}});

  EXPECT_EQ(flushes, (std::vector<std::vector<std::string>>{{"levelC1", "levelUnl1"}}));
  EXPECT_EQ(save.field("levelUnl1", "unlock4"), FieldValue{2500.0});
  EXPECT_EQ(save.field("levelUnl1", "unlock6C"), FieldValue{2500.0});
  EXPECT_EQ(save.field("levelUnl1", "unlock2"), text("320"));
  EXPECT_EQ(store.durable().at("levelC1"), (StoredValue{Record{{"coin1", 10.0}}}));
}

// Memory runs ahead of the store after a failure. The second replace names only SM1, yet SF1
// becomes durable with it, because the written record is built from the values in memory.
TEST_F(SaveDataTest, FailedFlushLeavesTheNewValuesInMemoryForTheRun) {
  save.loadOrCreate(store, log);
  flushSucceeds = false;
  save.replace("levelSt1", {{"SF1", 1.0}});
  EXPECT_EQ(save.field("levelSt1", "SF1"), FieldValue{1.0});
  EXPECT_EQ(store.durable().at("levelSt1"), (StoredValue{Record{{"SF1", 0.0}, {"SM1", 0.0}}}));
  flushSucceeds = true;
  save.replace("levelSt1", {{"SM1", 1.0}});
  EXPECT_EQ(store.durable().at("levelSt1"), (StoredValue{Record{{"SF1", 1.0}, {"SM1", 1.0}}}));
}

// An unknown field is dropped while the rest of its change goes through; an unknown key drops the
// whole change and causes no flush, which leaves one flush for two calls.
TEST_F(SaveDataTest, ChangesOutsideTheLayoutAreDroppedAndLogged) {
  save.loadOrCreate(store, log);
  flushes.clear();
  save.replace("levelC1", {{"coin1", 5.0}, {"gems", 3.0}});
  save.replace("levelX9", {{"coin1", 5.0}});
  EXPECT_EQ(store.durable().at("levelC1"), (StoredValue{Record{{"coin1", 5.0}}}));
  EXPECT_FALSE(store.durable().contains("levelX9"));
  EXPECT_EQ(flushes.size(), 1u);
  EXPECT_TRUE(log.mentions("gems"));
  EXPECT_TRUE(log.mentions("levelX9"));
}

// The shown time and its milliseconds are both stored as texts, 15000 as "15000", in a single
// flush so that the pair cannot drift apart.
TEST_F(SaveDataTest, BestTimeIsTwoPlainTextsFlushedTogetherAndNeverCreatedByLoading) {
  save.loadOrCreate(store, log);
  EXPECT_EQ(save.readPlain("levelT1"), StoredValue{});
  EXPECT_EQ(save.readPlain("levelT2"), StoredValue{});
  flushes.clear();

  save.writeBestTime("levelT1", "levelT2", "00:15.0", 15000);

  EXPECT_EQ(flushes, (std::vector<std::vector<std::string>>{{"levelT1", "levelT2"}}));
  EXPECT_EQ(store.durable().at("levelT1"), StoredValue{std::string("00:15.0")});
  EXPECT_EQ(store.durable().at("levelT2"), StoredValue{std::string("15000")});
  EXPECT_EQ(save.readPlain("levelT1"), StoredValue{std::string("00:15.0")});
}

// open() only attaches the store and log; each group is then loaded on request. Until its group is
// loaded, a record reads as empty, not as its defaults, so callers must load a group before using
// it.
TEST_F(SaveDataTest, OptionsCanBeLoadedAheadOfTheRest) {
  save.open(store, log);
  save.loadOrCreate(game::LoadGroup::Options);
  EXPECT_EQ(singleKeyFlushes(), std::vector<std::string>{"levelO1"});
  EXPECT_TRUE(save.record("levelC1").empty());
  save.loadOrCreate(game::LoadGroup::Purse);
  EXPECT_EQ(singleKeyFlushes(), (std::vector<std::string>{"levelO1", "levelC1"}));
}

// Repeats the round trip on a real file, where number, text and no-value must each come back in
// the form they were written. The scratch directory is declared first and so outlives both stores.
TEST(SaveDataOnSqlite, RecordsComeBackInTheirFormsAfterARestart) {
  testing_support::ScratchDir dir;
  const std::string path = dir.file("save.db");
  RecordingLog log;
  {
    // The inner scope closes this store before the file is opened again, so the second load can
    // draw only on what reached the file.
    auto store = platform::SqliteStore::open(path, log);
    game::SaveData save;
    save.loadOrCreate(*store, log);
    save.replace("levelU1", {{"score1", 45.0}});
    save.replace("levelO1", {{"sensNum", 60.0}});
    save.writeBestTime("levelT1", "levelT2", "00:12.0", 12000);
  }
  log.lines.clear();
  auto store = platform::SqliteStore::open(path, log);
  game::SaveData save;
  save.loadOrCreate(*store, log);
  // A silent reload also shows that the five empty fields of levelU1 are not reported as missing.
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(save.field("levelU1", "score1"), FieldValue{45.0});
  EXPECT_EQ(save.field("levelU1", "score2"), text("0"));
  EXPECT_EQ(save.record("levelU1").at("score15"), FieldValue{NoValue{}});
  EXPECT_EQ(save.field("levelO1", "sensNum"), FieldValue{60.0});
  EXPECT_EQ(save.field("levelO1", "speedXNum"), text("6"));
  EXPECT_EQ(save.readPlain("levelT2"), StoredValue{std::string("12000")});
}

}  // namespace

/*
 * Checks the JSON text form of stored values in both directions, and the export of a whole store
 * to one JSON object. Values the program writes must survive a round trip with their types. JSON
 * of other types is still read, as the nearest plain value, but reported as inexact, while text
 * that is not JSON gives no result at all. The table-driven tests cover the conversions, and the
 * single tests cover extreme numbers, broken text and deep nesting.
 */
#include "platform/store/json/store_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/store/memory/memory_store.h"

namespace {

using engine::NoValue;
using engine::Record;
using engine::StoredValue;
using nlohmann::json;

// The encoded text is compared exactly, so a change in spacing or number format fails the case
// even if it would decode to the same value.
struct EncodeCase {
  const char* name;
  StoredValue value;
  const char* encoded;
};

class StoreJsonEncoding : public ::testing::TestWithParam<EncodeCase> {};

// Encoding and decoding are each checked against the table, not just against each other, so a
// mistake made alike in both directions cannot hide. Whatever the encoder writes must also count
// as exact.
TEST_P(StoreJsonEncoding, WritesTheExpectedTextAndReadsBackTheSameValue) {
  const auto& c = GetParam();
  EXPECT_EQ(platform::encodeStoredValue(c.value), c.encoded);
  const auto decoded = platform::decodeStoredValue(c.encoded);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, c.value);
  EXPECT_TRUE(platform::isExactStoredValue(json::parse(c.encoded)));
}

// 9007199254740992 is 2 to the power 53, up to which a double holds every whole number exactly; it
// is written as an integer. 1e300 lies far beyond and keeps the form of a real number. The text
// "25" keeps its quotes, so it does not come back as the number 25.
INSTANTIATE_TEST_SUITE_P(
    Values, StoreJsonEncoding,
    ::testing::Values(EncodeCase{"WholeNumberHasNoFraction", StoredValue{25.0}, "25"},
                      EncodeCase{"NegativeWholeNumber", StoredValue{-3.0}, "-3"},
                      EncodeCase{"Fraction", StoredValue{0.5}, "0.5"},
                      EncodeCase{"LargestExactWholeNumber", StoredValue{9007199254740992.0}, "9007199254740992"},
                      EncodeCase{"WholeNumberBeyondExactRangeStaysReal", StoredValue{1e300}, "1e+300"},
                      EncodeCase{"NumericTextStaysText", StoredValue{std::string("25")}, "\"25\""},
                      EncodeCase{"EmptyText", StoredValue{std::string()}, "\"\""},
                      EncodeCase{"Nothing", StoredValue{}, "null"},
                      EncodeCase{"EmptyRecord", StoredValue{Record{}}, "{}"},
                      EncodeCase{"RecordKeepsEveryForm",
                                 StoredValue{Record{{"coin1", 25.0},
                                                    {"medal1", std::string("none")},
                                                    {"score1", std::string("0")},
                                                    {"score11", NoValue{}}}},
                                 R"({"coin1":25,"medal1":"none","score1":"0","score11":null})"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Valid JSON of types that a stored value has no form for, with the value it is read as.
struct DecodeCase {
  const char* name;
  const char* text;
  StoredValue expected;
};

class StoreJsonUnexpectedTypes : public ::testing::TestWithParam<DecodeCase> {};

// Decoding succeeds here, so only isExactStoredValue tells a caller that something was changed or
// lost in reading.
TEST_P(StoreJsonUnexpectedTypes, ReadConservativelyAndAreFlaggedInexact) {
  const auto& c = GetParam();
  const auto decoded = platform::decodeStoredValue(c.text);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, c.expected);
  EXPECT_FALSE(platform::isExactStoredValue(json::parse(c.text)));
}

// Booleans become 1 or 0, and arrays become no value. An object is a record only at the top level,
// so field b, an object inside one, is dropped to no value, while f beside it still reads as 7.
const DecodeCase kDecodeCases[] = {
    {"TrueIsOne", "true", StoredValue{1.0}},
    {"FalseIsZero", "false", StoredValue{0.0}},
    {"TopLevelArrayIsNothing", "[1, 2]", StoredValue{}},
    {"FieldsOfUnexpectedTypes", R"({"a": [1], "b": {"c": 1}, "d": true, "e": false, "f": 7})",
     StoredValue{Record{{"a", NoValue{}}, {"b", NoValue{}}, {"d", 1.0}, {"e", 0.0}, {"f", 7.0}}}},
};

INSTANTIATE_TEST_SUITE_P(Values, StoreJsonUnexpectedTypes, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The JSON library keeps unsigned, signed and real numbers as separate kinds. The first text, 2 to
// the power 64 less 1, is too large for a signed 64-bit integer; as a double it rounds to 2 to the
// power 64, and so does the literal it is compared with.
TEST(StoreJsonDecoding, NumbersOfEveryJsonKindReadAsNumbers) {
  EXPECT_EQ(platform::decodeStoredValue("18446744073709551615"), StoredValue{18446744073709551615.0});
  EXPECT_EQ(platform::decodeStoredValue("-9223372036854775808"), StoredValue{-9223372036854775808.0});
  EXPECT_EQ(platform::decodeStoredValue("2.50"), StoredValue{2.5});
  EXPECT_EQ(platform::decodeStoredValue(" 1e2 "), StoredValue{100.0});
}

// Covers empty, cut off and misspelt text, two values in a row, a byte that is not UTF-8, and
// single quotes. The result is an empty optional, which differs from the text null: that decodes
// to a value holding nothing.
TEST(StoreJsonDecoding, TextThatIsNotJsonIsRejected) {
  for (const char* text : {"", "{", "nul", "{\"a\":}", "25 26", "\"\xff\"", "'text'"}) {
    EXPECT_FALSE(platform::decodeStoredValue(text).has_value()) << text;
  }
}

TEST(StoreJsonDecoding, DeeplyNestedValueDoesNotCrash) {
  // At 100000 levels, code that calls itself once for each bracket could run out of stack. The
  // outermost array already decides the result, which is no value.
  const std::string nested = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_EQ(platform::decodeStoredValue(nested), StoredValue{});
  const std::string inRecord = "{\"a\":" + nested + "}";
  EXPECT_EQ(platform::decodeStoredValue(inRecord), (StoredValue{Record{{"a", NoValue{}}}}));
}

// JSON has no form for NaN or infinity. In a record the field stays, with null as its value, so x
// is not lost as a key.
TEST(StoreJsonEncodingLimits, NumbersJsonCannotHoldBecomeNull) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(platform::encodeStoredValue(StoredValue{nan}), "null");
  EXPECT_EQ(platform::encodeStoredValue(StoredValue{-inf}), "null");
  EXPECT_EQ(platform::encodeStoredValue(StoredValue{Record{{"x", inf}}}), R"({"x":null})");
}

// The byte 0xff never occurs in UTF-8, and the JSON library throws on such text by default when
// writing. The test asks only that the result decodes and still begins with the intact letter, not
// what stands in for the bad byte.
TEST(StoreJsonEncodingLimits, InvalidUtf8InATextIsReplacedNotThrown) {
  std::string encoded;
  ASSERT_NO_THROW(encoded = platform::encodeStoredValue(StoredValue{std::string("a\xff")}));
  const auto decoded = platform::decodeStoredValue(encoded);
  ASSERT_TRUE(decoded.has_value());
  ASSERT_TRUE(std::holds_alternative<std::string>(*decoded));
  EXPECT_EQ(std::get<std::string>(*decoded).front(), 'a');
}

// The first key comes from the constructor and the other two from writes that are never flushed;
// all three must appear. The text "15000" has to stay a text.
TEST(StoreToJson, HoldsEveryKeyIncludingPendingWritesTypedAsEncoded) {
  platform::MemoryStore store({{"levelC1", Record{{"coin1", 40.0}}}});
  store.write("levelT1", std::string("00:15.0"));
  store.write("levelT2", std::string("15000"));
  // The JSON library turns a list of pairs that each begin with a string into an object, so these
  // nested braces are objects and not arrays.
  const json expected = {{"levelC1", {{"coin1", 40}}}, {"levelT1", "00:15.0"}, {"levelT2", "15000"}};
  EXPECT_EQ(platform::storeToJson(store), expected);
  // An empty store must give an empty object; a default-made json value would be null and compare
  // as different.
  EXPECT_EQ(platform::storeToJson(platform::MemoryStore{}), json::object());
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "platform/core/JsonWriter.h"

namespace tt::test {
namespace {

std::string Written(double value) {
    JsonWriter w;
    w.Value(value);
    return w.str();
}

// The engine's numbers are floats (positions, sizes) or doubles (times); each reads back as
// the type it was written from.
TEST(JsonWriterTest, NumbersReadBackExactly) {
    for (float v : {12345.0f, -12345.0f, 0.25f, 1.0f / 3.0f, 0.3f, 16777216.0f, 1e-7f, 3.4e38f}) {
        const std::string text = Written(v);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
    }
    for (double v : {0.1, 1.0 / 3.0, 123456789.123, -2.5e9 + 0.5, 1e-300, 16777217.0}) {
        const std::string text = Written(v);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
    EXPECT_EQ(Written(12345), "12345");
    EXPECT_EQ(Written(0.3f), "0.3") << "floats widened to double print as the float they were";
    EXPECT_EQ(Written(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(Written(std::numeric_limits<double>::infinity()), "null");
}

// Answers stay valid UTF-8 JSON whatever bytes a script line or a file name held.
TEST(JsonWriterTest, TextIsEscapedIntoValidUtf8) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"plain \"quoted\" \\ end", "plain \\\"quoted\\\" \\\\ end"},
        {"tab\tline\n\x01", "tab\\tline\\n\\u0001"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\x88", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\x88"},  // kept as they are
        {"tap \xc3\x28", "tap \\ufffd("},           // a lead byte without its continuation
        {"\xff\xfe", "\\ufffd\\ufffd"},             // never UTF-8
        {"\x80x", "\\ufffdx"},                        // a stray continuation byte
        {"cut \xe2\x82", "cut \\ufffd\\ufffd"},      // a sequence cut short at the end
        {"\xc0\xaf", "\\ufffd\\ufffd"},             // an overlong '/'
        {"\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},  // a surrogate half
        {"\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},  // past U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(JsonWriter::Escape(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tt::test

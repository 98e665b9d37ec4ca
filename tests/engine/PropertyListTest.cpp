/*
 * Tests the reader of XML property lists: nested values, conversion of numbers, and malformed
 * input. A lookup that finds nothing gives an empty value that can be asked further, so callers
 * need no check at each level; text() is then empty and toInt() is 0. Broken input is thrown as a
 * FileError that starts with the name passed to parse().
 */
#include "engine/assets/PropertyList.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/assets/Files.h"

namespace fennimore {
namespace {

std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\"?>\n<plist>\n<dict>\n" + entries + "\n</dict>\n</plist>";
}

TEST(PropertyList, ReadsNestedValuesAndWhatIsMissingAsEmpty) {
    const auto root = Property::parse(plist(R"(
        <key>zebra</key> <!-- a note --> <array><string> </string><true/><real>0.5</real></array>
        <key>Cars &amp; Coins</key> <dict><key>Name</key><string>Käfer</string></dict>)"),
                                      "test.plist");
    EXPECT_EQ(root["Cars & Coins"]["Name"].text(), "Käfer");
    EXPECT_EQ(root["zebra"].at(0).text(), " ");
    EXPECT_TRUE(root["zebra"].at(1).toBool());
    EXPECT_EQ(root["zebra"].at(2).toFloat(), 0.5f);

    // Three ways to miss: a key in the wrong case, an index past the end, and a key asked of an
    // array.
    EXPECT_FALSE(root["Zebra"].exists());
    EXPECT_EQ(root["zebra"].at(3)["deeper"].text(), "");
    EXPECT_EQ(root["zebra"]["no dictionary"].toInt(), 0);
}

// Leading spaces and trailing letters are skipped, fractions are cut off, text with no leading
// number gives 0, and a number too large stops at the largest 64-bit value.
TEST(PropertyList, NumbersAreReadThroughTheirText) {
    const std::pair<std::string, std::int64_t> cases[] = {
        {"<integer>5000000000</integer>", 5'000'000'000},
        {"<string>5000000000</string>", 5'000'000'000},
        {"<string>  -12abc</string>", -12},
        {"<real>3.9</real>", 3},
        {"<string>x7</string>", 0},
        {"<integer>99999999999999999999</integer>", std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& [value, number] : cases) {
        EXPECT_EQ(Property::parse(plist("<key>n</key>" + value), "test.plist")["n"].toInt64(), number)
            << value;
    }
}

TEST(PropertyList, AMalformedOneIsAnErrorThatNamesTheFile) {
    std::string opened, closed;
    // Nesting this deep would exhaust the stack of a reader that recursed without a limit; it has
    // to come back as an error.
    for (int depth = 0; depth < 100'000; ++depth) {
        opened += "<array>";
        closed += "</array>";
    }
    const std::string cases[] = {
        "",
        "<plist><dict><key>cut off</key><stri",
        "<plist><array/></plist>",
        plist("<key>no value</key>"),
        plist("<string>no key</string>"),
        plist("<key>unknown</key><blob/>"),
        plist("<key>deep</key>" + opened + closed),
    };
    for (const auto& xml : cases) {
        EXPECT_THAT([&] { Property::parse(xml, "bad.plist"); },
                    testing::ThrowsMessage<FileError>(testing::StartsWith("bad.plist: ")))
            << xml.substr(0, 80);
    }
}

}  // namespace
}  // namespace fennimore

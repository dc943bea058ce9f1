#include "engine/net/json_read.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A record of the kind the game reads from a web endpoint, with its documented defaults.
struct Offer {
    int32_t version = 0;
    int32_t isShow = 1;
    std::string link = "";
    bool flag = false;
    double weight = 1.0;
};

Offer ReadOffer(const nlohmann::json& j) {
    Offer o;
    o.version = JsonInt(j, "version", o.version);
    o.isShow = JsonInt(j, "isShow", o.isShow);
    o.link = JsonString(j, "link", o.link);
    o.flag = JsonBool(j, "flag", o.flag);
    o.weight = JsonNumber(j, "weight", o.weight);
    return o;
}

TEST(JsonRead, TypeCheckedReadsIgnoreUnknownAndDefaultMissingOrMistyped) {
    auto doc = ParseJson(R"({"version": 3, "isShow": "0", "link": "https://x.example/",
                            "extra": {"deep": [1, 2]}, "flag": true, "weight": 2})");
    ASSERT_TRUE(doc);
    Offer o = ReadOffer(*doc);
    EXPECT_EQ(o.version, 3);
    EXPECT_EQ(o.isShow, 1) << "a string is not an int";
    EXPECT_EQ(o.link, "https://x.example/");
    EXPECT_TRUE(o.flag);
    EXPECT_EQ(o.weight, 2.0);

    Offer defaults = ReadOffer(*ParseJson("{}"));
    EXPECT_EQ(defaults.isShow, 1);
    EXPECT_EQ(defaults.link, "");
    Offer fromArray = ReadOffer(*ParseJson("[1, 2, 3]"));
    EXPECT_EQ(fromArray.version, 0);

    auto odd = ParseJson(R"({"version": 3.5, "isShow": 4294967296, "flag": 1, "link": 7})");
    ASSERT_TRUE(odd);
    Offer o2 = ReadOffer(*odd);
    EXPECT_EQ(o2.version, 0) << "a fraction is not an int";
    EXPECT_EQ(o2.isShow, 1) << "out of int32 range";
    EXPECT_FALSE(o2.flag);
    EXPECT_EQ(o2.link, "");
    EXPECT_EQ(JsonInt(*ParseJson(R"({"v": -2147483648})"), "v", 0), -2147483647 - 1);
}

TEST(JsonRead, TextOverTheCapsOrNotJsonIsRefusedWithoutThrowing) {
    JsonLimits limits;
    limits.maxBytes = 64;
    limits.maxDepth = 4;
    std::string error;
    EXPECT_FALSE(ParseJson(std::string(65, ' '), limits, &error));
    EXPECT_EQ(error, "too large");
    EXPECT_FALSE(ParseJson("[[[[[1]]]]]", limits, &error));
    EXPECT_EQ(error, "nested too deeply");
    EXPECT_TRUE(ParseJson(R"(["[[[[[[", {"a": "}}}}{{{{"}])", limits));
    for (const char* bad : {"", "{", "{\"a\":}", "nul", "{\"a\":1}x", "\xff\xfe"}) {
        EXPECT_FALSE(ParseJson(bad, limits, &error)) << bad;
    }
    EXPECT_FALSE(ParseJson(std::string(100000, '['), {}, &error));

    auto doc = ParseJson(R"({"s": ")" + std::string(5000, 'a') + R"("})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(JsonString(*doc, "s", "short"), "short") << "over the string cap";
}

}  // namespace
}  // namespace engine

#include "engine/net/url_policy.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UrlPolicy, ExternalAddressesMustBePlainHttpsWithAHost) {
    struct Case {
        std::string url;
        bool safe;
    };
    const Case cases[] = {
        {"https://store.example.com/app/id123", true},
        {"https://example.com", true},
        {"HTTPS://Example.com/path?q=1#frag", true},
        {"https://example.com:8443/x", true},
        {"http://example.com/", false},
        {"ftp://example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@example.com/", false},
        {"https://user:pass@example.com/", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {std::string("https://example.com/\0x", 21), false},
        {"https://example.com/\x7f", false},
        {"https://exa\xc3\xa9mple.com/", false},
        {"https:\\\\example.com\\", false},
        {" https://example.com/", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/" + std::string(kMaxExternalUrlLength, 'a'), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSafeExternalUrl(c.url), c.safe) << c.url;
    }
}

TEST(UrlPolicy, RedirectsNeverDropFromHttpsToHttp) {
    EXPECT_TRUE(IsRedirectAllowed("https://a.example/", "https://b.example/"));
    EXPECT_FALSE(IsRedirectAllowed("https://a.example/", "http://a.example/"));
    EXPECT_FALSE(IsRedirectAllowed("HTTPS://a.example/", "HTTP://a.example/"));
    EXPECT_TRUE(IsRedirectAllowed("http://a.example/", "https://a.example/"));
    EXPECT_TRUE(IsRedirectAllowed("http://a.example/", "http://b.example/"));
    EXPECT_FALSE(IsRedirectAllowed("http://a.example/", "file:///etc/passwd"));
    EXPECT_FALSE(IsRedirectAllowed("http://a.example/", "gopher://a.example/"));
    EXPECT_FALSE(IsRedirectAllowed("http://a.example/", "garbage"));
}

TEST(UrlPolicy, StorePageOpensOnlySafeAddressesAndPassesThemUnchanged) {
    std::vector<std::string> opened;
    auto opener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    EXPECT_TRUE(OpenStorePage("https://store.example.com/app?id=1&x=2", opener));
    EXPECT_FALSE(OpenStorePage("http://store.example.com/", opener));
    EXPECT_FALSE(OpenStorePage("https://store.example.com/;rm -rf ~", opener));
    EXPECT_FALSE(OpenStorePage("https://store.example.com/$(id)\n", opener));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://store.example.com/app?id=1&x=2");
}

}  // namespace
}  // namespace engine

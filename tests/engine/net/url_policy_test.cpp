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

TEST(UrlPolicy, ARedirectTargetIsCheckedLikeAnAddressFromOutside) {
    const std::string from = "https://a.example/";
    const std::string refused[] = {
        "https://user@b.example/",
        "https://user:secret@b.example/",
        "https://:secret@b.example/",
        "https:///no-host",
        "https:b.example/",
        "https://b.example/" + std::string(kMaxExternalUrlLength, 'x'),
        "https://b.example/a b",
        "https://b.example/\x01",
        "https://b.example/\x7f",
        "https://b.example\\@c.example/",
        "",
    };
    for (const std::string& to : refused)
        EXPECT_FALSE(IsRedirectAllowed(from, to)) << to;
    EXPECT_TRUE(IsRedirectAllowed(from, "https://b.example/" + std::string(1000, 'x')));
    EXPECT_TRUE(IsRedirectAllowed(from, "https://b.example:8443/p?q=1#f"));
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

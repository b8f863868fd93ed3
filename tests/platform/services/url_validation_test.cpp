/*
 * Runs validateUrl over the shared address table, comparing both the verdict and whether a reason
 * comes with it, and checks escapeForLog against literal inputs. The first test also puts each
 * address through escapeForLog for its trace, so a failing case with control bytes still prints
 * readably.
 */
#include "platform/services/url_validation.h"

#include "platform/services/log_escape.h"
#include "url_cases.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

TEST(ValidateUrl, AcceptsOnlyPlainHttpAddresses) {
    for (const test::UrlCase& c : test::urlCases()) {
        SCOPED_TRACE(escapeForLog(c.url));
        UrlVerdict verdict = validateUrl(c.url);
        EXPECT_EQ(verdict.accepted, c.accepted) << verdict.reason;
        EXPECT_EQ(verdict.reason.empty(), c.accepted);
    }
}

TEST(EscapeForLog, KeepsPrintableTextAndEscapesTheRest) {
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::string expected;
    };
    // The explicit length of 2 keeps the leading zero byte, which would otherwise end the string.
    // With a cap of 3, eight letters become the first three plus the full size.
    const Case cases[] = {
        {"plain text", 120, "plain text"},
        {"a\\b", 120, "a\\\\b"},
        {"line\nbreak\x1b[31m", 120, "line\\x0Abreak\\x1B[31m"},
        {std::string("\0\xff", 2), 120, "\\x00\\xFF"},
        {"abcdefgh", 3, "abc... (8 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(escapeForLog(c.text, c.maxBytes), c.expected);
}

} // namespace
} // namespace sw

/*
 * Checks which decimal separator the freq command writes, depending on the locale variables, the
 * option for it and the output encoding. The input is the same throughout: ERDBEERE has 8 letters
 * and one B, so the share of B is 12.5 percent and shows the separator in a short string. The
 * environment is handed to the child process in the call, not set in the test process.
 */
#include "tests/cli/CliProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using cli_test::CliCall;
using cli_test::RunCli;

namespace {

using Environment = std::vector<std::pair<std::string, std::string>>;

std::string ShareOfB(const CliCall& call) {
    const auto run = RunCli(call);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out)["shares"]["B"];
}

// The extra arguments follow --json, so a test can add options without building the call itself.
CliCall FreqJson(Environment environment, std::vector<std::string> extra = {}) {
    CliCall call;
    call.arguments = {"freq", "--json"};
    call.arguments.insert(call.arguments.end(), extra.begin(), extra.end());
    call.input = "ERDBEERE";
    call.environment = std::move(environment);
    return call;
}

TEST(CliLocaleTest, SeparatorFollowsLcAllThenLcNumericThenLang) {
    // The first variable that is set and not empty decides, even where a later one names another
    // language. C, POSIX and English names give the point, German and Austrian ones the comma.
    const std::vector<std::pair<Environment, std::string>> cases = {
        {{}, "mit 12.50 %"},
        {{{"LANG", "de_DE.UTF-8"}}, "mit 12,50 %"},
        {{{"LANG", "C"}}, "mit 12.50 %"},
        {{{"LANG", "en_US.UTF-8"}}, "mit 12.50 %"},
        {{{"LC_NUMERIC", "de_AT.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "mit 12,50 %"},
        {{{"LC_NUMERIC", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "mit 12.50 %"},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_NUMERIC", "C"}, {"LANG", "C"}}, "mit 12,50 %"},
        {{{"LC_ALL", "C"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, "mit 12.50 %"},
        {{{"LC_ALL", ""}, {"LC_NUMERIC", ""}, {"LANG", "de_DE.UTF-8"}}, "mit 12,50 %"},
        // Not generated on the machine: the name alone decides.
        {{{"LC_ALL", "de_DE.ISO-8859-15@euro"}}, "mit 12,50 %"},
    };
    for (const auto& [environment, share] : cases) {
        std::string shown;
        for (const auto& [name, value] : environment) {
            shown += name + "=" + value + " ";
        }
        EXPECT_EQ(ShareOfB(FreqJson(environment)), share) << shown;
    }
}

TEST(CliLocaleTest, DecimalSeparatorOptionOverridesTheEnvironment) {
    // The separator may be longer than one byte: the euro sign has three in UTF-8, the middle dot
    // two. The literals are split before 50 because a hex escape would otherwise take in the
    // digits that follow.
    const std::vector<std::tuple<Environment, std::vector<std::string>, std::string>> cases = {
        {{{"LC_ALL", "C"}}, {"--decimal-separator", ","}, "mit 12,50 %"},
        {{{"LC_ALL", "de_DE.UTF-8"}}, {"--decimal-separator", "."}, "mit 12.50 %"},
        {{{"LC_ALL", "de_DE.UTF-8"}}, {"--decimal-separator=;"}, "mit 12;50 %"},
        {{},
         {"--decimal-separator", "\xE2\x82\xAC"},
         "mit 12\xE2\x82\xAC"
         "50 %"},
        {{},
         {"--decimal-separator", "\xC2\xB7"},
         "mit 12\xC2\xB7"
         "50 %"},
    };
    for (const auto& [environment, option, share] : cases) {
        EXPECT_EQ(ShareOfB(FreqJson(environment, option)), share) << option.back();
    }
}

TEST(CliLocaleTest, SeparatorIsWrittenInTheOutputEncoding) {
    CliCall call;
    // The option's value arrives as UTF-8 although the output is Windows-1252, so the tool has to
    // convert it: three bytes become the single byte 80.
    call.arguments = {"freq", "--encoding", "cp1252", "--decimal-separator", "\xE2\x82\xAC"};
    call.input = "ERDBEERE";
    const auto cp1252 = RunCli(call);
    ASSERT_EQ(cp1252.exitCode, 0) << cp1252.err;
    // Windows-1252 has no block character, so the bar is drawn with number signs there and with
    // U+2588 in UTF-8.
    EXPECT_NE(cp1252.out.find("B               1  mit 12\x80"
                              "50 %  ##########\n"),
              std::string::npos)
        << cp1252.out;

    // Index 2 is the value after --encoding; the rest of the call stays as it was.
    call.arguments[2] = "utf-8";
    const auto utf8 = RunCli(call);
    EXPECT_NE(utf8.out.find("B               1  mit 12\xE2\x82\xAC"
                            "50 %  \xE2\x96\x88"),
              std::string::npos)
        << utf8.out;
}

} // namespace

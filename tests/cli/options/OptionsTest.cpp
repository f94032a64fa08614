#include "cli/options/Options.h"
#include "cli/commands/CommandTable.h"
#include "cli/options/HelpText.h"

#include <gtest/gtest.h>

namespace letterstat::cli {
namespace {

TEST(OptionsTest, KeepsTheFilesInOrderAndTheCommandByName) {
    const auto parsed = ParseCommandLine({"--json", "blocks", "--", "-x.txt"});
    ASSERT_EQ(parsed.action, ParsedCommandLine::Action::Run) << parsed.usageError;
    EXPECT_EQ(parsed.options.command, "blocks");
    EXPECT_EQ(parsed.options.files, std::vector<std::string>{"-x.txt"});
    EXPECT_TRUE(parsed.options.json);
    EXPECT_TRUE(ParseCommandLine({"freq"}).options.files.empty());
}

TEST(OptionsTest, TheFirstCommandsReadAtMostOneFile) {
    for (const std::string_view name : {"clean", "freq", "blocks", "bigrams", "workbench"}) {
        const auto parsed = ParseCommandLine({std::string(name), "a.txt", "b.txt"});
        EXPECT_EQ(parsed.action, ParsedCommandLine::Action::UsageError);
        EXPECT_EQ(parsed.usageError,
                  "Zu viele Argumente: b.txt (es wird höchstens eine Datei gelesen).");
    }
}

TEST(OptionsTest, HelpListsEveryCommandOfTheTable) {
    const std::string help = HelpText();
    for (const CommandSpec& command : CommandTable()) {
        EXPECT_NE(help.find("\n  " + std::string(command.name) + " "), std::string::npos)
            << command.name;
        EXPECT_EQ(FindCommand(command.name), &command);
    }
    EXPECT_EQ(FindCommand("count"), nullptr);
}

} // namespace
} // namespace letterstat::cli

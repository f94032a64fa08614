/*
 * Checks which decimal separator a locale name stands for and which environment variable supplies
 * that name. The name test is a pure table, while the environment test changes variables of the
 * whole process and relies on its fixture to save them before and restore them after.
 */
#include "engine/text/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace letterstat {
namespace {

TEST(DecimalSeparatorTest, ReadsTheSeparatorFromTheLocaleName) {
    // Language alone does not decide: de gives a comma but de_CH a point, and en_DK a comma
    // although en_US has a point. Encoding and @ suffix have no influence, nor does letter case or
    // a hyphen in place of the underscore. C, POSIX and an empty name give a point.
    const std::pair<std::string_view, char> cases[] = {
        {"de_DE.UTF-8", ','},
        {"de_DE", ','},
        {"de", ','},
        {"de_AT.ISO-8859-15@euro", ','},
        {"de_DE@euro", ','},
        {"de_CH.UTF-8", '.'},
        {"de_LI", '.'},
        {"fr_FR.UTF-8", ','},
        {"fr_CH", '.'},
        {"it_CH.UTF-8", '.'},
        {"es_ES", ','},
        {"es_MX.UTF-8", '.'},
        {"pt_BR.UTF-8", ','},
        {"nl_NL", ','},
        {"ru_RU.KOI8-R", ','},
        {"pl_PL", ','},
        {"cs_CZ", ','},
        {"sv_SE", ','},
        {"da_DK", ','},
        {"nb_NO", ','},
        {"nn_NO", ','},
        {"no_NO", ','},
        {"fi_FI", ','},
        {"en_US.UTF-8", '.'},
        {"en_GB", '.'},
        {"en_DK.UTF-8", ','},
        {"ja_JP.eucJP", '.'},
        {"C", '.'},
        {"C.UTF-8", '.'},
        {"POSIX", '.'},
        {"", '.'},
        {"DE_de", ','},
        {"de-DE", ','},
    };
    for (const auto& [name, separator] : cases) {
        EXPECT_EQ(DecimalSeparatorForLocale(name), separator) << name;
    }
}

// Sets the three locale variables for one test and puts the old values back afterwards.
class DecimalSeparatorEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            const char* value = std::getenv(Names[i]);
            // The value is copied because a later setenv may invalidate the pointer from getenv.
            // An unset variable is kept apart from an empty one, so that each is restored as it
            // was.
            Saved[i] = value == nullptr ? std::nullopt : std::optional<std::string>(value);
        }
    }

    void TearDown() override {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            Set(Names[i], Saved[i] ? Saved[i]->c_str() : nullptr);
        }
    }

    // A null value removes the variable, which differs from setting it to an empty string.
    static void Set(const char* name, const char* value) {
        if (value == nullptr) {
            unsetenv(name);
        } else {
            // The 1 lets setenv replace a value that already exists.
            setenv(name, value, 1);
        }
    }

    // Saved uses the same indices, so both arrays must keep the same length and order.
    static constexpr std::array<const char*, 3> Names = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::array<std::optional<std::string>, 3> Saved;
};

TEST_F(DecimalSeparatorEnvironmentTest, TakesTheFirstSetVariableOfLcAllLcNumericLang) {
    struct EnvironmentCase {
        const char* LcAll;
        const char* LcNumeric;
        const char* Lang;
        char Separator;
    };
    // An empty variable is passed over like an unset one: with LC_ALL empty, the German LC_NUMERIC
    // decides. C counts as set, so it gives a point even before two German names.
    const EnvironmentCase cases[] = {
        {nullptr, nullptr, nullptr, '.'},
        {nullptr, nullptr, "de_DE.UTF-8", ','},
        {nullptr, "en_US.UTF-8", "de_DE.UTF-8", '.'},
        {"de_DE.UTF-8", "en_US.UTF-8", "C", ','},
        {"C", "de_DE.UTF-8", "de_DE.UTF-8", '.'},
        {"", "de_DE.UTF-8", "en_US.UTF-8", ','},
        {"", "", "de_AT.UTF-8", ','},
        {"", "", "", '.'},
    };
    for (const EnvironmentCase& c : cases) {
        // Every row sets or removes all three, so nothing from the machine or the previous row
        // takes part.
        Set("LC_ALL", c.LcAll);
        Set("LC_NUMERIC", c.LcNumeric);
        Set("LANG", c.Lang);
        EXPECT_EQ(DecimalSeparatorFromEnvironment(), c.Separator)
            << (c.LcAll ? c.LcAll : "-") << " " << (c.LcNumeric ? c.LcNumeric : "-") << " "
            << (c.Lang ? c.Lang : "-");
    }
}

} // namespace
} // namespace letterstat

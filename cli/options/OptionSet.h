#pragma once

#include <cstdint>
#include <initializer_list>

namespace letterstat::cli {

// The options of the command line that only some commands may take. The parser's table says how
// each is written and read; the command table says which command takes which.
enum class Option : unsigned {
    Json,
    Encoding,
    DecimalSeparator,
    Csv,
    NgramLength,
    Top,
    Blocks,
    Reference,
    OutputFile,
    Period,
    Seed,
    Seconds,
    Columns,
    MaxPeriod,
    Key,
    Keyword,
    NoBlocks,
    KeepSpaces,
    Pupils,
    Letters,
    Hint,
    Title,
};

// A set of options, written as a list in the rows of the command table.
class OptionSet {
public:
    constexpr OptionSet(std::initializer_list<Option> options) {
        for (const Option option : options) {
            Bits |= Bit(option);
        }
    }

    constexpr bool Has(Option option) const { return (Bits & Bit(option)) != 0; }

private:
    static constexpr std::uint32_t Bit(Option option) {
        return std::uint32_t{1} << static_cast<unsigned>(option);
    }

    std::uint32_t Bits = 0;
};

} // namespace letterstat::cli

// The reader of reference tables on any bytes: either a table whose 26 shares are finite, at
// least 0, sum to 1 within the tolerance and are the numbers the document gives, or a refusal
// with a German message that is valid UTF-8; never both, never neither.
#include "FuzzCheck.h"
#include "cli/encoding/Encoding.h"
#include "cli/input/ReferenceTableFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace letterstat;
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const cli::ReadReference read = cli::ParseReferenceTable(json, "ersatz");
    fuzz::Require(read.table.has_value() == read.error.empty(), "table and refusal");
    fuzz::Require(!cli::DecodeUtf8(read.error).invalidOffset, "refusal is not UTF-8");
    if (!read.table) {
        return 0;
    }
    const auto document = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    fuzz::Require(!document.is_discarded() && document.is_object(), "table from no object");
    double sum = 0;
    for (int i = 0; i < LetterCount; ++i) {
        const double share = read.table->Shares[i];
        fuzz::Require(std::isfinite(share) && share >= 0, "share that is no fraction");
        fuzz::Require(
            share == document["shares"][std::string(1, static_cast<char>('A' + i))].get<double>(),
            "share other than the document's");
        sum += share;
    }
    fuzz::Require(std::fabs(sum - 1) <= 1e-6 + 1e-12, "shares do not sum to 1");
    const bool named = document.contains("name") && document["name"].is_string();
    fuzz::Require(read.table->Name == (named ? document["name"].get<std::string>() : "ersatz"),
                  "name");
    return 0;
}

/*
 * Turns a reference table in JSON into shares for the letters A to Z and returns each refusal as a
 * German message instead of throwing it. LoadReference chooses the built-in table or reads a file
 * up to a size limit and hands its content to ParseReferenceTable. There the structure is checked
 * first, then each key and value, then the shares as a whole, and only then is the table filled.
 */
#include "cli/input/ReferenceTableFile.h"

#include "cli/output/ErrorReasons.h"
#include "cli/output/MessageText.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <fstream>
#include <iterator>

namespace letterstat::cli {

namespace {

using Json = nlohmann::json;

// A table is 26 numbers and a name; anything larger is not one.
constexpr std::streamsize LargestTable = 1 << 20;

ReadReference Refused(const std::string& error) {
    return ReadReference{std::nullopt, error};
}

} // namespace

ReadReference ParseReferenceTable(std::string_view json, const std::string& fallbackName) {
    // The last argument turns parse exceptions off, so malformed JSON comes back as a discarded
    // value.
    const Json document = Json::parse(json.begin(), json.end(), nullptr, false);
    if (document.is_discarded()) {
        return Refused("Die Referenztabelle ist kein gültiges JSON.");
    }
    if (!document.is_object() || !document.contains("shares") || !document["shares"].is_object()) {
        return Refused("Die Referenztabelle braucht ein Objekt \"shares\" mit den Anteilen von A "
                       "bis Z, etwa {\"name\": \"de\", \"shares\": {\"A\": 0.0651, ...}}.");
    }
    // All entries start unset, so a letter that the table leaves out differs from one with the
    // share 0.
    std::array<std::optional<double>, LetterCount> shares;
    for (const auto& [key, value] : document["shares"].items()) {
        if (key.size() != 1 || key[0] < 'A' || key[0] > 'Z') {
            return Refused("Die Referenztabelle nennt " + QuotedName(key) +
                           "; sie darf nur die Buchstaben A bis Z nennen.");
        }
        if (!value.is_number()) {
            return Refused("Der Anteil des Buchstabens " + key +
                           " in der Referenztabelle ist keine Zahl.");
        }
        shares[key[0] - 'A'] = value.get<double>();
    }
    if (const auto error = ReferenceSharesError(shares)) {
        return Refused(*error);
    }
    ReferenceTable table;
    table.Name = document.contains("name") && document["name"].is_string()
                     ? document["name"].get<std::string>()
                     : fallbackName;
    for (int index = 0; index < LetterCount; ++index) {
        // Reading through the optional relies on ReferenceSharesError having refused a table with
        // an unset letter.
        table.Shares[index] = *shares[index];
    }
    return ReadReference{table, {}};
}

ReadReference LoadReference(const std::string& nameOrFile) {
    // The name wins over a file called de, which can still be given as ./de.
    if (nameOrFile == "de") {
        return ReadReference{GermanReference(), {}};
    }
    std::ifstream file(nameOrFile, std::ios::binary);
    if (!file) {
        return Refused("Kann die Referenztabelle " + QuotedName(nameOrFile) +
                       " nicht lesen: " + ReasonOf(errno));
    }
    std::string json;
    // One byte more than the limit is asked for: a file of exactly 1 MiB passes, and a larger one
    // is recognised without being read whole.
    json.resize(static_cast<std::size_t>(LargestTable) + 1);
    file.read(json.data(), LargestTable + 1);
    // A file shorter than the request sets the end and fail bits but not this one, so fail() would
    // refuse ordinary tables.
    if (file.bad()) {
        return Refused("Kann die Referenztabelle " + QuotedName(nameOrFile) + " nicht lesen.");
    }
    json.resize(static_cast<std::size_t>(file.gcount()));
    if (json.size() > static_cast<std::size_t>(LargestTable)) {
        return Refused("Die Referenztabelle " + QuotedName(nameOrFile) + " ist größer als 1 MiB.");
    }
    ReadReference read = ParseReferenceTable(json, nameOrFile);
    if (!read.table) {
        read.error = QuotedName(nameOrFile) + ": " + read.error;
    }
    return read;
}

} // namespace letterstat::cli

/*
 * Builds one JSON array from the cipher table and joins to each cipher what the solver table holds
 * for its kind. The ordered JSON type keeps keys as they are inserted, so the output order is the
 * order written here. Readers of keys and keywords appear only as booleans that tell whether the
 * table has one.
 */
#include "cli/formats/CipherTableJson.h"

#include "cli/solve/SolverTable.h"
#include "engine/ciphers/CipherTable.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace letterstat::cli {

namespace {

using OrderedJson = nlohmann::ordered_json;

// The options of solve that a solver may read, as the command line writes them.
constexpr std::array<std::pair<Option, const char*>, 4> SolveOptions{{
    {Option::Period, "--period"},
    {Option::Columns, "--columns"},
    {Option::Seed, "--seed"},
    {Option::Seconds, "--seconds"},
}};

// Takes the first solver whose kind matches; a cipher without one gets null instead of an object.
OrderedJson SolverJson(CipherKind kind) {
    for (const SolverSpec& solver : SolverTable()) {
        if (solver.Kind != kind) {
            continue;
        }
        // Created as an array up front, so a solver that reads none of the options yields [] and
        // not null.
        OrderedJson options = OrderedJson::array();
        for (const auto& [option, name] : SolveOptions) {
            if (solver.options.Has(option)) {
                options.push_back(name);
            }
        }
        // A solver may lack a default time; the function is tested before it is called, and null
        // stands for its absence.
        return {{"options", options},
                {"seconds", solver.defaultSeconds ? OrderedJson(solver.defaultSeconds())
                                                  : OrderedJson(nullptr)}};
    }
    return nullptr;
}

} // namespace

std::string CipherTableJson() {
    OrderedJson ciphers = OrderedJson::array();
    for (const CipherSpec& cipher : CipherTable()) {
        ciphers.push_back({{"name", cipher.Name},
                           {"germanName", cipher.GermanName},
                           {"description", cipher.Description},
                           {"keyForms", cipher.KeyForms},
                           {"key", cipher.ReadKey != nullptr},
                           {"keyword", cipher.ReadKeyword != nullptr},
                           {"solve", SolverJson(cipher.Kind)}});
    }
    return ciphers.dump(2) + '\n';
}

} // namespace letterstat::cli

/*
 * Builds the JSON documents for n-grams, letter statistics, Kasiski results, cipher identity and
 * reference tables. Each public function fills an ordered object and hands it to Document, which
 * serializes it. Keys appear in the order of assignment, so moving an assignment changes the
 * output. Optional figures pass through Figure, which makes a missing value null rather than
 * leaving out its key.
 */
#include "cli/formats/StatisticsJson.h"

#include "cli/formats/NumberText.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace letterstat::cli {

namespace {

using OrderedJson = nlohmann::ordered_json;

// Blanks per nesting level.
constexpr int Indent = 2;

// Names come from file names and tables of the user; bytes that are not UTF-8 become U+FFFD.
std::string Document(const OrderedJson& json) {
    return json.dump(Indent, ' ', false, OrderedJson::error_handler_t::replace) + '\n';
}

// JSON has no form for NaN or infinity, so these become null just like an absent value. A real 0
// stays a number, which lets a reader tell "zero" from "no value".
OrderedJson Figure(std::optional<double> value) {
    if (!value || !std::isfinite(*value)) {
        return nullptr;
    }
    return *value;
}

OrderedJson Shares(const ReferenceTable& table) {
    OrderedJson shares = OrderedJson::object();
    for (int index = 0; index < LetterCount; ++index) {
        // Index 0 becomes "A", 1 becomes "B" and so on; the ordered object keeps the letters in
        // that sequence.
        shares[std::string(1, static_cast<char>('A' + index))] = table.Shares[index];
    }
    return shares;
}

} // namespace

std::string NgramJson(const NgramTable& table) {
    OrderedJson list = OrderedJson::array();
    for (const NgramCount& entry : table.Ngrams) {
        // Two-element lists that start with a string become the members of an object. The share is
        // left unrounded, unlike in the text form.
        list.push_back(OrderedJson{{"ngram", entry.Ngram},
                                   {"count", entry.Count},
                                   {"share", PercentOf(entry.Count, table.Total)}});
    }
    OrderedJson json;
    json["n"] = table.N;
    json["overlapping"] = table.Overlapping;
    json["total"] = table.Total;
    json["distinct"] = table.Distinct;
    json["ngrams"] = std::move(list);
    return Document(json);
}

std::string StatsJson(const LetterStatistics& s) {
    OrderedJson periods = OrderedJson::array();
    for (int period = 1; period <= MaxPeriod; ++period) {
        // Periods count from 1 but are stored from index 0: period 7 is read from Periods[6]. The
        // shifts below follow the same rule.
        periods.push_back(OrderedJson{{"period", period}, {"ioc", Figure(s.Periods[period - 1])}});
    }
    OrderedJson autocorrelation = OrderedJson::array();
    for (int shift = 1; shift <= MaxAutocorrelationShift; ++shift) {
        autocorrelation.push_back(
            OrderedJson{{"shift", shift}, {"coincidences", s.Autocorrelation[shift - 1]}});
    }
    // Stays null if there is no Caesar result, so the key "caesar" is present in either case.
    OrderedJson caesar = nullptr;
    if (s.Caesar) {
        OrderedJson chiSquares = OrderedJson::array();
        for (const double chi : s.Caesar->ChiSquares) {
            // A value that is not finite becomes null in its place, so the position in the list
            // still equals the shift.
            chiSquares.push_back(Figure(chi));
        }
        caesar = OrderedJson{{"shift", s.Caesar->Shift}, {"chiSquares", std::move(chiSquares)}};
    }
    OrderedJson json;
    json["letters"] = s.Letters;
    json["ioc"] = Figure(s.Ioc);
    json["iocReference"] = s.IocReference;
    json["iocRandom"] = s.IocRandom;
    json["entropy"] = Figure(s.Entropy);
    json["chiSquare"] = Figure(s.ChiSquare);
    json["friedmanKeyLength"] = Figure(s.FriedmanKeyLength);
    json["periods"] = std::move(periods);
    json["autocorrelation"] = std::move(autocorrelation);
    json["caesar"] = std::move(caesar);
    json["reference"] = OrderedJson{{"name", s.Reference.Name}, {"shares", Shares(s.Reference)}};
    return Document(json);
}

std::string KasiskiJson(const KasiskiResult& result) {
    OrderedJson repeats = OrderedJson::array();
    for (const KasiskiRepeat& repeat : result.Repeats) {
        // The two number lists turn into JSON arrays directly.
        repeats.push_back(OrderedJson{{"ngram", repeat.Ngram},
                                      {"positions", repeat.Positions},
                                      {"distances", repeat.Distances}});
    }
    OrderedJson factors = OrderedJson::array();
    for (const KasiskiFactor& factor : result.Factors) {
        factors.push_back(OrderedJson{{"period", factor.Period}, {"distances", factor.Distances}});
    }
    OrderedJson json;
    json["length"] = result.Length;
    json["letters"] = result.Letters;
    json["distances"] = result.Distances;
    json["repeats"] = std::move(repeats);
    json["factors"] = std::move(factors);
    return Document(json);
}

std::string IdentityJson(const CipherIdentity& identity) {
    const CipherFigures& f = identity.Figures;
    OrderedJson figures;
    figures["letters"] = f.Letters;
    figures["ioc"] = Figure(f.Ioc);
    figures["chiSquarePerLetter"] = Figure(f.ChiSquarePerLetter);
    figures["quadgramPerLetter"] = Figure(f.QuadgramPerLetter);
    // Both branches are wrapped in OrderedJson because a conditional needs one common type for the
    // number and null.
    figures["period"] = f.Period ? OrderedJson(*f.Period) : OrderedJson(nullptr);
    figures["periodIoc"] = Figure(f.PeriodIoc);
    figures["periodRise"] = Figure(f.PeriodRise);
    figures["otherThanAdfgx"] = f.OtherThanAdfgx;
    figures["equalPairs"] = f.EqualPairs;
    figures["distinctLetters"] = f.DistinctLetters;
    figures["lettersJ"] = f.LettersJ;
    figures["evenTexts"] = f.EvenTexts;
    figures["autokeyQuadgramPerLetter"] = Figure(f.AutokeyQuadgramPerLetter);
    figures["autokeyLength"] =
        f.AutokeyLength ? OrderedJson(*f.AutokeyLength) : OrderedJson(nullptr);
    OrderedJson json;
    json["kind"] = std::string(TextKindName(identity.Kind));
    // This period belongs to the verdict; the one inside "figures" is the measured candidate, and
    // the two are written independently.
    json["period"] = identity.Period ? OrderedJson(*identity.Period) : OrderedJson(nullptr);
    json["figures"] = std::move(figures);
    return Document(json);
}

// The letter count is passed in separately, since it is not taken from the table.
std::string ReferenceJson(const ReferenceTable& table, Number letters) {
    OrderedJson json;
    json["name"] = table.Name;
    json["letters"] = letters;
    json["shares"] = Shares(table);
    return Document(json);
}

} // namespace letterstat::cli

/*
 * Writes what solve found around the plaintext, as JSON or as German text. WriteHead must come
 * first, then the plaintext goes to the same target, then WriteTail. In JSON the head leaves an
 * object and a string open, and the tail closes both, so neither is valid alone. The head reads
 * neither the score nor the letter count, so these may be filled in after the plaintext has
 * passed. Both formats get the key through FoundKey, which turns a solver's own result into the
 * key type that the cipher table works with.
 */
#include "cli/solve/SolveResultWriter.h"

#include "cli/encoding/Encoding.h"
#include "cli/output/ResultTarget.h"
#include "engine/ciphers/CipherTable.h"
#include "engine/text/DecimalSeparator.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace letterstat::cli {

namespace {

using OrderedJson = nlohmann::ordered_json;

// One callable made of one lambda per kind of finding, for std::visit.
template <typename... Visitors> struct Overloaded : Visitors... { using Visitors::operator()...; };
// Lets Overloaded{...} take its base classes from the lambdas in the braces, so that their unnamed
// types need not be written.
template <typename... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

std::string KeyLetters(const SubstitutionKey& key) {
    return std::string(key.begin(), key.end());
}

// The key in the form that solve has always printed: for substitution the plain letter of each
// cipher letter, for the others the form of encrypt and decrypt.
OrderedJson KeyJson(const SolveResult& result) {
    // An input without letters has no finding, and its key is null rather than absent.
    if (!result.Found) {
        return nullptr;
    }
    // The solver's key is written directly here, because FoundKey would turn it round into the
    // cipher letter of each plain letter.
    if (const auto* substitution = std::get_if<SubstitutionSolution>(&*result.Found)) {
        return KeyLetters(substitution->Key);
    }
    // The cipher table returns JSON as text. Parsing it puts the key in as a value of its own; the
    // bare text would end up as a quoted string.
    return OrderedJson::parse(CipherOf(result.Cipher).KeyJson(FoundKey(*result.Found)));
}

// Rounds to two decimals and then swaps the point, so -1234.567 with a comma becomes "-1234,57".
// There is no grouping of thousands.
std::string Decimal(double value, char separator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text(buffer);
    for (char& c : text) {
        if (c == '.') {
            c = separator;
        }
    }
    return text;
}

// Writes the opening part of the object up to the quote that starts the plaintext. What follows
// goes into a JSON string without escaping, so it must be free of quotes, backslashes and control
// characters, as plain capitals are.
void WriteJsonHead(const SolveResult& result, ResultTarget& file) {
    OrderedJson head{{"cipher", CipherOf(result.Cipher).Name}, {"key", KeyJson(result)}};
    if (result.Found) {
        const CipherKey key = FoundKey(*result.Found);
        head["keyText"] = CipherOf(result.Cipher).KeyText(key);
        if (std::holds_alternative<SubstitutionSolution>(*result.Found)) {
            // For substitution "key" and "cipherAlphabet" are inverse to each other: the first
            // lists plain letters by cipher letter, the second cipher letters by plain letter.
            head["cipherAlphabet"] = CipherOf(result.Cipher).KeyText(key);
        }
    } else {
        head["keyText"] = nullptr;
    }
    const std::string text = head.dump();
    // Drops the closing brace so that the object can go on: {"cipher":"x","keyText":"D"} is
    // written without its last character, and the plaintext member follows after a comma.
    file.Write(std::string_view(text).substr(0, text.size() - 1));
    file.Write(",\"plaintext\":\"");
}

// Lists each period from 1 to MaxPeriod, with period p at index p - 1. A period without a value
// stays in the list with null, so the list has the same length for any text.
OrderedJson PeriodsJson(const std::array<std::optional<double>, MaxPeriod>& coincidences) {
    OrderedJson periods = OrderedJson::array();
    for (int p = 1; p <= MaxPeriod; ++p) {
        const auto& ioc = coincidences[static_cast<std::size_t>(p - 1)];
        // Both branches are wrapped because a conditional needs one common type, which a double
        // and a null pointer do not have.
        periods.push_back({{"period", p}, {"ioc", ioc ? OrderedJson(*ioc) : OrderedJson(nullptr)}});
    }
    return periods;
}

// The kinds' own figures after the score.
void AddFindingsJson(const SolveResult& result, OrderedJson& json) {
    // Found must hold a value here; the caller checks that. The members are appended in the order
    // of the assignments, since ordered_json keeps it.
    std::visit(Overloaded{
                   [&](const CaesarResult& caesar) {
                       json["keyLetter"] = std::string(1, static_cast<char>('A' + caesar.Shift));
                       json["chiSquares"] = caesar.ChiSquares;
                   },
                   [&](const VigenereSolution& vigenere) {
                       json["period"] = vigenere.Period;
                       json["periodGiven"] = result.PeriodGiven;
                       json["periods"] = PeriodsJson(vigenere.Periods);
                       json["refined"] = vigenere.Refined;
                   },
                   [&](const SubstitutionSolution& substitution) {
                       json["seed"] = result.Seed;
                       json["restarts"] = substitution.Restarts;
                       json["outOfTime"] = substitution.OutOfTime;
                   },
                   [&](const AffineSolution&) {},
                   [&](const TranspositionSolution& transposition) {
                       json["columns"] = transposition.Columns;
                       json["columnsGiven"] = result.ColumnsGiven;
                       json["seed"] = result.Seed;
                       json["restarts"] = transposition.Restarts;
                       json["outOfTime"] = transposition.OutOfTime;
                   },
                   [&](const BeaufortSolution& beaufort) {
                       json["period"] = beaufort.Period;
                       json["periodGiven"] = result.PeriodGiven;
                       json["periods"] = PeriodsJson(beaufort.Periods);
                       json["refined"] = beaufort.Refined;
                   },
                   [&](const AutokeySolution& autokey) {
                       json["keywordLength"] = autokey.Length;
                       // For autokey, PeriodGiven tells whether the keyword length was given.
                       json["keywordLengthGiven"] = result.PeriodGiven;
                       OrderedJson lengths = OrderedJson::array();
                       for (int m = 1; m <= MaxAutokeyLength; ++m) {
                           // Same scheme as PeriodsJson: length m is at index m - 1, and a length
                           // without a value is listed as null.
                           const auto& value = autokey.Lengths[static_cast<std::size_t>(m - 1)];
                           lengths.push_back({{"length", m},
                                              {"quadgramPerLetter", value ? OrderedJson(*value)
                                                                          : OrderedJson(nullptr)}});
                       }
                       json["lengths"] = lengths;
                       json["refined"] = autokey.Refined;
                   },
                   [&](const PlayfairSolution& playfair) {
                       json["seed"] = result.Seed;
                       json["restarts"] = playfair.Restarts;
                       json["outOfTime"] = playfair.OutOfTime;
                   },
                   [&](const AdfgxSolution& adfgx) {
                       // This finding is asked for no separate column count; the length of the
                       // column order gives it.
                       json["columns"] = adfgx.Key.Order.size();
                       json["seed"] = result.Seed;
                       json["restarts"] = adfgx.Restarts;
                       json["outOfTime"] = adfgx.OutOfTime;
                   },
               },
               *result.Found);
}

// Closes the plaintext string and finishes the object that WriteJsonHead opened.
void WriteJsonTail(const SolveResult& result, ResultTarget& file) {
    file.Write("\",");
    OrderedJson json = {
        {"score", result.Letters > 0 ? OrderedJson(result.Score) : OrderedJson(nullptr)},
        {"letters", result.Letters}};
    if (result.Found) {
        AddFindingsJson(result, json);
    }
    // Depends on the kind of cipher alone, so the reference is named even when no key was found.
    if (result.Cipher == CipherKind::Caesar || result.Cipher == CipherKind::Vigenere ||
        result.Cipher == CipherKind::Beaufort || result.Cipher == CipherKind::Autokey) {
        json["reference"] = result.Reference;
    }
    // Cuts the opening brace, because the object is already open: {"score":-9.5,"letters":4}
    // continues the head as "score":-9.5,"letters":4} and its last brace closes the whole. The two
    // fixed members ensure that something follows the comma written above.
    file.Write(json.dump().substr(1) + '\n');
}

// Used for the solvers that search with restarts; the note says that the search ended because its
// time ran out.
std::string RestartsLine(Number restarts, bool outOfTime) {
    return "Neustarts: " + std::to_string(restarts) + (outOfTime ? " (Zeit abgelaufen)\n" : "\n");
}

// The key and its figures, Windows-1252; keyText is the key as decrypt --key takes it.
std::string TextKey(const SolveResult& result, const std::string& keyText) {
    // Every branch returns a std::string, as std::visit needs one result type. A hex escape in a
    // literal takes in all hex digits after it, so an umlaut before a letter from a to f needs the
    // literal split there; the words used here have other letters in that place.
    return std::visit(
        Overloaded{
            [&](const CaesarResult& caesar) {
                return "Schl\xFCssel: Verschiebung " + std::to_string(caesar.Shift) + " (" +
                       static_cast<char>('A' + caesar.Shift) + ")\n";
            },
            [&](const VigenereSolution& vigenere) {
                return "Schl\xFCssel: " + vigenere.Key + "\n" +
                       "Periode: " + std::to_string(vigenere.Period) +
                       (result.PeriodGiven ? " (vorgegeben)\n"
                                           : " (nach der Bewertung der Schl\xFCssel)\n");
            },
            [&](const SubstitutionSolution& substitution) {
                // Shows the key both ways. If cipher letter A stands for plain N, the upper table
                // has N beneath A, while the alphabet for decrypt has A in the place of N, the
                // fourteenth. The padding before and after "Klar" puts the two alphabets of the
                // table in line.
                return "Schl\xFCssel: Geheim ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
                       "           Klar   " +
                       KeyLetters(substitution.Key) + "\n" + "Geheimalphabet: " + keyText +
                       " (die Geheimbuchstaben von A bis Z, f\xFCr decrypt --key)\n" +
                       RestartsLine(substitution.Restarts, substitution.OutOfTime);
            },
            [&](const AffineSolution& affine) {
                return "Schl\xFCssel: " + keyText + " (a = " + std::to_string(affine.Key.A) +
                       ", b = " + std::to_string(affine.Key.B) +
                       ": verschl\xFCsselt x zu (a\xB7x + b) mod 26, A = 0)\n";
            },
            [&](const TranspositionSolution& transposition) {
                return "Schl\xFCssel: " + keyText +
                       " (Klartextspalten in Lesereihenfolge, ab 0)\n" +
                       "Spalten: " + std::to_string(transposition.Columns) +
                       (result.ColumnsGiven ? " (vorgegeben)\n"
                                            : " (nach der Bewertung gew\xE4hlt)\n") +
                       RestartsLine(transposition.Restarts, transposition.OutOfTime);
            },
            [&](const BeaufortSolution& beaufort) {
                // Byte 96 is the en dash in Windows-1252 and serves as the minus sign.
                return "Schl\xFCssel: " + beaufort.Key + " (verschl\xFCsselt zu k \x96 p)\n" +
                       "Periode: " + std::to_string(beaufort.Period) +
                       (result.PeriodGiven ? " (vorgegeben)\n"
                                           : " (nach der Bewertung der Schl\xFCssel)\n");
            },
            [&](const AutokeySolution& autokey) {
                return "Schl\xFCssel: " + autokey.Key +
                       " (Schl\xFCsselwort, danach der Klartext als Schl\xFCssel)\n" +
                       "L\xE4nge: " + std::to_string(autokey.Length) +
                       (result.PeriodGiven ? " (vorgegeben)\n"
                                           : " (nach der Bewertung der Schl\xFCssel)\n");
            },
            [&](const PlayfairSolution& playfair) {
                std::string rows;
                for (std::size_t row = 0; row < 5; ++row) {
                    // The square is stored row by row, so row 1 is the letters 5 to 9.
                    rows += "  " +
                            std::string(playfair.Key.Square.begin() + 5 * row,
                                        playfair.Key.Square.begin() + 5 * row + 5) +
                            "\n";
                }
                return "Schl\xFCssel: " + keyText + " (das Quadrat zeilenweise)\n" + rows +
                       RestartsLine(playfair.Restarts, playfair.OutOfTime);
            },
            [&](const AdfgxSolution& adfgx) {
                // Four spaces put the heading above the letters: each row below begins with two
                // spaces, its label and two more spaces.
                std::string rows = "    A D F G X\n";
                for (std::size_t row = 0; row < 5; ++row) {
                    // Starting from a std::string makes the plus signs join text; a literal plus a
                    // char would move a pointer instead.
                    rows += std::string("  ") + "ADFGX"[row] + " ";
                    for (std::size_t column = 0; column < 5; ++column) {
                        rows += std::string(" ") + adfgx.Key.Square.Square[5 * row + column];
                    }
                    rows += "\n";
                }
                return "Schl\xFCssel: " + keyText +
                       " (das Quadrat zeilenweise, dann die Spalten in Lesereihenfolge, ab 0)\n" +
                       rows + "Spalten: " + std::to_string(adfgx.Key.Order.size()) + "\n" +
                       RestartsLine(adfgx.Restarts, adfgx.OutOfTime);
            },
        },
        *result.Found);
}

// Windows-1252 bytes, turned into the output encoding.
std::string TextHead(const SolveResult& result) {
    const CipherSpec& cipher = CipherOf(result.Cipher);
    // The name is UTF-8 and the literals around it are Windows-1252, so it is converted before
    // they are joined; WriteHead then encodes the whole once.
    std::string text = "Chiffre: " + DecodeUtf8(cipher.GermanName).text + "\n";
    if (!result.Found) {
        text += "Schl\xFCssel: keiner (der Text hat keine Buchstaben)\n";
    } else {
        text += TextKey(result, cipher.KeyText(FoundKey(*result.Found)));
    }
    return text + "Klartext:\n";
}

// The first line break ends the plaintext, which is written without one. Without letters that
// break is the entire tail.
std::string TextTail(const SolveResult& result, char decimalSeparator) {
    std::string text = "\n";
    if (result.Letters > 0) {
        text += "Bewertung: " + Decimal(result.Score, decimalSeparator) +
                " (log10-Wahrscheinlichkeit der deutschen Quadgramme)\n";
    }
    return text;
}

} // namespace

// Each lambda names CipherKey as its result, because std::visit needs the same type from all of
// them and the keys themselves differ. Some findings already carry a finished key; the others have
// theirs wrapped here.
CipherKey FoundKey(const SolverFindings& found) {
    return std::visit(
        Overloaded{
            [](const CaesarResult& caesar) -> CipherKey { return CaesarKey{caesar.Shift}; },
            [](const VigenereSolution& vigenere) -> CipherKey { return VigenereKey{vigenere.Key}; },
            [](const SubstitutionSolution& substitution) -> CipherKey {
                SubstitutionAlphabet alphabet;
                // The solver keeps the plain letter of each cipher letter, but the alphabet is the
                // cipher letter of each plain letter, so the key is inverted.
                alphabet.Letters = InvertKey(substitution.Key);
                return alphabet;
            },
            [](const AffineSolution& affine) -> CipherKey { return affine.Key; },
            [](const TranspositionSolution& transposition) -> CipherKey {
                return ColumnKey{transposition.Key};
            },
            [](const BeaufortSolution& beaufort) -> CipherKey { return BeaufortKey{beaufort.Key}; },
            [](const AutokeySolution& autokey) -> CipherKey { return AutokeyKey{autokey.Key}; },
            [](const PlayfairSolution& playfair) -> CipherKey { return playfair.Key; },
            [](const AdfgxSolution& adfgx) -> CipherKey { return adfgx.Key; },
        },
        found);
}

// A separator given as an option wins over the one from the environment, though the environment is
// read in either case. The target is held by reference and must outlive the writer.
SolveResultWriter::SolveResultWriter(const Options& options, ResultTarget& file)
    : Json(options.json),
      DecimalSeparator(options.decimalSeparator.value_or(DecimalSeparatorFromEnvironment())),
      OutputEncoding(options.encoding), File(file) {}

// The encoding option applies to the text form only; JSON goes to the target as it was built, and
// its numbers keep the decimal point.
void SolveResultWriter::WriteHead(const SolveResult& result) {
    if (Json) {
        WriteJsonHead(result, File);
    } else {
        File.Write(EncodeOutput(TextHead(result), OutputEncoding));
    }
}

// Takes the same result as WriteHead, with score and letter count filled in by now.
void SolveResultWriter::WriteTail(const SolveResult& result) {
    if (Json) {
        WriteJsonTail(result, File);
    } else {
        File.Write(EncodeOutput(TextTail(result, DecimalSeparator), OutputEncoding));
    }
}

} // namespace letterstat::cli

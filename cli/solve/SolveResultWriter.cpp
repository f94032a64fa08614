#include "cli/solve/SolveResultWriter.h"

#include "cli/encoding/Encoding.h"
#include "cli/output/ResultTarget.h"
#include "engine/text/DecimalSeparator.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace letterstat::cli {

namespace {

using OrderedJson = nlohmann::ordered_json;

std::string KeyLetters(const SubstitutionKey& key) {
    return std::string(key.begin(), key.end());
}

OrderedJson KeyJson(const SolveResult& result) {
    if (result.Caesar) {
        return result.Caesar->Shift;
    }
    if (result.Vigenere) {
        return result.Vigenere->Key;
    }
    if (result.Substitution) {
        return KeyLetters(result.Substitution->Key);
    }
    if (result.Affine) {
        return {{"a", result.Affine->Key.A}, {"b", result.Affine->Key.B}};
    }
    if (result.Transposition) {
        return result.Transposition->Key;
    }
    return nullptr;
}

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

void WriteJsonHead(const SolveResult& result, ResultTarget& file) {
    const std::string head =
        OrderedJson{{"cipher", result.Cipher}, {"key", KeyJson(result)}}.dump();
    file.Write(std::string_view(head).substr(0, head.size() - 1));
    file.Write(",\"plaintext\":\"");
}

void WriteJsonTail(const SolveResult& result, ResultTarget& file) {
    file.Write("\",");
    OrderedJson json = {
        {"score", result.Letters > 0 ? OrderedJson(result.Score) : OrderedJson(nullptr)},
        {"letters", result.Letters}};
    if (result.Caesar) {
        json["keyLetter"] = std::string(1, static_cast<char>('A' + result.Caesar->Shift));
        json["chiSquares"] = result.Caesar->ChiSquares;
    }
    if (result.Vigenere) {
        json["period"] = result.Vigenere->Period;
        json["periodGiven"] = result.PeriodGiven;
        OrderedJson periods = OrderedJson::array();
        for (int p = 1; p <= MaxPeriod; ++p) {
            const auto& ioc = result.Vigenere->Periods[p - 1];
            periods.push_back(
                {{"period", p}, {"ioc", ioc ? OrderedJson(*ioc) : OrderedJson(nullptr)}});
        }
        json["periods"] = periods;
        json["refined"] = result.Vigenere->Refined;
    }
    if (result.Caesar || result.Vigenere) {
        json["reference"] = result.Reference;
    }
    if (result.Substitution) {
        json["seed"] = result.Seed;
        json["restarts"] = result.Substitution->Restarts;
        json["outOfTime"] = result.Substitution->OutOfTime;
    }
    if (result.Transposition) {
        json["columns"] = result.Transposition->Columns;
        json["columnsGiven"] = result.ColumnsGiven;
        json["seed"] = result.Seed;
        json["restarts"] = result.Transposition->Restarts;
        json["outOfTime"] = result.Transposition->OutOfTime;
    }
    file.Write(json.dump().substr(1) + '\n');
}

// Windows-1252 bytes, turned into the output encoding.
std::string TextHead(const SolveResult& result) {
    std::string text;
    if (result.Cipher == "caesar") {
        text += "Chiffre: Caesar\n";
    } else if (result.Cipher == "vigenere") {
        text += "Chiffre: Vigen\xE8re\n";
    } else if (result.Cipher == "affine") {
        text += "Chiffre: affin\n";
    } else if (result.Cipher == "transposition") {
        text += "Chiffre: Spaltentransposition\n";
    } else {
        text += "Chiffre: einfache Substitution\n";
    }
    if (result.Letters == 0) {
        text += "Schl\xFCssel: keiner (der Text hat keine Buchstaben)\n";
    } else if (result.Caesar) {
        text += "Schl\xFCssel: Verschiebung " + std::to_string(result.Caesar->Shift) + " (" +
                static_cast<char>('A' + result.Caesar->Shift) + ")\n";
    } else if (result.Vigenere) {
        text += "Schl\xFCssel: " + result.Vigenere->Key + "\n";
        text +=
            "Periode: " + std::to_string(result.Vigenere->Period) +
            (result.PeriodGiven ? " (vorgegeben)\n" : " (nach der Bewertung der Schl\xFCssel)\n");
    } else if (result.Substitution) {
        text += "Schl\xFCssel: Geheim ABCDEFGHIJKLMNOPQRSTUVWXYZ\n";
        text += "           Klar   " + KeyLetters(result.Substitution->Key) + "\n";
        text += "Neustarts: " + std::to_string(result.Substitution->Restarts) +
                (result.Substitution->OutOfTime ? " (Zeit abgelaufen)\n" : "\n");
    } else if (result.Affine) {
        text += "Schl\xFCssel: a = " + std::to_string(result.Affine->Key.A) +
                ", b = " + std::to_string(result.Affine->Key.B) +
                " (verschl\xFCsselt x zu (a\xB7x + b) mod 26, A = 0)\n";
    } else if (result.Transposition) {
        text += "Schl\xFCssel:";
        for (const int column : result.Transposition->Key) {
            text += " " + std::to_string(column);
        }
        text += " (Klartextspalten in Lesereihenfolge, ab 0)\n";
        text += "Spalten: " + std::to_string(result.Transposition->Columns) +
                (result.ColumnsGiven ? " (vorgegeben)\n" : " (nach der Bewertung gew\xE4hlt)\n");
        text += "Neustarts: " + std::to_string(result.Transposition->Restarts) +
                (result.Transposition->OutOfTime ? " (Zeit abgelaufen)\n" : "\n");
    }
    return text + "Klartext:\n";
}

std::string TextTail(const SolveResult& result, char decimalSeparator) {
    std::string text = "\n";
    if (result.Letters > 0) {
        text += "Bewertung: " + Decimal(result.Score, decimalSeparator) +
                " (log10-Wahrscheinlichkeit der deutschen Quadgramme)\n";
    }
    return text;
}

} // namespace

SolveResultWriter::SolveResultWriter(const Options& options, ResultTarget& file)
    : Json(options.json),
      DecimalSeparator(options.decimalSeparator.value_or(DecimalSeparatorFromEnvironment())),
      OutputEncoding(options.encoding), File(file) {}

void SolveResultWriter::WriteHead(const SolveResult& result) {
    if (Json) {
        WriteJsonHead(result, File);
    } else {
        File.Write(EncodeOutput(TextHead(result), OutputEncoding));
    }
}

void SolveResultWriter::WriteTail(const SolveResult& result) {
    if (Json) {
        WriteJsonTail(result, File);
    } else {
        File.Write(EncodeOutput(TextTail(result, DecimalSeparator), OutputEncoding));
    }
}

} // namespace letterstat::cli

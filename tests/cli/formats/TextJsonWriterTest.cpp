#include "cli/formats/TextJsonWriter.h"
#include "cli/encoding/Encoding.h"
#include "cli/output/StdoutWriter.h"
#include "engine/text/Windows1252.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <random>

namespace letterstat::cli {
namespace {

// The bytes written to a scratch file by the writer, once it is flushed.
class CapturedOutput {
public:
    CapturedOutput() : File(std::tmpfile()), Output(fileno(File)) {}
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;
    ~CapturedOutput() { std::fclose(File); }

    StdoutWriter& Writer() { return Output; }

    std::string Bytes() {
        Output.Flush();
        std::rewind(File);
        std::string bytes;
        for (int c; (c = std::fgetc(File)) != EOF;) {
            bytes.push_back(static_cast<char>(c));
        }
        return bytes;
    }

private:
    std::FILE* File;
    StdoutWriter Output;
};

std::string Streamed(std::string_view text, std::mt19937& random, Kernel kernel) {
    CapturedOutput captured;
    TextJsonWriter json(captured.Writer(), kernel);
    json.Begin();
    for (std::size_t done = 0; done < text.size();) {
        const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 9000)(random);
        json.Add(text.substr(done, length));
        done += length;
    }
    json.End(text.size());
    return captured.Bytes();
}

std::string Dumped(std::string_view text) {
    nlohmann::ordered_json json;
    json["text"] = Cp1252ToUtf8(text);
    json["length"] = text.size();
    return json.dump(2) + '\n';
}

// Short texts of every byte and of alphabets with escapes, about 35 KB each way.
TEST(TextJsonWriterTest, StreamsWhatAnIndentedDumpWrites) {
    std::mt19937 random(0x15);
    std::string every;
    for (int byte = 0; byte < 256; ++byte) {
        every += static_cast<char>(byte);
    }
    std::vector<std::string> texts = {"", "ERDBEERE", every};
    for (const std::size_t length : {1, 7, 100, 5000, 20000}) {
        std::string text(length, '\0');
        for (char& c : text) {
            c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        }
        texts.push_back(text);
    }
    // Mostly plain runs, so that escapes fall at every place of the eight- and 64-byte steps; the
    // second alphabet has only bytes whose forms take one or two bytes, the third adds rare longer
    // ones.
    const std::string_view alphabets[] = {
        "ABCDEFGHIJ KLMNOPQRS TUVWXYZ abcdefghij~\x7F\"\\\n\x01\xE4\x80",
        "ABCDEFGHIJ KLMNOPQRS TUVWXYZ abcdefghij~\x7F\"\\\n\r\t\b\f\xA0\xBF\xC0\xC4\xE4\xDF\xFF",
        "ABCDEFGHIJ KLMNOPQRS TUVWXYZ abcdefghij~\x7F\"\\\n\r\t\b\f\xA0\xBF\xC0\xC4\xE4\xDF\xFF"
        "ABCDEFGHIJ KLMNOPQRS TUVWXYZ abcdefghij~\x7F\"\\\n\r\t\b\f\xA0\xBF\xC0\xC4\xE4\xDF\xFF"
        "\x01\x80",
    };
    for (const std::string_view alphabet : alphabets) {
        for (const std::size_t length : {9, 64, 65, 130, 3000}) {
            std::string text(length, '\0');
            for (char& c : text) {
                c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() -
                                                                               1)(random)];
            }
            texts.push_back(text);
        }
    }
    for (const std::string& text : texts) {
        for (const Kernel kernel : {Kernel::Fastest, Kernel::Plain}) {
            EXPECT_EQ(Streamed(text, random, kernel), Dumped(text)) << text.size();
        }
    }
}

// The JSON form of the text the plain way, one byte after the other.
std::string JsonOneByOne(std::string_view text) {
    std::string out = "{\n  \"text\": \"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const std::string_view shortForms[] = {"\\\"", "\\\\", "\\b", "\\f", "\\n", "\\r", "\\t"};
        const std::size_t named = std::string_view("\"\\\b\f\n\r\t").find(c);
        if (named != std::string_view::npos) {
            out += shortForms[named];
        } else if (byte < 0x20) {
            out += "\\u00";
            out += "0123456789abcdef"[byte >> 4];
            out += "0123456789abcdef"[byte & 0x0F];
        } else {
            AppendUtf8(out, Cp1252ToUnicode(byte));
        }
    }
    return out + "\",\n  \"length\": " + std::to_string(text.size()) + "\n}\n";
}

std::string BytesFrom(int first, int last) {
    std::string bytes;
    for (int byte = first; byte <= last; ++byte) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// Long texts of plain ASCII with rare escapes, of control bytes, quotes and backslashes only, of
// the bytes beyond ASCII only, and of every byte, in pieces of random lengths mostly up to a few
// 64-byte steps and now and then beyond a chunk: about 1.2 MB in all, in the fastest way and in
// the plain one.
TEST(TextJsonWriterTest, StreamsLongTextsLikeTheBytesEscapedOneByOne) {
    const std::string ascii = BytesFrom(0x20, 0x7F);
    const std::string alphabets[] = {ascii + ascii + ascii + "\"\\\n\x01\x1F\xE4",
                                     BytesFrom(0x00, 0x1F) + "\"\\", BytesFrom(0x80, 0xFF),
                                     BytesFrom(0x00, 0xFF)};
    std::mt19937 random(0x16);
    for (const std::string& alphabet : alphabets) {
        std::string text(300'000, '\0');
        for (char& c : text) {
            c = alphabet[std::uniform_int_distribution<std::size_t>(0,
                                                                    alphabet.size() - 1)(random)];
        }
        const std::string expected = JsonOneByOne(text);
        for (const Kernel kernel : {Kernel::Fastest, Kernel::Plain}) {
            CapturedOutput captured;
            TextJsonWriter json(captured.Writer(), kernel);
            json.Begin();
            for (std::size_t done = 0; done < text.size();) {
                const int kind = std::uniform_int_distribution<int>(0, 19)(random);
                const std::size_t longest = kind == 0 ? 9000 : kind < 6 ? 8 : 300;
                const std::size_t length =
                    std::uniform_int_distribution<std::size_t>(0, longest)(random);
                json.Add(std::string_view(text).substr(done, length));
                done += length;
            }
            json.End(text.size());
            ASSERT_EQ(captured.Bytes(), expected) << alphabet.size() << " bytes in the alphabet";
        }
    }
}

} // namespace
} // namespace letterstat::cli

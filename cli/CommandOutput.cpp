/*
 * Gives commands a common way to write a result and to settle its encoding and decimal separator.
 */
#include "CommandOutput.h"

#include "DecimalSeparator.h"
#include "Encoding.h"
#include "Options.h"
#include "ResultFile.h"

namespace letterstat::cli {

void WriteCommandOutput(const CommandContext& context, std::string_view bytes) {
    ResultFile file(context);
    file.Write(bytes);
    file.Finish();
}

std::string InOutputEncoding(const CommandContext& context, const std::string& utf8) {
    if (context.options.encoding == Encoding::Utf8) {
        return utf8;
    }
    // The decoded text is already Windows-1252, one byte per character.
    return DecodeUtf8(utf8).text;
}

char DecimalSeparatorOf(const CommandContext& context) {
    // The environment is consulted even when the option is set, because value_or evaluates its
    // argument first.
    return context.options.decimalSeparator.value_or(DecimalSeparatorFromEnvironment());
}

} // namespace letterstat::cli

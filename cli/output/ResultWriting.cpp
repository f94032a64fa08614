/*
 * Helpers for commands that have their whole result in memory: they choose its decimal separator,
 * convert its encoding and write it out.
 */
#include "cli/output/ResultWriting.h"

#include "cli/encoding/Encoding.h"
#include "cli/options/Options.h"
#include "cli/output/ResultTarget.h"
#include "engine/text/DecimalSeparator.h"

namespace letterstat::cli {

void WriteResult(const CommandContext& context, std::string_view bytes) {
    ResultTarget file(context);
    file.Write(bytes);
    // Without this call a failed close of the file would go unnoticed.
    file.Finish();
}

std::string InOutputEncoding(const CommandContext& context, const std::string& utf8) {
    if (context.options.encoding == Encoding::Utf8) {
        return utf8;
    }
    return DecodeUtf8(utf8).text;
}

char DecimalSeparatorOf(const CommandContext& context) {
    // The environment is consulted even when the option is set, as value_or evaluates its argument
    // first.
    return context.options.decimalSeparator.value_or(DecimalSeparatorFromEnvironment());
}

} // namespace letterstat::cli

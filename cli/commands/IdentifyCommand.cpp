/*
 * Judges what kind of text the cleaned letters of the input are and writes the verdict with its
 * figures. The texts are collected in full first, because the identification runs over them after
 * reading has ended.
 */
#include "cli/commands/Builtins.h"
#include "cli/formats/IdentityText.h"
#include "cli/formats/StatisticsJson.h"
#include "cli/input/CleanedTexts.h"
#include "cli/input/InputReader.h"
#include "cli/options/Options.h"
#include "cli/output/CliFailure.h"
#include "cli/output/ResultWriting.h"
#include "engine/quadgrams/GermanQuadgrams.h"
#include "engine/statistics/CipherIdentification.h"

namespace letterstat::cli {

void RunIdentify(const CommandContext& context) {
    CleanedTexts texts;
    context.input.Read(texts);
    if (texts.CharactersRead() == 0) {
        throw CliFailure(EmptyInputMessage);
    }
    // The comparison is fixed to the German reference; this command takes no option for another
    // one.
    const CipherIdentity identity =
        IdentifyCipher(texts.Texts(), GermanQuadgrams(), GermanReference());
    if (context.options.json) {
        WriteResult(context, IdentityJson(identity));
    } else {
        WriteResult(context, InOutputEncoding(
                                 context, RenderIdentity(identity, DecimalSeparatorOf(context))));
    }
}

} // namespace letterstat::cli

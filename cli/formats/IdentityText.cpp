/*
 * Turns a finished cipher identification into German text. RenderIdentity puts the sentence that
 * Verdict chooses for the kind first, then walks through the figures, setting the measured value
 * of each rule beside the limit that belongs to it. Nothing is judged again here: the kind is
 * taken as given, and the limits are printed from the named constants, so a changed constant shows
 * up in the text by itself. The separator is passed down to the number helpers, which keeps all
 * decimals of one text alike.
 */
#include "cli/formats/IdentityText.h"

#include "cli/formats/NumberText.h"

namespace letterstat::cli {

namespace {

// Picks one fixed sentence per kind; only the periodic and autokey ones carry a number. Each
// sentence ends with a single newline, and RenderIdentity adds a second one to get the blank line
// before the figures.
std::string Verdict(const CipherIdentity& identity) {
    switch (identity.Kind) {
    case TextKind::Plaintext:
        return "Art: Klartext. Die Quadgramme sind deutsch: der Text ist wohl deutscher "
               "Klartext.\n";
    case TextKind::Transposition:
        return "Art: Transposition. Die Buchstaben haben die deutschen Anteile, aber nicht die "
               "deutschen Quadgramme: sie sind wohl nur umgestellt.\n";
    case TextKind::Monoalphabetic:
        return "Art: monoalphabetische Substitution. Die Koinzidenz ist die einer Sprache, die "
               "Anteile sind es nicht: wohl jeder Buchstabe durch immer denselben ersetzt (etwa "
               "Caesar).\n";
    case TextKind::Periodic:
        return "Art: periodische polyalphabetische Chiffre, Periode " +
               std::to_string(identity.Period.value_or(0)) +
               ". Die Koinzidenz steigt in den Spalten dieser Periode deutlich: wohl eine "
               "Vigenère-Chiffre mit einem Schlüssel dieser Länge.\n";
    case TextKind::Playfair:
        return "Art: Playfair. Eine gerade Zahl von Buchstaben, in keinem Paar zwei gleiche, kein "
               "J und höchstens 25 verschiedene Buchstaben: wohl eine Playfair-Chiffre.\n";
    case TextKind::Adfgx:
        return "Art: ADFGX. Der Text besteht nur aus A, D, F, G und X: wohl die ADFGX-Chiffre, "
               "jeder Buchstabe als Zeile und Spalte eines Quadrats, dann umgestellt.\n";
    case TextKind::Autokey:
        return "Art: Autokey. Keine Periode steigt, aber ein Schlüsselwort von " +
               std::to_string(identity.Figures.AutokeyLength.value_or(0)) +
               " Buchstaben macht den Text mit dem Klartext als Schlüssel deutsch: wohl eine "
               "Autokey-Chiffre.\n";
    case TextKind::Random:
        // Random leaves the switch and shares the closing return, which also gives a value without
        // a case a text.
        break;
    }
    return "Art: zufällig. Keine Regel trifft zu: der Text gleicht zufälligen Buchstaben.\n";
}

} // namespace

std::string RenderIdentity(const CipherIdentity& identity, char separator) {
    const CipherFigures& f = identity.Figures;
    // The two reference values below are literals, so the separator has to be spliced in: with ','
    // they read 0,076 and 0,038, matching the formatted numbers around them.
    const std::string comma(1, separator);
    std::string text =
        Verdict(identity) + "\nKennzahlen der " + std::to_string(f.Letters) + " Buchstaben:\n";
    // Measured figures go through FigureText, which prints "kein Wert" for a missing one; limits
    // are plain constants and go through DecimalText. Rounding affects the print alone: with one
    // decimal, 4.96 appears as 5,0.
    text += "  Quadgramme je Quadgramm  " + FigureText(f.QuadgramPerLetter, 2, separator) +
            "  (Klartext ab " + DecimalText(PlaintextQuadgrams, 1, separator) +
            ")\n    wie deutsch die Folgen von vier Buchstaben sind.\n";
    text += "  Anstieg in den Spalten   " + FigureText(f.PeriodRise, 1, separator) +
            "  (periodisch ab " + DecimalText(PeriodicRise, 1, separator) + ")";
    // The period is added whenever the figures hold one, whatever the verdict, so a reader can see
    // the best candidate of a text judged otherwise too.
    if (f.Period) {
        text += ", bei Periode " + std::to_string(*f.Period) + " mit der Koinzidenz " +
                FigureText(f.PeriodIoc, 4, separator);
    }
    text +=
        "\n    um so viele Standardabweichungen gleichen sich mehr Buchstaben derselben Spalte,\n"
        "    als die Koinzidenz des ganzen Textes erwarten lässt.\n";
    text += "  Koinzidenzindex          " + FigureText(f.Ioc, 4, separator) +
            "  (einfach ersetzt oder umgestellt ab " +
            DecimalText(MonoalphabeticIoc, 3, separator) +
            ")\n    wie oft sich zwei Buchstaben gleichen: deutsch etwa 0" + comma +
            "076, zufällig 0" + comma + "038.\n";
    text += "  Chi-Quadrat je Buchstabe " + FigureText(f.ChiSquarePerLetter, 2, separator) +
            "  (deutsche Anteile bis " + DecimalText(GermanChiSquarePerLetter, 1, separator) +
            ")\n    wie weit die Anteile der Buchstaben von den deutschen abweichen.\n";
    text += "  Buchstaben außer ADFGX   " + std::to_string(f.OtherThanAdfgx) +
            "  (ADFGX bei 0, ab " + std::to_string(AdfgxLetters) + " Buchstaben)\n";
    text += "  Paare gleicher Buchstaben " + std::to_string(f.EqualPairs) +
            ", verschiedene Buchstaben " + std::to_string(f.DistinctLetters) + ", J " +
            std::to_string(f.LettersJ) + (f.EvenTexts ? ", gerade Zahl" : ", ungerade Zahl") +
            "\n    Playfair: gerade Zahl, kein Paar gleicher Buchstaben, kein J, höchstens 25 "
            "verschiedene, ab " +
            std::to_string(PlayfairLetters) + " Buchstaben.\n";
    // The autokey lines appear only if a score exists; the other figures keep their line even
    // without a value.
    if (f.AutokeyQuadgramPerLetter) {
        text += "  Autokey-Quadgramme       " +
                FigureText(f.AutokeyQuadgramPerLetter, 2, separator) + "  (Autokey ab " +
                DecimalText(AutokeyQuadgrams, 1, separator) + "), Schlüsselwort von " +
                std::to_string(f.AutokeyLength.value_or(0)) +
                " Buchstaben\n    wie deutsch der beste Autokey-Klartext liest.\n";
    }
    return text;
}

} // namespace letterstat::cli

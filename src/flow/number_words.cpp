/*
 * Spells a number by handing it to one function per language, picked by code. Each function looks
 * small numbers up whole in a table, up to 19 or, in Spanish, 29, and builds the larger ones from
 * a word for the ten and a word for the rest. They index their tables without checks of their own
 * and rely on the range that numberInWords asserts.
 */
#include "flow/number_words.h"

#include <cassert>

namespace sw {

namespace {
std::string english(int n) {
    static const char* const ones[] = {"",        "one",     "two",     "three",     "four",     "five",    "six",
                                       "seven",   "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                       "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    // The two empty entries only keep the index equal to the tens digit; numbers below 20 return
    // before reaching them.
    static const char* const tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 20) return ones[n];
    std::string words = tens[n / 10];
    // 42 gives "forty-two", while 40 has no rest and stays "forty" without a hyphen.
    if (n % 10) words += std::string("-") + ones[n % 10];
    return words;
}

std::string german(int n) {
    static const char* const ones[] = {"",         "eins",     "zwei",     "drei",     "vier",
                                       "fünf",     "sechs",    "sieben",   "acht",     "neun",
                                       "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                       "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
    static const char* const tens[] = {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
    if (n < 20) return ones[n];
    // Whole tens leave here, or 30 would come out as "unddreißig".
    if (n % 10 == 0) return tens[n / 10];
    // The ones come first and "eins" loses its s: einundzwanzig, vierundvierzig.
    const std::string unit = n % 10 == 1 ? "ein" : ones[n % 10];
    return unit + "und" + tens[n / 10];
}

std::string french(int n) {
    static const char* const ones[] = {"",       "un",       "deux",     "trois",    "quatre",
                                       "cinq",   "six",      "sept",     "huit",     "neuf",
                                       "dix",    "onze",     "douze",    "treize",   "quatorze",
                                       "quinze", "seize",    "dix-sept", "dix-huit", "dix-neuf"};
    // Ends at sixty because 70 to 99 are built from the entries of ones instead.
    static const char* const tens[] = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};
    if (n < 20) return ones[n];
    if (n < 70) {
        const std::string ten = tens[n / 10];
        if (n % 10 == 0) return ten;
        // 21 is "vingt et un" without hyphens, 22 is "vingt-deux".
        return ten + (n % 10 == 1 ? " et un" : std::string("-") + ones[n % 10]);
    }
    // Seventy is sixty-ten and ninety is four-twenty-ten: the tens above sixty count on from
    // ten to nineteen.
    if (n < 80) return n == 71 ? "soixante et onze" : "soixante-" + std::string(ones[n - 60]);
    if (n == 80) return "quatre-vingts";
    // The rest runs from 1 to 19: 81 gives "quatre-vingt-un" and 95 "quatre-vingt-quinze". Here
    // "vingt" has no s, which only 80 itself carries, and 81 and 91 take no "et".
    return "quatre-vingt-" + std::string(ones[n - 80]);
}

std::string spanish(int n) {
    // The twenties are single words in Spanish, so the table runs to 29 and tens is first read at
    // index 3.
    static const char* const small[] = {
        "",           "uno",          "dos",         "tres",         "cuatro",       "cinco",
        "seis",       "siete",        "ocho",        "nueve",        "diez",         "once",
        "doce",       "trece",        "catorce",     "quince",       "dieciséis",    "diecisiete",
        "dieciocho",  "diecinueve",   "veinte",      "veintiuno",    "veintidós",    "veintitrés",
        "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
    static const char* const tens[] = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
    if (n < 30) return small[n];
    std::string words = tens[n / 10];
    if (n % 10) words += std::string(" y ") + small[n % 10];
    return words;
}
} // namespace

std::string numberInWords(int n, std::string_view language) {
    assert(n > 0 && n < 100 && "numbers in words go from one to ninety-nine");
    if (language == "de") return german(n);
    if (language == "fr") return french(n);
    if (language == "es") return spanish(n);
    return english(n);
}

} // namespace sw

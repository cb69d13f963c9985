#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

// Texts the operator reads, in the operator's language.
//
// The library speaks English and knows no catalogue: the window and the command line
// install one translator (setTranslator) that looks a text up in the catalogue of the
// chosen language, so that one catalogue per language serves both. Texts are marked for
// extraction where they are written:
//   translate("Races", "Race %1 is not in the database").arg(id)
// and, where a text is only named now and translated when shown,
//   ZEPHRA_TRANSLATE_NOOP("Menu", "Fancier")
// The extraction tool reads `translate(context, text)` as it reads Qt's own, and
// ZEPHRA_TRANSLATE_NOOP as QT_TRANSLATE_NOOP. The context and the text must be string
// literals at the call.
//
// Values go in through numbered arguments (%1 to %9), never by joining pieces, so that
// a translation may put them in its own order.

#define ZEPHRA_TRANSLATE_NOOP(context, text) text

namespace zephra {

// Looks up the translation of `text` in `context`; answers the text itself when the
// catalogue has none.
using Translator = std::function<std::string(const char* context, const char* text)>;

// Installs the translator for the whole program (none: English as written).
void setTranslator(Translator translator);

// A translated text whose %1..%9 are still to be filled. arg(a, b, ...) fills them in
// one pass: the lowest number in the text takes the first value, the next lowest the
// second, and a value that itself holds a %N is not read again (it would be, filled
// one arg() at a time).
class TranslatedText {
public:
    explicit TranslatedText(std::string text) : text_(std::move(text)) {}

    template <typename... Values>
    requires(sizeof...(Values) > 0) TranslatedText arg(const Values&... values)
    const {
        const std::string texts[] = {argumentText(values)...};
        return fill(texts, sizeof...(Values));
    }

    const std::string& str() const { return text_; }
    operator std::string() const { return text_; } // NOLINT: reads as the text it is

private:
    static std::string argumentText(std::string_view value) { return std::string(value); }
    template <std::integral Number>
    requires(!std::same_as<Number, bool> && !std::same_as<Number, char>) static std::string
        argumentText(Number value) {
        return std::to_string(value);
    }
    TranslatedText fill(const std::string* values, std::size_t count) const;

    std::string text_;
};

// The text in the operator's language.
TranslatedText translate(const char* context, const char* text);

} // namespace zephra

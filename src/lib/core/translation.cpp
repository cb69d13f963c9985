/*
 * Keeps one translator for the whole program and fills the numbered markers of translated texts.
 * translate runs a text through that translator, or keeps the English when none is installed. fill
 * maps the markers to values in ascending order and replaces them in a single pass.
 */
#include "lib/core/translation.h"

#include <utility>

namespace zephra {

namespace {

Translator& installedTranslator() {
    static Translator translator;
    return translator;
}

} // namespace

void setTranslator(Translator translator) {
    installedTranslator() = std::move(translator);
}

TranslatedText translate(const char* context, const char* text) {
    const Translator& translator = installedTranslator();
    // An empty std::function tests false, so the text passes through unchanged.
    return TranslatedText(translator ? translator(context, text) : std::string(text));
}

TranslatedText TranslatedText::fill(const std::string* values, std::size_t count) const {
    // The numbers in the text, lowest first; the k-th of them takes the k-th value.
    bool present[10] = {};
    for (std::size_t i = 0; i + 1 < text_.size(); ++i) {
        if (text_[i] == '%' && text_[i + 1] >= '1' && text_[i + 1] <= '9') {
            present[text_[i + 1] - '0'] = true;
        }
    }
    const std::string* valueOf[10] = {};
    std::size_t next = 0;
    // Numbers are handed values in ascending order: "%3 then %1" with values a and b gives %1 = a
    // and %3 = b. Values beyond the markers present are ignored, and a marker left without a value
    // stays in the text as written.
    for (int number = 1; number <= 9 && next < count; ++number) {
        if (present[number]) {
            valueOf[number] = &values[next++];
        }
    }
    std::string filled;
    filled.reserve(text_.size());
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const bool marker = text_[i] == '%' && i + 1 < text_.size() && text_[i + 1] >= '1' &&
                            text_[i + 1] <= '9' && valueOf[text_[i + 1] - '0'] != nullptr;
        if (marker) {
            filled += *valueOf[text_[i + 1] - '0'];
            // Skipping the digit here, and never scanning the appended value again, keeps a value
            // that holds "%2" from being filled a second time.
            ++i;
        } else {
            filled += text_[i];
        }
    }
    return TranslatedText(std::move(filled));
}

} // namespace zephra

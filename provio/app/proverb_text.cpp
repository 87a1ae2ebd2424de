/*
 * Builds the strings shown, copied or printed from space-padded proverb fields. Each builder trims
 * the padding first. AsCaption doubles ampersands so that menus show them as written.
 */
#include "provio/app/proverb_text.h"

#include "provio/app/texts.h"

namespace provio {

std::string TrimRight(const std::string& text) {
    // Counts back over trailing spaces only; a field of nothing but spaces gives "".
    size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.substr(0, end);
}

std::string ListLine(bool active, const std::string& fieldText) {
    return std::string(active ? " " : "*") + "\t" + TrimRight(fieldText);
}

std::optional<std::string> CopyText(int32_t mode, const std::string& english,
                                    const std::string& german) {
    switch (mode) {
    case 0: return TrimRight(english) + "\t" + TrimRight(german);
    case 1: return TrimRight(english);
    case 2: return TrimRight(german);
    default: return std::nullopt;
    }
}

std::string CleanupQuestion(long n) {
    if (n == 1) return kCleanupQuestionOne;
    // Every n other than exactly 1 takes the plural wording.
    return kCleanupQuestionManyStart + std::to_string(n) + kCleanupQuestionManyEnd;
}

std::string AsCaption(const std::string& text) {
    std::string caption;
    caption.reserve(text.size());
    for (char c : text) {
        if (c == '&') caption += '&';
        caption += c;
    }
    return caption;
}

std::string EmptyItemText(int slot) { return "&" + std::to_string(slot) + "."; }

std::string MarkItemText(int slot, const std::string& english) {
    // The cut to 27 happens before the doubling, so 27 ampersands become 54 characters after
    // "&k.".
    return EmptyItemText(slot) + AsCaption(TrimRight(english).substr(0, 27));
}

}  // namespace provio

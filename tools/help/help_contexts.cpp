/*
 * Turns a contexts text into numbered lines, looks each named topic up by its hash in the help
 * file's |CONTEXT tree, and writes the pairs as a |CTXOMAP internal file. ReadyForHelpProgram
 * chains the steps in a fixed order: rebuild the hash trees in signed order, add the context map
 * when a contexts text is given, relabel |SYSTEM buttons when labels are given, then read the
 * result back and check every named topic is found. Faults in the contexts text raise SourceError
 * prefixed "file:line:"; faults in the help file raise FormatError.
 */
#include "tools/help/help_contexts.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace winhelp {
namespace {

// Every SourceError of this file is built here, so what() reads like "h.ctx:3: ..." with the
// 1-based line counted by the caller.
[[noreturn]] void Fail(const std::string& fileName, int line, const std::string& message) {
    throw SourceError(fileName + ":" + std::to_string(line) + ": " + message);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::vector<ContextLine> ParseContexts(std::string_view text, const std::string& fileName) {
    std::vector<ContextLine> contexts;
    std::map<std::int32_t, int> seen;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        // With no newline left, substr takes the rest and text becomes empty, which ends the loop
        // after this last line.
        std::size_t stop = text.find('\n');
        std::string_view line = text.substr(0, stop);
        text = stop == std::string_view::npos ? std::string_view() : text.substr(stop + 1);
        // Cuts the line at '#'; with no '#' the whole line is kept. '\r' is treated as a blank, so
        // CRLF lines split the same as LF lines.
        line = line.substr(0, line.find('#'));

        std::vector<std::string_view> words;
        for (std::size_t i = 0; i < line.size();) {
            while (i < line.size() && IsBlank(line[i])) ++i;
            std::size_t start = i;
            while (i < line.size() && !IsBlank(line[i])) ++i;
            if (i > start) words.push_back(line.substr(start, i - start));
        }
        // Blank and comment-only lines are skipped but still advance lineNumber, so later faults
        // name the true line.
        if (words.empty()) continue;
        if (words.size() != 2) Fail(fileName, lineNumber, "expected a context number and a topic name");

        // Accumulates in 64 bits and checks after each digit, so the value never overflows:
        // "2147483648" passes 0x7FFFFFFF only at its last digit and is refused. A leading '-' or
        // "0x" fails the digit test.
        std::int64_t number = 0;
        for (char c : words[0]) {
            if (c < '0' || c > '9')
                Fail(fileName, lineNumber,
                     "context number '" + std::string(words[0]) + "' is not a decimal number");
            number = number * 10 + (c - '0');
            if (number > 0x7FFFFFFF)
                Fail(fileName, lineNumber, "context number " + std::string(words[0]) + " is too large");
        }
        if (!IsTopicName(words[1]))
            Fail(
                fileName, lineNumber,
                "topic name '" + std::string(words[1]) + "' may hold only letters, digits, '.' and '_'");
        // Maps each number to its first line so a repeat can name it; the same topic may be given
        // under several numbers.
        auto [it, fresh] = seen.emplace(static_cast<std::int32_t>(number), lineNumber);
        if (!fresh)
            Fail(fileName, lineNumber,
                 "context number " + std::to_string(number) + " is already given on line " +
                     std::to_string(it->second));
        contexts.push_back({static_cast<std::int32_t>(number), std::string(words[1]), lineNumber});
    }
    return contexts;
}

Bytes WithContexts(const HelpFile& help, const std::vector<ContextLine>& contexts,
                   const std::string& fileName) {
    std::vector<ContextEntry> map;
    for (const ContextLine& c : contexts) {
        // The lookup goes by name hash, so names differing only in letter case find the same
        // topic.
        auto topic = help.TopicOfName(c.topic);
        if (!topic) Fail(fileName, c.line, "the help text defines no topic '" + c.topic + "'");
        map.push_back({c.number, *topic});
    }
    // Replaces the existing |CTXOMAP entry; a help file without one in its directory makes
    // WithInternalFile throw FormatError. ContextMapFile orders the entries by number.
    return help.WithInternalFile("|CTXOMAP", ContextMapFile(map));
}

void ExpectEveryNamedTopicFound(const HelpFile& help) {
    for (const auto& [hash, topic] : help.NamedTopics()) {
        // Compares the help program's search (TopicOfHash) against the stored walk; the first
        // topic it misses is reported as an 8-digit hex hash.
        if (help.TopicOfHash(hash) == topic) continue;
        char text[9];
        std::snprintf(text, sizeof text, "%08x", static_cast<std::uint32_t>(hash));
        throw FormatError("the help program would not find the topic of hash " + std::string(text));
    }
}

Bytes ReadyForHelpProgram(const Bytes& help, const std::optional<std::string>& contexts,
                          const std::string& contextsFile,
                          const std::map<std::string, std::string>& labels) {
    // The trees are sorted before any context lookup, so WithContexts searches a |CONTEXT the
    // signed search can fully see.
    HelpFile file(HelpFile(help).WithHashTreesInSignedOrder());
    Bytes out = file.bytes();
    if (contexts) out = WithContexts(file, ParseContexts(*contexts, contextsFile), contextsFile);
    if (!labels.empty()) {
        // Reparses the bytes because WithContexts returns raw bytes, not a HelpFile.
        HelpFile withContexts(out);
        auto system = withContexts.InternalFile("|SYSTEM");
        if (!system) throw FormatError("help file has no |SYSTEM");
        out = withContexts.WithInternalFile("|SYSTEM", RelabelButtons(*system, labels));
    }
    ExpectEveryNamedTopicFound(HelpFile(out));  // what we write must read back
    return out;
}

}  // namespace winhelp

// Any help file and contexts list through the step between halibut and the help program, as
// help-contexts runs it. The input is the contexts text followed by the help file (from its
// magic number on; no magic: the whole input is the help file, without a contexts list). A
// damaged file or list is refused with a message; an accepted one reads back whole, keeps the
// named topics of the input, finds each of them the help program's way, and maps exactly the
// listed context numbers to the topics they name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/help/help_contexts.h"

namespace {

void Require(bool holds) {
    if (!holds) __builtin_trap();
}

constexpr char kMagic[] = {0x3F, 0x5F, 0x03, 0x00};

void CheckAccepted(const winhelp::Bytes& input, const std::optional<std::string>& contexts,
                   const winhelp::Bytes& out) {
    const winhelp::HelpFile written(out);  // throws, and so fails, when it does not read back
    auto topics = written.NamedTopics();
    for (const auto& [hash, topic] : topics) Require(written.TopicOfHash(hash) == topic);

    auto before = winhelp::HelpFile(input).NamedTopics();
    std::sort(before.begin(), before.end());
    std::sort(topics.begin(), topics.end());
    Require(before == topics);

    if (!contexts) return;
    std::map<std::int32_t, std::uint32_t> expected;
    for (const winhelp::ContextLine& line : winhelp::ParseContexts(*contexts, "h.contexts"))
        expected[line.number] = *written.TopicOfName(line.topic);
    std::map<std::int32_t, std::uint32_t> mapped;
    for (const winhelp::ContextEntry& entry : written.ContextMap()) {
        Require(mapped.emplace(entry.number, entry.topic).second);
    }
    Require(mapped == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    const std::size_t magic = all.find(std::string(kMagic, sizeof kMagic));
    std::optional<std::string> contexts;
    if (magic != std::string::npos && magic > 0) contexts = all.substr(0, magic);
    const std::size_t start = magic == std::string::npos ? 0 : magic;
    const winhelp::Bytes input(data + start, data + size);
    std::map<std::string, std::string> labels;
    if (size % 2) labels = {{"btn_about", "Inf&o"}, {"btn_up", "&Nach oben"}};

    winhelp::Bytes out;
    try {
        out = winhelp::ReadyForHelpProgram(input, contexts, "h.contexts", labels);
    } catch (const winhelp::SourceError& e) {
        Require(*e.what() != '\0');
        return 0;
    } catch (const winhelp::FormatError& e) {
        Require(*e.what() != '\0');
        return 0;
    }
    CheckAccepted(input, contexts, out);
    return 0;
}

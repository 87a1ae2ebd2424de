// Reading a WinHelp file (.hlp) and replacing some of its internal files.
//
// A help file is a small file system: a 16-byte header, internal files each behind a 9-byte
// header, and a directory that is a B+ tree of names and offsets. The help compiler we use
// (halibut) writes topics, titles, named topics and keywords but leaves the map of context
// numbers (|CTXOMAP) empty; ContextMapFile and WithInternalFile fill it in afterwards, and
// WithHashTreesInSignedOrder puts its named topics in the order the help program searches.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace winhelp {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Bytes = std::vector<std::uint8_t>;

// A topic name as the help program hashes it: letters (either case), digits, '.' and '_'.
// Other characters would be skipped by the hash and make two names collide.
bool IsTopicName(std::string_view name);

// The hash under which |CONTEXT stores a named topic (letters case-blind, 32-bit wrap-around).
std::int32_t TopicHash(std::string_view name);

// The 9 bytes before an internal file's contents.
struct FileHeader {
    std::uint32_t offset;    // where the header starts in the help file
    std::uint32_t reserved;  // bytes set aside for the file, this header included
    std::uint32_t used;      // bytes of contents
    std::uint8_t flags;
};

struct ContextEntry {
    std::int32_t number;
    std::uint32_t topic;  // topic offset, as |CONTEXT and |TTLBTREE give it
};

class HelpFile {
public:
    // Throws FormatError when the bytes are not a help file or a structure runs out of bounds.
    explicit HelpFile(Bytes bytes);

    const Bytes& bytes() const { return bytes_; }
    std::vector<std::string> FileNames() const;
    // The contents of an internal file without its header, or nothing when there is none.
    std::optional<Bytes> InternalFile(const std::string& name) const;
    std::optional<FileHeader> HeaderOf(const std::string& name) const;

    // Topic offset of a named topic, found in |CONTEXT as the help program finds it: down the
    // index pages and along one leaf page, comparing the hashes as signed 32-bit numbers.
    std::optional<std::uint32_t> TopicOfName(std::string_view name) const;
    std::optional<std::uint32_t> TopicOfHash(std::int32_t hash) const;
    // Every entry of |CONTEXT (hash, topic offset) in stored order, found or not by a search.
    std::vector<std::pair<std::int32_t, std::uint32_t>> NamedTopics() const;
    // Title of every topic by its offset (|TTLBTREE).
    std::map<std::uint32_t, std::string> TopicTitles() const;
    // Title of the topic that holds the offset: the last topic starting at or before it.
    std::optional<std::string> TitleAt(std::uint32_t offset) const;
    // The context-number map (|CTXOMAP), in stored order.
    std::vector<ContextEntry> ContextMap() const;
    // The macros the help program runs when it opens the file (|SYSTEM), in stored order.
    std::vector<std::string> StartupMacros() const;
    // Every keyword with the topics it leads to (|KWBTREE, |KWDATA), keyword bytes as stored.
    std::map<std::string, std::vector<std::uint32_t>> Keywords() const;

    // A copy of the file whose trees keyed by topic-name hash are sorted as the help program
    // searches them, by signed hash (halibut sorts them unsigned, which hides every name whose
    // hash has the top bit set). Throws FormatError for a tree that is damaged or holds a hash
    // twice.
    Bytes WithHashTreesInSignedOrder() const;

    // A copy of the file in which the internal file `name`, which must exist, holds `contents`.
    // The new contents go to the end of the file and the directory entry points there.
    Bytes WithInternalFile(const std::string& name, const Bytes& contents) const;

private:
    struct Entry {
        std::string name;
        std::uint32_t offset;
        std::size_t offsetField;  // where the directory stores the offset
    };
    std::vector<Entry> Directory() const;
    Bytes bytes_;
};

// The contents of a |CTXOMAP internal file for these entries, sorted by number.
Bytes ContextMapFile(std::vector<ContextEntry> entries);

// A |SYSTEM internal file whose buttons (the CreateButton macros CB("id","label","macro")
// among its start-up macros) carry new labels, by button id. Throws FormatError when a button
// is not there, so that a help compiler that changed its buttons is noticed.
Bytes RelabelButtons(const Bytes& system, const std::map<std::string, std::string>& labels);

}  // namespace winhelp

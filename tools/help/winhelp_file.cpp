/*
 * Reads and rewrites WinHelp files held in memory. A Reader gives bounds-checked little-endian
 * reads; B+ trees such as the directory, |CONTEXT, |TTLBTREE and |KWBTREE are walked leaf by leaf,
 * while FindSignedKey searches |CONTEXT the way the help program does, comparing keys as signed
 * numbers. SortedBySignedKey and WriteSignedKeyTree rebuild a hash tree in that order, and
 * WithInternalFile appends the new contents at the end of the file and points the directory entry
 * at them, leaving the old bytes unused in place. HelpFile parses its directory again on each
 * call, so every query starts from bytes_.
 */
#include "tools/help/winhelp_file.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace winhelp {
namespace {

constexpr std::uint32_t kFileMagic = 0x00035F3F;
constexpr std::uint16_t kTreeMagic = 0x293B;
constexpr std::size_t kFileHeaderSize = 9;  // reserved space, used space, flags
// Pages of a tree start right after this header, page n at tree + 38 + n * pageSize.
constexpr std::size_t kTreeHeaderSize = 38;
// Fields of the B+ tree header.
constexpr std::size_t kPageSizeField = 4;
constexpr std::size_t kStructureField = 6;  // key and value types, 16 bytes
constexpr std::size_t kTreeStructureSize = 16;
constexpr std::size_t kRootField = 26;
constexpr std::size_t kTotalPagesField = 30;
constexpr std::size_t kLevelsField = 32;
constexpr std::size_t kTotalEntriesField = 34;
// Leaf fields sit at +0 free bytes, +2 entry count, +4 previous page, +6 next page.
constexpr std::size_t kLeafHeaderSize = 8;   // free bytes, entries, previous, next page
// Index fields sit at +0 free bytes, +2 key count, +4 first child page; keyed entries follow from
// +6.
constexpr std::size_t kIndexHeaderSize = 6;  // free bytes, entries, first child page
// Marks the missing neighbour of the first and last leaf, so a tree may use only pages below it.
constexpr std::uint32_t kNoPage = 0xFFFF;
// Entries of a tree of structure "L4": a 32-bit key with 4 bytes on a leaf, a page number above.
constexpr std::size_t kKeyedLeafEntry = 8;
constexpr std::size_t kKeyedIndexEntry = 6;

// The trees keyed by the hash of a topic name (|Rose: the keyword macros of later help files).
constexpr const char* kHashTrees[] = {"|CONTEXT", "|Rose"};

// Bounds-checked little-endian reads over one byte range.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t size() const { return size_; }
    // Written as count > size_ - at rather than at + count > size_, so a huge offset cannot wrap
    // around and pass.
    void Need(std::size_t at, std::size_t count) const {
        if (at > size_ || count > size_ - at) throw FormatError("help file structure runs past its end");
    }
    std::uint8_t U8(std::size_t at) const {
        Need(at, 1);
        return data_[at];
    }
    std::uint16_t U16(std::size_t at) const {
        Need(at, 2);
        return static_cast<std::uint16_t>(data_[at] | data_[at + 1] << 8);
    }
    std::uint32_t U32(std::size_t at) const {
        // Both halves go through U16, so each is bounds-checked.
        return U16(at) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
    }
    // A zero-terminated string starting at `at`; `end` receives the offset after the zero.
    std::string Str(std::size_t at, std::size_t& end) const {
        // A start exactly at the end throws before the scan; a string with no zero before the end
        // throws below.
        Need(at, 1);
        std::size_t stop = at;
        while (stop < size_ && data_[stop] != 0) ++stop;
        if (stop == size_) throw FormatError("unterminated string in help file");
        end = stop + 1;
        return std::string(reinterpret_cast<const char*>(data_ + at), stop - at);
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

struct TreeHeader {
    std::size_t pageSize;
    std::uint16_t root;
    std::uint16_t totalPages;
    std::uint16_t levels;
    std::uint32_t totalEntries;
    std::string structure;  // key and value types, e.g. "L4": a 32-bit key and 4 bytes
};

TreeHeader ReadTreeHeader(const Reader& r, std::size_t tree) {
    if (r.U16(tree) != kTreeMagic) throw FormatError("bad B+ tree signature");
    TreeHeader h;
    h.pageSize = r.U16(tree + kPageSizeField);
    r.Need(tree + kStructureField, kTreeStructureSize);
    // Reads at most 16 structure bytes, stopping at the first zero; a full 16 with no zero is
    // accepted.
    for (std::size_t i = 0; i < kTreeStructureSize && r.U8(tree + kStructureField + i) != 0; ++i)
        h.structure += static_cast<char>(r.U8(tree + kStructureField + i));
    h.root = r.U16(tree + kRootField);
    h.totalPages = r.U16(tree + kTotalPagesField);
    h.levels = r.U16(tree + kLevelsField);
    h.totalEntries = r.U32(tree + kTotalEntriesField);
    // A page must hold at least a leaf header and a tree needs a level; the root page itself is
    // checked later by PageAt.
    if (h.pageSize < kLeafHeaderSize || h.levels == 0) throw FormatError("bad B+ tree header");
    return h;
}

// Offset of a page of the tree at `tree`, checked to lie within the file.
std::size_t PageAt(const Reader& r, std::size_t tree, const TreeHeader& h, std::uint32_t page) {
    // Page numbers run from 0 to totalPages - 1, and the whole page must lie within the range
    // being read.
    if (page >= h.totalPages) throw FormatError("B+ tree page out of range");
    std::size_t at = tree + kTreeHeaderSize + page * h.pageSize;
    r.Need(at, h.pageSize);
    return at;
}

// Calls `entry(offset)` for every leaf entry of the B+ tree at `tree`, in stored order; `entry`
// returns the offset of the next entry. Leaf pages are chained both ways; the first one is
// reached by following the first child of each index level.
void WalkTree(const Reader& r, std::size_t tree, const std::function<std::size_t(std::size_t)>& entry) {
    const TreeHeader h = ReadTreeHeader(r, tree);
    std::uint32_t page = h.root;
    // Follows the first child, stored at +4 of each index page, levels - 1 times to reach the
    // leftmost leaf.
    for (unsigned level = 1; level < h.levels; ++level) page = r.U16(PageAt(r, tree, h, page) + 4);
    std::uint32_t previous = kNoPage;
    for (unsigned visited = 0; page != kNoPage; ++visited) {
        // A sound chain visits at most totalPages pages, so one more visit means the next links
        // loop.
        if (visited > h.totalPages) throw FormatError("B+ tree leaf chain loops");
        std::size_t at = PageAt(r, tree, h, page);
        // Each leaf must name the page just left as its previous one; the first leaf must name
        // kNoPage.
        if (r.U16(at + 4) != previous) throw FormatError("B+ tree leaf links disagree");
        std::size_t end = at + h.pageSize;
        std::uint16_t count = r.U16(at + 2);
        std::size_t next = at + kLeafHeaderSize;
        for (unsigned i = 0; i < count; ++i) {
            // The callback reads one entry and returns where the next starts, which lets entries
            // of varying length (strings) be walked; each result is checked against the page end.
            next = entry(next);
            if (next > end) throw FormatError("B+ tree entry runs past its page");
        }
        previous = page;
        page = r.U16(at + 6);
    }
}

// The value stored under a 32-bit key in a tree of structure "L4", searched as the help
// program searches: down the index pages, then along one leaf page until a larger key. Keys
// compare as signed numbers, so a tree sorted any other way hides some of its entries.
std::optional<std::uint32_t> FindSignedKey(const Reader& r, std::size_t tree, std::int32_t key) {
    // On each index level it starts at the first child and moves to the child of each key not
    // above the search key: with keys 100 and 200, key 150 goes to the child of 100. Keys with the
    // top bit set are negative, so 0x80000000 sorts before 0.
    const TreeHeader h = ReadTreeHeader(r, tree);
    std::uint32_t page = h.root;
    for (unsigned level = 1; level < h.levels; ++level) {
        std::size_t at = PageAt(r, tree, h, page);
        std::uint16_t count = r.U16(at + 2);
        // Checks the whole entry array lies in range before reading it.
        r.Need(at + kIndexHeaderSize, count * kKeyedIndexEntry);
        page = r.U16(at + 4);
        for (unsigned i = 0; i < count; ++i) {
            std::size_t entry = at + kIndexHeaderSize + i * kKeyedIndexEntry;
            if (static_cast<std::int32_t>(r.U32(entry)) > key) break;
            page = r.U16(entry + 4);
        }
    }
    std::size_t at = PageAt(r, tree, h, page);
    std::uint16_t count = r.U16(at + 2);
    r.Need(at + kLeafHeaderSize, count * kKeyedLeafEntry);
    // Scans the one leaf in order and stops at the first larger key, so an entry stored after a
    // larger one is never found.
    for (unsigned i = 0; i < count; ++i) {
        std::size_t entry = at + kLeafHeaderSize + i * kKeyedLeafEntry;
        std::int32_t stored = static_cast<std::int32_t>(r.U32(entry));
        if (stored == key) return r.U32(entry + 4);
        if (stored > key) break;
    }
    return std::nullopt;
}

struct KeyedValue {
    std::int32_t key;
    std::uint32_t value;
};

void Put16(Bytes& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(Bytes& out, std::size_t at, std::uint32_t v) {
    Put16(out, at, v);
    Put16(out, at + 2, v >> 16);
}

// A tree of structure "L4" holding `entries` (sorted), with the header fields of `original` that
// do not depend on the contents (flags, page size, structure). Leaf pages are filled in order,
// then each index level above them, up to one root page.
Bytes WriteSignedKeyTree(const Reader& original, const TreeHeader& h,
                         const std::vector<KeyedValue>& entries) {
    // With pageSize 1024: (1024 - 8) / 8 = 127 leaf entries, and (1024 - 6) / 6 = 169 index keys,
    // so 170 children per index page.
    const std::size_t leafCapacity = (h.pageSize - kLeafHeaderSize) / kKeyedLeafEntry;
    const std::size_t indexCapacity =
        (h.pageSize - kIndexHeaderSize) / kKeyedIndexEntry;  // keys; one child more
    if (leafCapacity == 0 || indexCapacity == 0) throw FormatError("B+ tree pages too small");

    Bytes out(kTreeHeaderSize);
    // Keeps the original header bytes, page size and structure among them; root, page count,
    // levels and entry count are overwritten at the end.
    for (std::size_t i = 0; i < kTreeHeaderSize; ++i) out[i] = original.U8(i);
    auto newPage = [&]() {
        out.resize(out.size() + h.pageSize, 0);
        // Appends a zeroed page and returns its number; pages are numbered in the order written,
        // leaves first, root last.
        return (out.size() - kTreeHeaderSize) / h.pageSize - 1;
    };

    // The first key and page number of each page of the level being built.
    std::vector<std::pair<std::int32_t, std::size_t>> level;
    // Writes at least one leaf, so an empty tree gets one leaf with no entries and first key 0.
    const std::size_t leaves =
        std::max<std::size_t>(1, (entries.size() + leafCapacity - 1) / leafCapacity);
    for (std::size_t leaf = 0; leaf < leaves; ++leaf) {
        const std::size_t page = newPage();
        const std::size_t at = kTreeHeaderSize + page * h.pageSize;
        const std::size_t first = leaf * leafCapacity;
        const std::size_t count = std::min(leafCapacity, entries.size() - first);
        Put16(out, at,
              static_cast<std::uint32_t>(h.pageSize - kLeafHeaderSize - count * kKeyedLeafEntry));
        Put16(out, at + 2, static_cast<std::uint32_t>(count));
        // Leaves are written on consecutive pages, so neighbours are page - 1 and page + 1, with
        // kNoPage at both ends of the chain.
        Put16(out, at + 4, leaf == 0 ? kNoPage : static_cast<std::uint32_t>(page - 1));
        Put16(out, at + 6, leaf + 1 == leaves ? kNoPage : static_cast<std::uint32_t>(page + 1));
        for (std::size_t i = 0; i < count; ++i) {
            Put32(out, at + kLeafHeaderSize + i * kKeyedLeafEntry,
                  static_cast<std::uint32_t>(entries[first + i].key));
            Put32(out, at + kLeafHeaderSize + i * kKeyedLeafEntry + 4, entries[first + i].value);
        }
        // The first key of each leaf becomes its separator key in the level above.
        level.push_back({count ? entries[first].key : 0, page});
    }
    std::uint16_t levels = 1;
    while (level.size() > 1) {
        std::vector<std::pair<std::int32_t, std::size_t>> above;
        // Each index page takes up to indexCapacity + 1 children: the first in the header, the
        // rest as (first key, page) entries. For 300 entries at pageSize 1024: leaves of 127, 127
        // and 46, then one index page with 2 keys, so 2 levels.
        for (std::size_t first = 0; first < level.size(); first += indexCapacity + 1) {
            const std::size_t children = std::min(indexCapacity + 1, level.size() - first);
            const std::size_t page = newPage();
            const std::size_t at = kTreeHeaderSize + page * h.pageSize;
            Put16(out, at,
                  static_cast<std::uint32_t>(h.pageSize - kIndexHeaderSize -
                                             (children - 1) * kKeyedIndexEntry));
            Put16(out, at + 2, static_cast<std::uint32_t>(children - 1));
            Put16(out, at + 4, static_cast<std::uint32_t>(level[first].second));
            for (std::size_t i = 1; i < children; ++i) {
                const std::size_t entry = at + kIndexHeaderSize + (i - 1) * kKeyedIndexEntry;
                Put32(out, entry, static_cast<std::uint32_t>(level[first + i].first));
                Put16(out, entry + 4, static_cast<std::uint32_t>(level[first + i].second));
            }
            // An index page is known above by the first key of its first child.
            above.push_back({level[first].first, page});
        }
        level = std::move(above);
        ++levels;
    }
    const std::size_t pages = (out.size() - kTreeHeaderSize) / h.pageSize;
    // Page numbers are 16 bits and 0xFFFF means no page, so the count must stay below it.
    if (pages >= kNoPage) throw FormatError("B+ tree too large");
    // When one page is left on the top level it is the root, the last page written.
    Put16(out, kRootField, static_cast<std::uint32_t>(level.front().second));
    Put16(out, kTotalPagesField, static_cast<std::uint32_t>(pages));
    Put16(out, kLevelsField, levels);
    Put32(out, kTotalEntriesField, static_cast<std::uint32_t>(entries.size()));
    return out;
}

// The tree `tree` (an internal file of structure "L4") with its entries in signed key order.
Bytes SortedBySignedKey(const Bytes& tree, const std::string& name) {
    // Within an internal file's contents the tree header starts at offset 0.
    Reader r(tree.data(), tree.size());
    const TreeHeader h = ReadTreeHeader(r, 0);
    if (h.structure != "L4") throw FormatError(name + " is not keyed by 32-bit numbers");
    std::vector<KeyedValue> entries;
    WalkTree(r, 0, [&](std::size_t at) {
        entries.push_back({static_cast<std::int32_t>(r.U32(at)), r.U32(at + 4)});
        return at + kKeyedLeafEntry;
    });
    // Compares the walked count with the header, so a leaf chain that skips or repeats pages is
    // refused.
    if (entries.size() != h.totalEntries)
        throw FormatError(name + " holds " + std::to_string(entries.size()) +
                          " entries, its header says " + std::to_string(h.totalEntries));
    std::sort(entries.begin(), entries.end(),
              [](const KeyedValue& a, const KeyedValue& b) { return a.key < b.key; });
    // After sorting, equal keys are neighbours; a repeated hash is refused rather than written
    // twice.
    auto same =
        std::adjacent_find(entries.begin(), entries.end(),
                           [](const KeyedValue& a, const KeyedValue& b) { return a.key == b.key; });
    if (same != entries.end()) {
        char hash[9];
        std::snprintf(hash, sizeof hash, "%08x", static_cast<std::uint32_t>(same->key));
        throw FormatError(name + " holds hash " + hash + " twice");
    }
    return WriteSignedKeyTree(r, h, entries);
}

}  // namespace

// Refuses empty names and accepts only ASCII letters, digits, '.' and '_', the characters
// TopicHash gives a value.
bool IsTopicName(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_';
    });
}

// Letters count 17 onward regardless of case, '1'..'9' count 1..9, '0' counts 10, '.' 12 and '_'
// 13; other characters are skipped. Arithmetic wraps modulo 2^32 before the signed cast. "ab": 0 *
// 43 + 17 = 17, then 17 * 43 + 18 = 749, the same as "AB".
std::int32_t TopicHash(std::string_view name) {
    std::uint32_t hash = 0;
    for (char c : name) {
        std::uint32_t value = 0;
        if (c >= 'A' && c <= 'Z') value = c - 'A' + 17;
        if (c >= 'a' && c <= 'z') value = c - 'a' + 17;
        if (c >= '1' && c <= '9') value = c - '0';
        if (c == '0') value = 10;
        if (c == '.') value = 12;
        if (c == '_') value = 13;
        if (value) hash = hash * 43 + value;
    }
    return static_cast<std::int32_t>(hash);
}

HelpFile::HelpFile(Bytes bytes) : bytes_(std::move(bytes)) {
    Reader r(bytes_.data(), bytes_.size());
    // At least 16 bytes are needed: magic at 0, directory offset at 4, whole file size at 12.
    if (r.size() < 16 || r.U32(0) != kFileMagic) throw FormatError("not a WinHelp file");
    Directory();  // checks the directory once, so later reads meet a sound one
}

std::vector<HelpFile::Entry> HelpFile::Directory() const {
    Reader r(bytes_.data(), bytes_.size());
    std::vector<Entry> entries;
    // The directory tree sits after the 9-byte header of the internal file found at offset 4. Each
    // entry is a zero-terminated name, then a 32-bit offset that must point past the file header
    // and inside the file.
    WalkTree(r, r.U32(4) + kFileHeaderSize, [&](std::size_t at) {
        std::size_t end = 0;
        std::string name = r.Str(at, end);
        std::uint32_t offset = r.U32(end);
        if (offset < 16 || offset >= r.size())
            throw FormatError("internal file '" + name + "' out of range");
        // The third field is where the offset is stored, so WithInternalFile can redirect the
        // entry.
        entries.push_back({name, offset, end});
        return end + 4;
    });
    return entries;
}

std::vector<std::string> HelpFile::FileNames() const {
    std::vector<std::string> names;
    for (const Entry& e : Directory()) names.push_back(e.name);
    return names;
}

std::optional<Bytes> HelpFile::InternalFile(const std::string& name) const {
    auto header = HeaderOf(name);
    if (!header) return std::nullopt;
    // Contents start after the 9-byte header and run for the used size, which HeaderOf has checked
    // to fit.
    auto begin = bytes_.begin() + header->offset + kFileHeaderSize;
    return Bytes(begin, begin + header->used);
}

std::optional<FileHeader> HelpFile::HeaderOf(const std::string& name) const {
    Reader r(bytes_.data(), bytes_.size());
    // Linear search over a freshly read directory; the first entry of that name wins.
    for (const Entry& e : Directory()) {
        if (e.name != name) continue;
        FileHeader header{e.offset, r.U32(e.offset), r.U32(e.offset + 4), r.U8(e.offset + 8)};
        r.Need(e.offset + kFileHeaderSize, header.used);
        return header;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> HelpFile::TopicOfName(std::string_view name) const {
    return TopicOfHash(TopicHash(name));
}

// Reads |CONTEXT again on each call and searches it as the help program does; no |CONTEXT or a
// hidden entry gives nullopt.
std::optional<std::uint32_t> HelpFile::TopicOfHash(std::int32_t hash) const {
    auto file = InternalFile("|CONTEXT");
    if (!file) return std::nullopt;
    Reader r(file->data(), file->size());
    return FindSignedKey(r, 0, hash);
}

// Lists (hash, topic) pairs in stored leaf order, not through the search, so it also sees entries
// the search would miss.
std::vector<std::pair<std::int32_t, std::uint32_t>> HelpFile::NamedTopics() const {
    std::vector<std::pair<std::int32_t, std::uint32_t>> topics;
    auto file = InternalFile("|CONTEXT");
    if (!file) return topics;
    Reader r(file->data(), file->size());
    WalkTree(r, 0, [&](std::size_t at) {
        topics.push_back({static_cast<std::int32_t>(r.U32(at)), r.U32(at + 4)});
        return at + kKeyedLeafEntry;
    });
    return topics;
}

Bytes HelpFile::WithHashTreesInSignedOrder() const {
    HelpFile out = *this;
    // Rewrites |CONTEXT and |Rose when present, reparsing after each so the second edit starts
    // from the first; absent trees are skipped.
    for (const char* name : kHashTrees) {
        auto tree = InternalFile(name);
        if (tree) out = HelpFile(out.WithInternalFile(name, SortedBySignedKey(*tree, name)));
    }
    return out.bytes_;
}

std::map<std::uint32_t, std::string> HelpFile::TopicTitles() const {
    std::map<std::uint32_t, std::string> titles;
    auto file = InternalFile("|TTLBTREE");
    if (!file) return titles;
    Reader r(file->data(), file->size());
    // Each leaf entry is a 32-bit topic offset followed by a zero-terminated title.
    WalkTree(r, 0, [&](std::size_t at) {
        std::size_t end = 0;
        std::uint32_t offset = r.U32(at);
        titles[offset] = r.Str(at + 4, end);
        return end;
    });
    return titles;
}

std::optional<std::string> HelpFile::TitleAt(std::uint32_t offset) const {
    auto titles = TopicTitles();
    // Picks the title at the greatest offset not above the given one: titles at 0 and 500 give
    // offset 700 the title at 500, and an offset below the first title gives nullopt.
    auto it = titles.upper_bound(offset);
    if (it == titles.begin()) return std::nullopt;
    return std::prev(it)->second;
}

std::vector<ContextEntry> HelpFile::ContextMap() const {
    std::vector<ContextEntry> map;
    auto file = InternalFile("|CTXOMAP");
    if (!file) return map;
    Reader r(file->data(), file->size());
    // The layout ContextMapFile writes: a 16-bit count, then count pairs of a 32-bit number and a
    // 32-bit topic.
    std::uint16_t count = r.U16(0);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = 2 + i * 8;
        map.push_back({static_cast<std::int32_t>(r.U32(at)), r.U32(at + 4)});
    }
    return map;
}

namespace {

constexpr std::size_t kSystemHeaderSize = 12;  // magic, version, date, flags
constexpr std::uint16_t kMacroRecord = 4;

// Calls `record(type, offset, size)` for every record of a |SYSTEM file.
void WalkSystem(const Bytes& system,
                const std::function<void(std::uint16_t, std::size_t, std::size_t)>& record) {
    Reader r(system.data(), system.size());
    // The first 16-bit word must match this signature before any record is read.
    if (r.U16(0) != 0x036C) throw FormatError("bad |SYSTEM signature");
    // Each record is a 16-bit type, a 16-bit size and that many data bytes; a partial trailing
    // record header throws in U16.
    for (std::size_t at = kSystemHeaderSize; at < system.size();) {
        std::uint16_t type = r.U16(at);
        std::uint16_t size = r.U16(at + 2);
        r.Need(at + 4, size);
        record(type, at + 4, size);
        at += 4 + size;
    }
}

std::string MacroText(const Bytes& system, std::size_t at, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(system.data() + at), size);
    // Cuts at the first zero; a record without one keeps all its bytes.
    return text.substr(0, text.find('\0'));
}

}  // namespace

std::vector<std::string> HelpFile::StartupMacros() const {
    std::vector<std::string> macros;
    auto system = InternalFile("|SYSTEM");
    if (!system) return macros;
    WalkSystem(*system, [&](std::uint16_t type, std::size_t at, std::size_t size) {
        if (type == kMacroRecord) macros.push_back(MacroText(*system, at, size));
    });
    return macros;
}

Bytes RelabelButtons(const Bytes& system, const std::map<std::string, std::string>& labels) {
    // Rebuilds |SYSTEM from its header: each record is copied, and only a macro starting with CB("
    // whose id is in labels gets its second quoted text replaced.
    Bytes out(system.begin(), system.begin() + std::min(system.size(), kSystemHeaderSize));
    std::map<std::string, bool> done;
    WalkSystem(system, [&](std::uint16_t type, std::size_t at, std::size_t size) {
        std::string data(system.begin() + at, system.begin() + at + size);
        if (type == kMacroRecord) {
            std::string macro = MacroText(system, at, size);
            // CB("id","label","macro"): the id and the label are the first two quoted texts.
            std::size_t idStart = macro.rfind("CB(\"", 0) == 0 ? 4 : std::string::npos;
            std::size_t idEnd = idStart == std::string::npos ? idStart : macro.find('"', idStart);
            std::size_t labelStart = idEnd == std::string::npos ? idEnd : macro.find('"', idEnd + 1);
            std::size_t labelEnd =
                labelStart == std::string::npos ? labelStart : macro.find('"', labelStart + 1);
            if (labelEnd != std::string::npos) {
                auto it = labels.find(macro.substr(idStart, idEnd - idStart));
                if (it != labels.end()) {
                    macro.replace(labelStart + 1, labelEnd - labelStart - 1, it->second);
                    // The rewritten record ends in a single zero; any bytes after the macro's
                    // first zero are dropped.
                    data = macro + '\0';
                    done[it->first] = true;
                }
            }
        }
        // The record size is written as 16 bits, so a longer label must still fit.
        if (data.size() > 0xFFFF) throw FormatError("|SYSTEM record too long");
        out.push_back(static_cast<std::uint8_t>(type));
        out.push_back(static_cast<std::uint8_t>(type >> 8));
        out.push_back(static_cast<std::uint8_t>(data.size()));
        out.push_back(static_cast<std::uint8_t>(data.size() >> 8));
        out.insert(out.end(), data.begin(), data.end());
    });
    // Every requested id must have matched a button macro.
    for (const auto& [id, label] : labels)
        if (!done.count(id)) throw FormatError("help file has no button '" + id + "'");
    return out;
}

std::map<std::string, std::vector<std::uint32_t>> HelpFile::Keywords() const {
    std::map<std::string, std::vector<std::uint32_t>> keywords;
    auto tree = InternalFile("|KWBTREE");
    auto data = InternalFile("|KWDATA");
    if (!tree || !data) return keywords;
    Reader r(tree->data(), tree->size());
    Reader d(data->data(), data->size());
    // Each leaf entry is a zero-terminated keyword, a 16-bit topic count and a 32-bit offset into
    // |KWDATA, where the topics lie as consecutive 32-bit values.
    WalkTree(r, 0, [&](std::size_t at) {
        std::size_t end = 0;
        std::string keyword = r.Str(at, end);
        std::uint16_t count = r.U16(end);
        std::uint32_t first = r.U32(end + 2);
        auto& topics = keywords[keyword];
        for (std::size_t i = 0; i < count; ++i) topics.push_back(d.U32(first + i * 4));
        return end + 6;
    });
    return keywords;
}

Bytes HelpFile::WithInternalFile(const std::string& name, const Bytes& contents) const {
    std::vector<Entry> entries = Directory();
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    // Only an existing internal file can be replaced; the directory tree itself is never resized.
    if (it == entries.end()) throw FormatError("help file has no internal file '" + name + "'");
    // Keeps the grown file and every offset written below within a signed 32-bit range.
    if (bytes_.size() + kFileHeaderSize + contents.size() > 0x7FFFFFFF)
        throw FormatError("help file too large");

    Bytes out = bytes_;
    auto put32 = [&out](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    const std::uint32_t at = static_cast<std::uint32_t>(out.size());
    const std::uint32_t used = static_cast<std::uint32_t>(contents.size());
    out.resize(out.size() + kFileHeaderSize);
    put32(at, used + kFileHeaderSize);  // reserved space counts the header
    put32(at + 4, used);
    out[at + 8] = 0;
    out.insert(out.end(), contents.begin(), contents.end());
    // Redirects the directory entry to the appended copy; the old contents stay in the file
    // unused.
    put32(it->offsetField, at);
    put32(12, static_cast<std::uint32_t>(out.size()));  // whole file size
    return out;
}

Bytes ContextMapFile(std::vector<ContextEntry> entries) {
    // The count is written as 16 bits, so at most 0xFFFF entries fit.
    if (entries.size() > 0xFFFF) throw FormatError("too many context numbers");
    std::sort(entries.begin(), entries.end(),
              [](const ContextEntry& a, const ContextEntry& b) { return a.number < b.number; });
    Bytes out;
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // The result is 2 + 8 * n bytes: three entries make 26.
    put(static_cast<std::uint32_t>(entries.size()), 2);
    for (const ContextEntry& e : entries) {
        put(static_cast<std::uint32_t>(e.number), 4);
        put(e.topic, 4);
    }
    return out;
}

}  // namespace winhelp

#include "tools/help/winhelp_file.h"

#include <algorithm>
#include <functional>

namespace winhelp {
namespace {

constexpr std::uint32_t kFileMagic = 0x00035F3F;
constexpr std::uint16_t kTreeMagic = 0x293B;
constexpr std::size_t kFileHeaderSize = 9;  // reserved space, used space, flags
constexpr std::size_t kTreeHeaderSize = 38;
constexpr std::size_t kLeafHeaderSize = 8;  // free bytes, entries, previous, next page

// Bounds-checked little-endian reads over one byte range.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t size() const { return size_; }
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
        return U16(at) | static_cast<std::uint32_t>(U16(at + 2)) << 16;
    }
    // A zero-terminated string starting at `at`; `end` receives the offset after the zero.
    std::string Str(std::size_t at, std::size_t& end) const {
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

// Calls `entry(offset)` for every leaf entry of the B+ tree at `tree`, in key order; `entry`
// returns the offset of the next entry. Leaf pages are chained; the first one is reached by
// following the first child of each index level.
void WalkTree(const Reader& r, std::size_t tree, const std::function<std::size_t(std::size_t)>& entry) {
    if (r.U16(tree) != kTreeMagic) throw FormatError("bad B+ tree signature");
    const std::size_t pageSize = r.U16(tree + 4);
    const std::uint16_t root = r.U16(tree + 26);
    const std::uint16_t totalPages = r.U16(tree + 30);
    const std::uint16_t levels = r.U16(tree + 32);
    const std::size_t pages = tree + kTreeHeaderSize;
    if (pageSize < kLeafHeaderSize || levels == 0) throw FormatError("bad B+ tree header");
    auto pageAt = [&](std::uint32_t page) {
        if (page >= totalPages) throw FormatError("B+ tree page out of range");
        std::size_t at = pages + page * pageSize;
        r.Need(at, pageSize);
        return at;
    };
    std::uint32_t page = root;
    for (unsigned level = 1; level < levels; ++level) page = r.U16(pageAt(page) + 4);
    for (unsigned visited = 0; page != 0xFFFF; ++visited) {
        if (visited > totalPages) throw FormatError("B+ tree leaf chain loops");
        std::size_t at = pageAt(page);
        std::size_t end = at + pageSize;
        std::uint16_t count = r.U16(at + 2);
        std::size_t next = at + kLeafHeaderSize;
        for (unsigned i = 0; i < count; ++i) {
            next = entry(next);
            if (next > end) throw FormatError("B+ tree entry runs past its page");
        }
        page = r.U16(at + 6);
    }
}

}  // namespace

bool IsTopicName(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_';
    });
}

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
    if (r.size() < 16 || r.U32(0) != kFileMagic) throw FormatError("not a WinHelp file");
    Directory();  // checks the directory once, so later reads meet a sound one
}

std::vector<HelpFile::Entry> HelpFile::Directory() const {
    Reader r(bytes_.data(), bytes_.size());
    std::vector<Entry> entries;
    WalkTree(r, r.U32(4) + kFileHeaderSize, [&](std::size_t at) {
        std::size_t end = 0;
        std::string name = r.Str(at, end);
        std::uint32_t offset = r.U32(end);
        if (offset < 16 || offset >= r.size())
            throw FormatError("internal file '" + name + "' out of range");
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
    Reader r(bytes_.data(), bytes_.size());
    for (const Entry& e : Directory()) {
        if (e.name != name) continue;
        std::uint32_t used = r.U32(e.offset + 4);
        r.Need(e.offset + kFileHeaderSize, used);
        auto begin = bytes_.begin() + e.offset + kFileHeaderSize;
        return Bytes(begin, begin + used);
    }
    return std::nullopt;
}

std::optional<std::uint32_t> HelpFile::TopicOfName(std::string_view name) const {
    auto file = InternalFile("|CONTEXT");
    if (!file) return std::nullopt;
    Reader r(file->data(), file->size());
    const std::int32_t hash = TopicHash(name);
    std::optional<std::uint32_t> topic;
    WalkTree(r, 0, [&](std::size_t at) {
        if (static_cast<std::int32_t>(r.U32(at)) == hash) topic = r.U32(at + 4);
        return at + 8;
    });
    return topic;
}

std::map<std::uint32_t, std::string> HelpFile::TopicTitles() const {
    std::map<std::uint32_t, std::string> titles;
    auto file = InternalFile("|TTLBTREE");
    if (!file) return titles;
    Reader r(file->data(), file->size());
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
    auto it = titles.upper_bound(offset);
    if (it == titles.begin()) return std::nullopt;
    return std::prev(it)->second;
}

std::vector<ContextEntry> HelpFile::ContextMap() const {
    std::vector<ContextEntry> map;
    auto file = InternalFile("|CTXOMAP");
    if (!file) return map;
    Reader r(file->data(), file->size());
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
    if (r.U16(0) != 0x036C) throw FormatError("bad |SYSTEM signature");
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
                    data = macro + '\0';
                    done[it->first] = true;
                }
            }
        }
        if (data.size() > 0xFFFF) throw FormatError("|SYSTEM record too long");
        out.push_back(static_cast<std::uint8_t>(type));
        out.push_back(static_cast<std::uint8_t>(type >> 8));
        out.push_back(static_cast<std::uint8_t>(data.size()));
        out.push_back(static_cast<std::uint8_t>(data.size() >> 8));
        out.insert(out.end(), data.begin(), data.end());
    });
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
    if (it == entries.end()) throw FormatError("help file has no internal file '" + name + "'");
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
    put32(it->offsetField, at);
    put32(12, static_cast<std::uint32_t>(out.size()));  // whole file size
    return out;
}

Bytes ContextMapFile(std::vector<ContextEntry> entries) {
    if (entries.size() > 0xFFFF) throw FormatError("too many context numbers");
    std::sort(entries.begin(), entries.end(),
              [](const ContextEntry& a, const ContextEntry& b) { return a.number < b.number; });
    Bytes out;
    auto put = [&out](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put(static_cast<std::uint32_t>(entries.size()), 2);
    for (const ContextEntry& e : entries) {
        put(static_cast<std::uint32_t>(e.number), 4);
        put(e.topic, 4);
    }
    return out;
}

}  // namespace winhelp

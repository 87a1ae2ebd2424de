#include "provio/engine/lumbra.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace provio {
namespace {

constexpr std::uint8_t kActiveFlag = 0x20;
constexpr std::uint8_t kDeletedFlag = 0x2A;
constexpr std::uint8_t kDescriptorEnd = 0x0D;
constexpr std::uint8_t kEndOfFile = 0x1A;
constexpr int kFieldNameWidth = 11;

std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void WriteU16(std::uint8_t* p, unsigned value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

void WriteU32(std::uint8_t* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    }
    return true;
}

// Eight bytes with ASCII letters a-z upper-cased; every other byte, 0x80-0xFF included,
// stays as it is. The byte sums below stay under 0x100, so no byte carries into the next.
std::uint64_t UpperAsciiEight(std::uint64_t bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    constexpr std::uint64_t kEach = 0x0101010101010101ULL;
    const std::uint64_t low = bytes & ~kHighBits;
    const std::uint64_t atLeastA = low + kEach * (0x80 - 'a');
    const std::uint64_t aboveZ = low + kEach * (0x80 - 'z' - 1);
    const std::uint64_t lower = atLeastA & ~aboveZ & ~bytes & kHighBits;
    return bytes ^ (lower >> 2);  // 0x80 >> 2 is the case bit 0x20
}

// Whether the unscrambled field, ASCII letters upper-cased, contains `wanted` (upper case).
// The field is unscrambled and upper-cased eight bytes at a time into `plain`.
bool FieldContains(const std::uint8_t* data, const std::uint8_t* pad, int length,
                   std::string_view wanted) {
    char plain[256];
    const auto UnscrambleEight = [&](int at) {
        std::uint64_t stored;
        std::uint64_t key;
        std::memcpy(&stored, data + at, 8);
        std::memcpy(&key, pad + at, 8);
        const std::uint64_t upper = UpperAsciiEight(stored ^ key);
        std::memcpy(plain + at, &upper, 8);
    };
    int i = 0;
    for (; i + 8 <= length; i += 8) UnscrambleEight(i);
    for (; i < length; ++i) plain[i] = UpperAscii(static_cast<char>(data[i] ^ pad[i]));
    return std::string_view(plain, length).find(wanted) != std::string_view::npos;
}

// A C text ends at its first zero byte.
std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

std::string DirectoryOf(const std::string& fileName) {
    std::size_t slash = fileName.find_last_of("/\\:");
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

FieldInfo FieldFromDescriptor(const std::array<std::uint8_t, kDescriptorSize>& d, int offset) {
    FieldInfo field;
    const char* name = reinterpret_cast<const char*>(d.data());
    field.name.assign(name, strnlen(name, kFieldNameWidth));
    field.type = static_cast<char>(d[11]);
    field.length = d[16];
    field.offset = offset;
    return field;
}

}  // namespace

void ScrambleRecordData(std::uint8_t* data, std::size_t size, std::string_view key) {
    if (key.empty()) return;
    std::uint8_t pad[kMaxKeyLength];
    std::size_t length = std::min(key.size(), kMaxKeyLength);
    for (std::size_t j = 0; j < length; ++j) {
        pad[j] = static_cast<std::uint8_t>(j + static_cast<std::uint8_t>(key[j]));
    }
    for (std::size_t p = 0, j = 0; p < size; ++p) {
        data[p] ^= pad[j];
        if (++j == length) j = 0;
    }
}

LumbraEngine::LumbraEngine()
    : ownedFiles_(std::make_unique<StdioFileSystem>()),
      ownedClock_(std::make_unique<SystemClock>()),
      files_(*ownedFiles_),
      clock_(*ownedClock_) {}

LumbraEngine::LumbraEngine(FileSystem& files, const Clock& clock) : files_(files), clock_(clock) {}

LumbraEngine::~LumbraEngine() { DbClose(); }

bool LumbraEngine::DbOpen(const std::string& fileName) {
    DbClose();
    fileName_ = fileName;
    std::unique_ptr<TableFile> file = files_.Open(fileName, OpenMode::Update);
    if (!file) return false;

    std::array<std::uint8_t, kHeaderSize> header{};
    if (file->Read(header.data(), header.size()) != header.size()) return false;
    const int headerLength = ReadU16(&header[8]);
    const int recordLength = ReadU16(&header[10]);
    // Truncating division; a header length below 33 declares no field.
    const int fieldCount = std::max(0, (headerLength - 1) / 32 - 1);
    if (fieldCount > kMaxFields) return false;

    std::vector<std::array<std::uint8_t, kDescriptorSize>> descriptors(fieldCount);
    std::vector<FieldInfo> fields;
    int offset = 0;
    for (auto& d : descriptors) {
        if (file->Read(d.data(), d.size()) != d.size()) return false;
        fields.push_back(FieldFromDescriptor(d, offset));
        offset += fields.back().length;
    }
    std::uint8_t end = 0;
    if (file->Read(&end, 1) != 1 || end != kDescriptorEnd) return false;
    // Every field must lie inside the record, and the record inside the buffer.
    if (recordLength > kMaxRecordLength || recordLength < 1 + offset) return false;
    // The records must start behind the descriptor block and its end mark; records lying over
    // the header would overwrite it with the first write.
    const int descriptorsEnd = static_cast<int>(kHeaderSize + kDescriptorSize * fieldCount + 1);
    if (headerLength < descriptorsEnd) return false;

    // The count is what the file really holds: whole records behind the header, at most as many
    // as the header says. A damaged or cut file may claim more, and writing to records that are
    // not there would grow the file with invented ones.
    const std::int64_t size = file->Size();
    if (size < 0) return false;
    const std::int64_t held = size > headerLength ? (size - headerLength) / recordLength : 0;
    if (held < ReadU32(&header[4])) WriteU32(&header[4], static_cast<std::uint32_t>(held));

    file_ = std::move(file);
    header_ = header;
    descriptors_ = std::move(descriptors);
    fields_ = std::move(fields);
    current_ = 0;
    buffer_.fill(' ');
    return true;
}

void LumbraEngine::DbClose() {
    if (!file_) return;
    file_->Close();
    file_.reset();
    descriptors_.clear();
    fields_.clear();
}

bool LumbraEngine::DbIsOpen() const { return file_ != nullptr; }

void LumbraEngine::DbSetKey(std::string_view key) {
    key_.assign(key.substr(0, kMaxKeyLength));
    // The key repeated over a whole record, so that scrambling is one XOR per byte.
    pad_.fill(0);
    ScrambleRecordData(pad_.data(), pad_.size(), key_);
}

std::uint32_t LumbraEngine::HeaderCount() const { return file_ ? ReadU32(&header_[4]) : 0; }
int LumbraEngine::HeaderLength() const { return ReadU16(&header_[8]); }
int LumbraEngine::RecordLength() const { return ReadU16(&header_[10]); }

std::int32_t LumbraEngine::DbCount() const {
    return static_cast<std::int32_t>(
        std::min<std::uint32_t>(HeaderCount(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t LumbraEngine::DbCurrent() const { return current_; }

bool LumbraEngine::InTable(std::int32_t n) const {
    return file_ && n >= 0 && static_cast<std::uint32_t>(n) < HeaderCount();
}

bool LumbraEngine::SeekRecord(std::int32_t n) {
    return file_->Seek(HeaderLength() + static_cast<std::int64_t>(n) * RecordLength());
}

int LumbraEngine::DbRead(std::int32_t n) {
    current_ = n;
    if (!InTable(n) || !SeekRecord(n)) return kNoRecord;
    // Flag and data in one read, and not the byte after the record: reading on then needs no
    // seek. Fields lie inside the data part, so nothing reads that byte.
    std::uint8_t record[kMaxRecordLength];
    const std::size_t length = RecordLength();
    if (file_->Read(record, length) != length) return kNoRecord;
    LoadRecord(record);
    return record[0] == kActiveFlag ? kRecordActive : kRecordDeleted;
}

// Puts the data of a record as stored into the buffer, unscrambled.
void LumbraEngine::LoadRecord(const std::uint8_t* record) {
    const std::size_t size = RecordLength() - 1;
    std::memcpy(buffer_.data(), record + 1, size);
    Unscramble(buffer_.data(), size);
}

std::int32_t LumbraEngine::RecordsPerBlock() const {
    return static_cast<std::int32_t>(std::max<std::size_t>(1, kReadBlockBytes / RecordLength()));
}

// Reads records first.. first+count-1 as stored into block_; returns how many of them were
// read whole (fewer at the end of a cut file or on an error). One read for many records keeps
// the cost per record near that of copying it.
std::int32_t LumbraEngine::ReadBlock(std::int32_t first, std::int32_t count) {
    const std::size_t length = RecordLength();
    block_.resize(static_cast<std::size_t>(RecordsPerBlock()) * length);
    if (!SeekRecord(first)) return 0;
    const std::size_t got = file_->Read(block_.data(), static_cast<std::size_t>(count) * length);
    return static_cast<std::int32_t>(got / length);
}

void LumbraEngine::Unscramble(std::uint8_t* data, std::size_t size) const {
    if (key_.empty()) return;
    for (std::size_t p = 0; p < size; ++p) data[p] ^= pad_[p];
}

const FieldInfo* LumbraEngine::FindField(std::string_view name) const {
    name = UpToZero(name);
    for (const FieldInfo& field : fields_) {
        if (SameNameIgnoringCase(field.name, name)) return &field;
    }
    return nullptr;
}

bool LumbraEngine::DbGetField(std::string_view name, std::string& out, bool trim) const {
    out.clear();
    const FieldInfo* field = FindField(name);
    if (!field) return false;
    const char* data = reinterpret_cast<const char*>(buffer_.data()) + field->offset;
    out.assign(data, strnlen(data, field->length));
    if (trim) out.erase(out.find_last_not_of(' ') + 1);
    return true;
}

std::string LumbraEngine::DbGetField(std::string_view name, bool trim) const {
    std::string out;
    DbGetField(name, out, trim);
    return out;
}

void LumbraEngine::DbSetField(std::string_view name, std::string_view text) {
    const FieldInfo* field = FindField(name);
    if (!field) return;
    text = UpToZero(text).substr(0, field->length);
    std::uint8_t* data = buffer_.data() + field->offset;
    std::memcpy(data, text.data(), text.size());
    std::memset(data + text.size(), ' ', field->length - text.size());
}

bool LumbraEngine::DbStamp() {
    LocalDate today = clock_.Today();
    header_[1] = static_cast<std::uint8_t>((today.year - 1900) & 0xFF);
    header_[2] = static_cast<std::uint8_t>(today.month);
    header_[3] = static_cast<std::uint8_t>(today.day);
    // The last step of every change: the change is in the file when the call returns, not in
    // a buffer that a killed program or another reader would miss.
    return file_->Seek(0) && file_->Write(header_.data(), header_.size()) == header_.size() &&
           file_->Flush();
}

bool LumbraEngine::DbAppend() {
    const std::uint32_t count = HeaderCount();
    if (!file_ || count >= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        return false;
    }
    const std::size_t length = RecordLength();
    std::uint8_t record[kMaxRecordLength + 1];
    record[0] = kActiveFlag;
    Unscramble(buffer_.data(), length - 1);
    std::memcpy(record + 1, buffer_.data(), length - 1);
    record[length] = kEndOfFile;
    const auto n = static_cast<std::int32_t>(count);
    if (!SeekRecord(n) || file_->Write(record, length + 1) != length + 1) return false;
    WriteU32(&header_[4], count + 1);
    current_ = n;
    return DbStamp();
}

void LumbraEngine::WriteRecord(std::int32_t n) {
    const std::size_t length = RecordLength();
    std::uint8_t record[kMaxRecordLength];
    record[0] = kActiveFlag;
    Unscramble(buffer_.data(), length - 1);
    std::memcpy(record + 1, buffer_.data(), length - 1);
    if (SeekRecord(n) && file_->Write(record, length) == length) DbStamp();
}

void LumbraEngine::DbRewrite() {
    // A record number outside the table would write past its end.
    if (InTable(current_)) WriteRecord(current_);
}

void LumbraEngine::WriteFlag(std::int32_t n, std::uint8_t flag) {
    current_ = n;
    if (!InTable(n)) return;
    if (SeekRecord(n) && file_->Write(&flag, 1) == 1) DbStamp();
}

void LumbraEngine::DbSetDeleted(std::int32_t n) { WriteFlag(n, kDeletedFlag); }

void LumbraEngine::DbClearDeleted(std::int32_t n) { WriteFlag(n, kActiveFlag); }

void LumbraEngine::DbClearAllDeleted() {
    if (!file_) return;
    const std::int32_t count = DbCount();
    for (std::int32_t n = 0; n < count; ++n) DbClearDeleted(n);
    DbStamp();
}

std::int32_t LumbraEngine::DbFind(std::string_view field, std::string_view text, MatchMode mode) {
    current_ = 0;
    searchField_.assign(UpToZero(field));
    searchText_.assign(UpToZero(text));
    searchMode_ = mode;
    return Search(0);
}

std::int32_t LumbraEngine::DbFindNext() {
    if (current_ == std::numeric_limits<std::int32_t>::max()) return kNotFound;
    current_ += 1;
    return Search(current_);
}

std::int32_t LumbraEngine::Search(std::int32_t from) {
    const FieldInfo* field = FindField(searchField_);
    if (!field) return kNoSuchField;
    std::string wanted = searchText_;
    std::transform(wanted.begin(), wanted.end(), wanted.begin(), UpperAscii);
    const std::size_t length = RecordLength();
    const std::int32_t count = DbCount();
    // The search ends as a read of the record it stops at would: that record current and,
    // when it was read, in the buffer.
    for (std::int32_t n = std::max(from, 0); n < count;) {
        const std::int32_t asked = std::min(count - n, RecordsPerBlock());
        const std::int32_t got = ReadBlock(n, asked);
        const std::uint8_t* record = block_.data();
        for (std::int32_t i = 0; i < got; ++i, ++n, record += length) {
            if (FieldContains(record + 1 + field->offset, pad_.data() + field->offset, field->length,
                              wanted)) {
                current_ = n;
                LoadRecord(record);
                return n;
            }
        }
        if (got > 0) {
            current_ = n - 1;
            LoadRecord(record - length);
        }
        if (got < asked) {
            current_ = n;  // the rest of the file cannot be read
            return kNotFound;
        }
    }
    return kNotFound;
}

std::unique_ptr<TableFile> LumbraEngine::CreateTableFile(
    const std::string& fileName,
    const std::vector<std::array<std::uint8_t, kDescriptorSize>>& descriptors) {
    std::array<std::uint8_t, kHeaderSize> header{};
    files_.Remove(fileName);
    bool memo = false;
    unsigned recordLength = 1;
    for (const auto& d : descriptors) {
        memo = memo || d[11] == 'M';
        recordLength += d[16];
    }
    LocalDate today = clock_.Today();
    header[0] = memo ? 0x83 : 0x03;
    header[1] = static_cast<std::uint8_t>((today.year - 1900) & 0xFF);
    header[2] = static_cast<std::uint8_t>(today.month);
    header[3] = static_cast<std::uint8_t>(today.day);
    WriteU16(&header[8], static_cast<unsigned>(32 * descriptors.size() + 33));
    WriteU16(&header[10], recordLength);

    std::unique_ptr<TableFile> file = files_.Open(fileName, OpenMode::Create);
    if (!file) return nullptr;
    std::vector<std::uint8_t> bytes(header.begin(), header.end());
    for (const auto& d : descriptors) bytes.insert(bytes.end(), d.begin(), d.end());
    bytes.push_back(kDescriptorEnd);
    bytes.push_back(kEndOfFile);
    if (file->Write(bytes.data(), bytes.size()) != bytes.size()) {
        file->Close();
        files_.Remove(fileName);
        return nullptr;
    }
    return file;
}

bool LumbraEngine::DbCreate(const std::string& fileName, const std::vector<FieldSpec>& fields) {
    if (fields.size() > static_cast<std::size_t>(kMaxFields)) return false;
    std::vector<std::array<std::uint8_t, kDescriptorSize>> descriptors;
    int recordLength = 1;
    for (const FieldSpec& field : fields) {
        if (field.name.empty() || field.name.size() > static_cast<std::size_t>(kFieldNameWidth) ||
            field.length < 1 || field.length > 255) {
            return false;
        }
        std::array<std::uint8_t, kDescriptorSize> d{};
        for (std::size_t i = 0; i < field.name.size(); ++i)
            d[i] = static_cast<std::uint8_t>(UpperAscii(field.name[i]));
        d[11] = static_cast<std::uint8_t>(field.type);
        d[16] = static_cast<std::uint8_t>(field.length);
        descriptors.push_back(d);
        recordLength += field.length;
    }
    if (recordLength > kMaxRecordLength) return false;
    std::unique_ptr<TableFile> file = CreateTableFile(fileName, descriptors);
    if (!file) return false;
    if (!file->Close()) {
        files_.Remove(fileName);
        return false;
    }
    return true;
}

// Copies the data of every active record, as stored, behind the new header. The new record
// may be shorter than the old one (a table with unused bytes at the end of each record).
bool LumbraEngine::CopyActiveRecords(TableFile& out, int outRecordLength, std::uint32_t& copied) {
    const std::size_t inLength = RecordLength();
    const std::size_t outLength = static_cast<std::size_t>(outRecordLength);
    const std::int32_t count = DbCount();
    copied = 0;
    if (!out.Seek(32 * static_cast<std::int64_t>(descriptors_.size()) + 33)) return false;
    for (std::int32_t n = 0; n < count;) {
        const std::int32_t asked = std::min(count - n, RecordsPerBlock());
        // A record that cannot be read (the file shrank since it was opened) fails the pack.
        if (ReadBlock(n, asked) != asked) return false;
        // The active records move together at the front of the block and leave in one write.
        std::uint8_t* kept = block_.data();
        const std::uint8_t* record = block_.data();
        for (std::int32_t i = 0; i < asked; ++i, record += inLength) {
            if (record[0] != kActiveFlag) continue;
            if (kept != record) std::memmove(kept, record, outLength);
            kept += outLength;
        }
        const auto size = static_cast<std::size_t>(kept - block_.data());
        if (out.Write(block_.data(), size) != size) return false;
        copied += static_cast<std::uint32_t>(size / outLength);
        n += asked;
    }
    return out.Write(&kEndOfFile, 1) == 1;
}

bool LumbraEngine::DbPack() {
    if (!file_) return false;
    const std::string directory = DirectoryOf(fileName_);
    const std::string rebuilt = directory + kPackTempName;
    const std::string backup = directory + kPackBackupName;
    // A table under one of the pack's own names would be deleted as a leftover.
    const std::string_view own = std::string_view(fileName_).substr(directory.size());
    if (SameNameIgnoringCase(own, kPackTempName) || SameNameIgnoringCase(own, kPackBackupName)) {
        return false;
    }

    std::unique_ptr<TableFile> out = CreateTableFile(rebuilt, descriptors_);
    if (!out) return false;
    std::uint32_t copied = 0;
    int outRecordLength = 1;
    for (const FieldInfo& field : fields_) outRecordLength += field.length;
    bool ok = CopyActiveRecords(*out, outRecordLength, copied);
    if (ok) {
        // The new header: count and today's date (CreateTableFile dated it already).
        std::array<std::uint8_t, kHeaderSize> header{};
        ok = out->Seek(0) && out->Read(header.data(), header.size()) == header.size();
        WriteU32(&header[4], copied);
        ok = ok && out->Seek(0) && out->Write(header.data(), header.size()) == header.size();
    }
    ok = out->Close() && ok;
    if (!ok) {
        files_.Remove(rebuilt);
        return false;
    }
    const std::string table = fileName_;
    DbClose();
    const bool swapped = SwapInRebuiltTable(rebuilt, backup);
    return DbOpen(table) && swapped;
}

// The old table keeps its name until the rebuilt one is complete; it steps aside under the
// backup name only for the moment of the swap, and comes back if the swap fails.
bool LumbraEngine::SwapInRebuiltTable(const std::string& rebuilt, const std::string& backup) {
    files_.Remove(backup);  // a leftover of an earlier pack that ended between the renames
    if (!files_.Rename(fileName_, backup)) {
        files_.Remove(rebuilt);
        return false;
    }
    if (!files_.Rename(rebuilt, fileName_)) {
        files_.Rename(backup, fileName_);
        files_.Remove(rebuilt);
        return false;
    }
    files_.Remove(backup);
    return true;
}

const std::vector<FieldInfo>& LumbraEngine::DbFields() const { return fields_; }

const std::array<std::uint8_t, kHeaderSize>& LumbraEngine::DbHeader() const { return header_; }

}  // namespace provio

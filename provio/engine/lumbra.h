// The Lumbra engine: one open table file in dBASE III layout, read and written one fixed-length
// record at a time through a single record buffer. Field data is stored scrambled with a key.
// Record numbers are 0-based positions in the file and the only identity a proverb has.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "provio/engine/lumbra_platform.h"

namespace provio {

inline constexpr int kMaxFields = 50;
inline constexpr int kMaxRecordLength = 1000;
inline constexpr std::size_t kMaxKeyLength = 51;
inline constexpr std::size_t kHeaderSize = 32;
inline constexpr std::size_t kDescriptorSize = 32;
// The pack rebuilds the table here, beside the table file, and then swaps the two.
inline constexpr char kPackTempName[] = "XZXZX.DBF";
// Where the old table waits while the rebuilt one takes its name.
inline constexpr char kPackBackupName[] = "XZXZX.OLD";

// Searching and packing read the table in blocks of whole records of about this size.
inline constexpr std::size_t kReadBlockBytes = 1 << 18;

// Results of DbRead.
inline constexpr int kRecordActive = 1;
inline constexpr int kRecordDeleted = 0;
inline constexpr int kNoRecord = -1;
// Results of DbFind and DbFindNext besides a record number.
inline constexpr std::int32_t kNotFound = -1;
inline constexpr std::int32_t kNoSuchField = -2;

// The only mode the program uses: the text occurs anywhere in the field, ASCII letter case
// ignored (umlauts and other bytes compare exactly).
enum class MatchMode { ContainsIgnoreCase };

// A field as declared in the table's descriptor block.
struct FieldInfo {
    std::string name;  // as stored, up to 11 characters
    char type = 'C';
    int length = 0;  // 0-255
    int offset = 0;  // place in the record data (after the flag byte)
};

// A field for DbCreate.
struct FieldSpec {
    std::string name;  // ASCII, stored upper case, at most 11 characters
    char type = 'C';
    int length = 0;  // 1-255
};

class LumbraEngine {
public:
    // Files through stdio, dates from the system clock.
    LumbraEngine();
    // Both must outlive the engine.
    LumbraEngine(FileSystem& files, const Clock& clock);
    ~LumbraEngine();
    LumbraEngine(const LumbraEngine&) = delete;
    LumbraEngine& operator=(const LumbraEngine&) = delete;

    // Closes any open table, then opens `fileName` for reading and writing. Refuses a file whose
    // descriptor block is not ended by 0x0D, that declares more than kMaxFields fields, a record
    // length above kMaxRecordLength or below 1 + the sum of its field lengths, or a header length
    // that places the records over the descriptor block. A header that counts more records than
    // the file holds is taken at the file's word: the count becomes the number of whole records.
    bool DbOpen(const std::string& fileName);
    // No-op when nothing is open.
    void DbClose();
    bool DbIsOpen() const;

    // Keeps at most kMaxKeyLength characters; empty means no scrambling. Kept across open/close.
    void DbSetKey(std::string_view key);

    // Number of records from the header copy (never more than the file held at open); 0 when
    // nothing is open.
    std::int32_t DbCount() const;
    // The record the last read, search, append or flag change made current.
    std::int32_t DbCurrent() const;

    // Makes n current and fills the record buffer. kRecordActive, kRecordDeleted, or kNoRecord
    // when n is outside the table or the record cannot be read.
    int DbRead(std::int32_t n);

    // Field names match without regard to ASCII letter case. The text ends at the field width or
    // at the first zero byte; `trim` removes trailing spaces. Unknown name: `out` empty, false.
    bool DbGetField(std::string_view name, std::string& out, bool trim) const;
    std::string DbGetField(std::string_view name, bool trim = true) const;
    // Cuts the text at the field width or pads it with spaces. Unknown name: nothing happens.
    void DbSetField(std::string_view name, std::string_view text);

    // Writes the buffer as a new active record at the end and makes it current.
    // Afterwards the record buffer is unspecified: read a record before using field values.
    bool DbAppend();
    // Writes the buffer over the current record and stores it as active. No result.
    void DbRewrite();

    // Make n current and write its flag: '*' (deleted) or ' ' (active). No result.
    void DbSetDeleted(std::int32_t n);
    void DbClearDeleted(std::int32_t n);
    void DbClearAllDeleted();

    // Rebuilds the table without its deleted records (through kPackTempName beside it) and
    // reopens it. On failure the table file is unchanged; if only the reopen failed, the
    // rebuilt table is in place but not open. A table named kPackTempName or kPackBackupName
    // is not packed.
    bool DbPack();

    // Searches from record 0 and remembers field, text and mode for DbFindNext. Result: the
    // first matching record (it becomes current), kNotFound, or kNoSuchField.
    std::int32_t DbFind(std::string_view field, std::string_view text,
                        MatchMode mode = MatchMode::ContainsIgnoreCase);
    // Repeats the remembered search from the record after the current one.
    std::int32_t DbFindNext();

    // Creates an empty table file with these fields (replacing any file of that name) and closes
    // it again; the open table is not touched. False for more than kMaxFields fields, a bad
    // field or a failing file.
    bool DbCreate(const std::string& fileName, const std::vector<FieldSpec>& fields);

    // The fields of the open table in descriptor order.
    const std::vector<FieldInfo>& DbFields() const;
    // The 32-byte header as last read or written.
    const std::array<std::uint8_t, kHeaderSize>& DbHeader() const;

private:
    bool DbStamp();
    void Unscramble(std::uint8_t* data, std::size_t size) const;
    bool SeekRecord(std::int32_t n);
    std::int32_t RecordsPerBlock() const;
    std::int32_t ReadBlock(std::int32_t first, std::int32_t count);
    void LoadRecord(const std::uint8_t* record);
    bool InTable(std::int32_t n) const;
    std::uint32_t HeaderCount() const;
    int HeaderLength() const;
    int RecordLength() const;
    const FieldInfo* FindField(std::string_view name) const;
    std::int32_t Search(std::int32_t from);
    void WriteFlag(std::int32_t n, std::uint8_t flag);
    void WriteRecord(std::int32_t n);
    std::unique_ptr<TableFile> CreateTableFile(
        const std::string& fileName,
        const std::vector<std::array<std::uint8_t, kDescriptorSize>>& descriptors);
    bool CopyActiveRecords(TableFile& out, int outRecordLength, std::uint32_t& copied);
    bool SwapInRebuiltTable(const std::string& rebuilt, const std::string& backup);

    std::unique_ptr<FileSystem> ownedFiles_;
    std::unique_ptr<Clock> ownedClock_;
    FileSystem& files_;
    const Clock& clock_;
    std::unique_ptr<TableFile> file_;
    std::string fileName_;
    std::array<std::uint8_t, kHeaderSize> header_{};
    std::vector<std::array<std::uint8_t, kDescriptorSize>> descriptors_;
    std::vector<FieldInfo> fields_;
    std::string key_;
    std::array<std::uint8_t, kMaxRecordLength> pad_{};
    std::int32_t current_ = 0;
    // The data part of the current record.
    std::array<std::uint8_t, kMaxRecordLength> buffer_{};
    std::string searchField_;
    std::string searchText_;
    MatchMode searchMode_ = MatchMode::ContainsIgnoreCase;
    // Whole records as stored, read in one go for searching and packing.
    std::vector<std::uint8_t> block_;
};

// XORs `size` bytes of record data in place with the key (positions restart at 0 per record).
// Applying it twice gives the plain bytes back; an empty key changes nothing.
void ScrambleRecordData(std::uint8_t* data, std::size_t size, std::string_view key);

}  // namespace provio

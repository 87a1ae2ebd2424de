// provio-table: builds, lists, searches and packs proverb tables from the command line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "build_key.h"
#include "provio/tools/cp1252.h"
#include "provio/engine/lumbra.h"
#include "provio/tools/proverb_tsv.h"

namespace provio {
namespace {

// Printed to stderr by Usage, which exits with 2, while Fail exits with 1.
const char kUsage[] =
    "usage: provio-table build IN.tsv OUT.dat [--key K]\n"
    "       provio-table dump FILE [--key K]\n"
    "       provio-table find FILE FIELD TEXT [--key K]\n"
    "       provio-table pack FILE [--key K]\n"
    "Without --key the build's key is used; --key \"\" means no scrambling.\n";

// `key` starts as the build's key and is replaced by any --key value, even an empty one.
struct Command {
    std::string name;
    std::vector<std::string> args;
    std::string key = kBuildScrambleKey;
};

int Fail(const std::string& message) {
    std::cerr << "provio-table: " << message << "\n";
    return 1;
}

int Usage() {
    std::cerr << kUsage;
    return 2;
}

// --key may stand anywhere after the command and a later one wins; one without a value makes the
// command line invalid.
bool ParseCommand(int argc, char** argv, Command& command) {
    if (argc < 2) return false;
    command.name = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--key") {
            if (++i == argc) return false;
            command.key = argv[i];
        } else {
            command.args.push_back(arg);
        }
    }
    return true;
}

// The key is set only once the file is open.
bool OpenTable(LumbraEngine& engine, const std::string& file, const std::string& key) {
    if (!engine.DbOpen(file)) return false;
    engine.DbSetKey(key);
    return true;
}

// main has checked for exactly two arguments. The whole TSV is read and checked before the table
// is created, so bad input leaves no output file.
int Build(const Command& command) {
    const std::string& in = command.args[0];
    const std::string& out = command.args[1];
    std::ifstream tsv(in, std::ios::binary);
    if (!tsv) return Fail("cannot read " + in);
    std::vector<ProverbLine> proverbs;
    std::string error;
    if (!ReadProverbTsv(tsv, proverbs, error)) return Fail(in + ": " + error);

    LumbraEngine engine;
    // Both text fields are 80 wide, the group field 3, enough for "255".
    const std::vector<FieldSpec> fields = {{"ENGLISCH", 'C', kTextFieldWidth},
                                           {"DEUTSCH", 'C', kTextFieldWidth},
                                           {"GRUPPE", 'C', kGroupFieldWidth}};
    if (!engine.DbCreate(out, fields) || !OpenTable(engine, out, command.key)) {
        return Fail("cannot create " + out);
    }
    for (const ProverbLine& proverb : proverbs) {
        engine.DbSetField("ENGLISCH", proverb.english);
        engine.DbSetField("DEUTSCH", proverb.german);
        // The mask is stored as decimal text.
        engine.DbSetField("GRUPPE", std::to_string(proverb.groups));
        // A failed append closes and deletes the partial table.
        if (!engine.DbAppend()) {
            engine.DbClose();
            std::remove(out.c_str());
            return Fail("cannot write " + out);
        }
    }
    engine.DbClose();
    std::cout << out << ": " << proverbs.size() << " records\n";
    return 0;
}

int Dump(const Command& command) {
    const std::string& file = command.args[0];
    LumbraEngine engine;
    if (!OpenTable(engine, file, command.key)) return Fail("cannot open " + file + " as a table");
    // Probing each field first makes a file with the wrong layout fail with a message before any
    // record is printed.
    for (const char* field : {"ENGLISCH", "DEUTSCH", "GRUPPE"}) {
        std::string ignored;
        if (!engine.DbGetField(field, ignored, true)) return Fail(file + " has no field " + field);
    }
    // Every record is listed with its number; those DbRead does not report as active get '*'.
    for (std::int32_t n = 0; n < engine.DbCount(); ++n) {
        const int result = engine.DbRead(n);
        if (result == kNoRecord) return Fail(file + ": record " + std::to_string(n) + " cannot be read");
        std::cout << n << '\t' << (result == kRecordActive ? ' ' : '*') << '\t'
                  << Cp1252ToUtf8(engine.DbGetField("ENGLISCH")) << '\t'
                  << Cp1252ToUtf8(engine.DbGetField("DEUTSCH")) << '\t'
                  << Cp1252ToUtf8(engine.DbGetField("GRUPPE")) << '\n';
    }
    return 0;
}

int Find(const Command& command) {
    const std::string& file = command.args[0];
    const std::string& field = command.args[1];
    std::string text;
    std::size_t badChar = 0;
    // The table holds Windows-1252, so the search text is converted before the lookup.
    if (!Utf8ToCp1252(command.args[2], text, badChar)) {
        return Fail("search text: character " + std::to_string(badChar) + " has no Windows-1252 form");
    }
    LumbraEngine engine;
    if (!OpenTable(engine, file, command.key)) return Fail("cannot open " + file + " as a table");
    std::int32_t hit = engine.DbFind(field, text);
    if (hit == kNoSuchField) return Fail(file + " has no field " + field);
    // DbFind gives the first hit and DbFindNext the following ones until a negative value; no hit
    // prints nothing and still returns 0.
    for (; hit >= 0; hit = engine.DbFindNext()) std::cout << hit << '\n';
    return 0;
}

int Pack(const Command& command) {
    const std::string& file = command.args[0];
    LumbraEngine engine;
    if (!OpenTable(engine, file, command.key)) return Fail("cannot open " + file + " as a table");
    // Counted before packing, so the difference gives the records removed.
    const std::int32_t before = engine.DbCount();
    if (!engine.DbPack()) {
        // After a failed pack, whether the table is still open tells an unchanged file from one
        // packed but not reopened.
        return Fail(engine.DbIsOpen() ? "cannot pack " + file + "; it is unchanged"
                                      : "packed " + file + " but cannot open it again");
    }
    std::cout << file << ": " << engine.DbCount() << " records, " << before - engine.DbCount()
              << " removed\n";
    return 0;
}

}  // namespace
}  // namespace provio

// Dispatches on the command name with its exact argument count; anything else shows the usage and
// exits with 2.
int main(int argc, char** argv) {
    using namespace provio;
    Command command;
    if (!ParseCommand(argc, argv, command)) return Usage();
    const std::size_t count = command.args.size();
    if (command.name == "build" && count == 2) return Build(command);
    if (command.name == "dump" && count == 1) return Dump(command);
    if (command.name == "find" && count == 3) return Find(command);
    if (command.name == "pack" && count == 1) return Pack(command);
    return Usage();
}

/*
 * Checks the resource ids of a Windows resource script against the header that defines them.
 * ReadHeader follows quoted includes and collects each #define of an id-like name with its number
 * and place. HeaderFaults and KindClashes judge those values alone, by range, by repeated names
 * and by the options in Rules. ReadScript tokenizes the script, joins statements that run over
 * lines, and tracks BEGIN/END blocks to tell dialogs, menus, accelerators and string tables apart.
 * It reports names the header lacks, ids out of range, resources claimed twice and controls that
 * share an id within one dialog.
 */
#include "testing/resource_ids/resource_check.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>
#include <utility>

namespace resource_check {
namespace {

namespace fs = std::filesystem;

// The dialog-result ids of the Windows headers a script may use without defining them.
const std::map<std::string, long> kWindowsIds = {
    {"IDOK", 1},  {"IDCANCEL", 2}, {"IDABORT", 3}, {"IDRETRY", 4}, {"IDIGNORE", 5},
    {"IDYES", 6}, {"IDNO", 7},     {"IDCLOSE", 8}, {"IDHELP", 9},
};

// The cast keeps bytes above 127 from reaching isalnum as negative values.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "ID", capitals, an underscore and a word: IDC_..., IDM_..., ID_...; or a dialog-result id.
bool IsIdName(const std::string& name) {
    // Checked first because the dialog results such as IDOK have no underscore.
    if (kWindowsIds.count(name)) return true;
    if (name.compare(0, 2, "ID") != 0) return false;
    size_t at = 2;
    while (at < name.size() && std::isupper(static_cast<unsigned char>(name[at]))) ++at;
    // The capitals must be followed by '_' and at least one more character: "IDC_OK" and "ID_FILE"
    // pass, "IDC_" and "IDs_x" do not.
    if (at + 1 >= name.size() || name[at] != '_') return false;
    return std::all_of(name.begin() + at + 1, name.end(), IsWordChar);
}

std::string Trimmed(const std::string& text) {
    // Strips spaces, tabs and the carriage return a CRLF line keeps; an all-blank text gives "".
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The kind of an id is its prefix; menu commands come as IDM_ and as ID_.
std::string KindOf(const std::string& name) {
    // "IDM_OPEN" gives "IDM" and "ID_FILE_OPEN" gives "ID", which becomes "IDM"; a name without
    // '_' is its own kind.
    std::string prefix = name.substr(0, name.find('_'));
    return prefix == "ID" ? "IDM" : prefix;
}

// "IDC_OPTIONS" for IDC_OPTIONS_WORDS: the kind of a control named after its dialog.
std::string DialogKindOf(const std::string& name) { return name.substr(0, name.find('_', 4)); }

// A decimal or hexadecimal number, perhaps negative, perhaps with a type suffix; nothing else.
std::optional<long> ParseNumber(const std::string& text) {
    // Worked example: "-0x10L" loses its '-' and its suffix, is read as hex 16, and comes back as
    // -16.
    std::string digits = Trimmed(text);
    const bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits = Trimmed(digits.substr(1));
    while (!digits.empty() && std::strchr("lLuU", digits.back())) digits.pop_back();
    // Requires more than two characters, so a bare "0x" is not taken as hex and then fails the
    // digit check.
    const bool hex = digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    const auto isDigit = [hex](char c) {
        return hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                   : std::isdigit(static_cast<unsigned char>(c)) != 0;
    };
    // An empty text, a lone "-" or any stray character, such as in "IDC_X+1", gives nullopt.
    if (digits.empty() || !std::all_of(digits.begin() + (hex ? 2 : 0), digits.end(), isDigit)) {
        return std::nullopt;
    }
    // Base 0 lets std::stol read the 0x prefix; more digits than a long holds make it throw
    // std::out_of_range, which is not caught here.
    const long value = std::stol(digits, nullptr, 0);
    return negative ? -value : value;
}

// A preprocessor line: its directive ("include", "define") and the rest, without a comment.
struct Directive {
    std::string name;
    std::string rest;
};

// Worked example: "  #  define IDC_X 5 // c" gives name "define" and rest "IDC_X 5". Lines not
// starting with '#' give nullopt.
std::optional<Directive> DirectiveOf(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return std::nullopt;
    // std::min turns npos into the line's end when nothing follows '#', leaving an empty name.
    at = std::min(line.size(), line.find_first_not_of(" \t", at + 1));
    size_t end = at;
    while (end < line.size() && IsWordChar(line[end])) ++end;
    std::string rest = line.substr(end);
    rest = Trimmed(rest.substr(0, rest.find("//")));
    return Directive{line.substr(at, end - at), rest};
}

// The file of an #include "file"; empty for an #include <file> or anything else.
std::string QuotedFile(const Directive& directive) {
    const std::string& rest = directive.rest;
    // Only #include with a rest that opens with a quote qualifies; an unclosed quote also gives
    // "".
    if (directive.name != "include" || rest.size() < 2 || rest[0] != '"') return "";
    const size_t close = rest.find('"', 1);
    return close == std::string::npos ? "" : rest.substr(1, close - 1);
}

// Only the file name is kept, so two headers of the same name in different directories read alike.
std::string Where(const fs::path& file, int line) {
    return file.filename().string() + ":" + std::to_string(line);
}

// Collects ids into header and notes each unreadable file as a fault while reading continues. The
// canonical paths in seen keep a header from being read twice, so include cycles end. An include
// is looked for beside the including file first, then under includeRoot.
void ReadHeaderInto(const fs::path& file, const fs::path& includeRoot, Header& header,
                    std::set<fs::path>& seen) {
    if (!seen.insert(fs::weakly_canonical(file)).second) return;
    std::ifstream in(file);
    if (!in) {
        header.faults.push_back(file.string() + ": cannot be read");
        return;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::optional<Directive> directive = DirectiveOf(line);
        if (!directive) continue;
        if (std::string included = QuotedFile(*directive); !included.empty()) {
            fs::path beside = file.parent_path() / included;
            ReadHeaderInto(fs::exists(beside) ? beside : includeRoot / included, includeRoot, header,
                           seen);
            continue;
        }
        if (directive->name != "define") continue;
        // A define without a value has no gap, so the whole rest becomes the name and its empty
        // text is then reported as not a plain number.
        const size_t gap = std::min(directive->rest.size(), directive->rest.find_first_of(" \t"));
        const std::string name = directive->rest.substr(0, gap);
        const std::string text = Trimmed(directive->rest.substr(gap));
        // Macros with other names are skipped silently, so only id-like names must be plain
        // numbers.
        if (!IsIdName(name)) continue;
        if (std::optional<long> value = ParseNumber(text)) {
            header.ids.push_back({name, *value, Where(file, number)});
        } else {
            header.faults.push_back(Where(file, number) + ": " + name + " is not a plain number: \"" +
                                    text + "\"");
        }
    }
}

// ---- the script ---------------------------------------------------------------------------------

struct Token {
    enum Kind { Word, Number, String, Punct } kind;
    std::string text;
};

// Splits one line into tokens; block comments may span lines (inComment carries over).
std::vector<Token> Tokenize(const std::string& line, bool& inComment) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (inComment) {
            size_t end = line.find("*/", i);
            // A comment that does not close on this line swallows the rest of it and keeps
            // inComment set for the next.
            if (end == std::string::npos) return tokens;
            inComment = false;
            i = end + 2;
            continue;
        }
        unsigned char c = line[i];
        if (std::isspace(c)) {
            ++i;
        } else if (line.compare(i, 2, "//") == 0) {
            break;
        } else if (line.compare(i, 2, "/*") == 0) {
            inComment = true;
            i += 2;
        } else if (c == '"') {
            std::string text;
            for (++i; i < line.size(); ++i) {
                // A doubled quote inside a string stands for one quote.
                if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                    text += '"';
                    ++i;
                } else if (line[i] == '"') {
                    ++i;
                    break;
                } else if (line[i] == '\\' && i + 1 < line.size()) {
                    text += line[i];
                    text += line[++i];
                } else {
                    text += line[i];
                }
            }
            tokens.push_back({Token::String, text});
        } else if (std::isalpha(c) || c == '_') {
            size_t start = i;
            while (i < line.size() && (std::isalnum((unsigned char)line[i]) || line[i] == '_')) ++i;
            tokens.push_back({Token::Word, line.substr(start, i - start)});
        } else if (std::isdigit(c)) {
            size_t start = i;
            while (i < line.size() && std::isalnum((unsigned char)line[i])) ++i;
            tokens.push_back({Token::Number, line.substr(start, i - start)});
        } else {
            tokens.push_back({Token::Punct, std::string(1, line[i])});
            ++i;
        }
    }
    return tokens;
}

// The comma-separated fields of a statement, without the leading keyword.
std::vector<std::vector<Token>> Fields(const std::vector<Token>& tokens, size_t from) {
    // There is always at least one field; "a, , b" yields an empty middle field and a trailing
    // comma an empty last one.
    std::vector<std::vector<Token>> fields(1);
    for (size_t i = from; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::Punct && tokens[i].text == ",") {
            fields.emplace_back();
        } else {
            fields.back().push_back(tokens[i]);
        }
    }
    return fields;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Joined(const std::vector<Token>& field) {
    std::string text;
    // Tokens are joined with spaces, so a negative id reads "- 1" in messages.
    for (const Token& t : field) text += (text.empty() ? "" : " ") + t.text;
    return text;
}

enum class Block { None, Dialog, Menu, Accelerators, StringTable, Other };

// A statement goes on to the next line when it ends with, or the next line begins with, a comma,
// '|' or '+'.
bool OpensOn(const Token& token) {
    return token.kind == Token::Punct && (token.text == "," || token.text == "|" || token.text == "+");
}

// Its state is kept across Read calls, so an included script shares the block stack, the names and
// the resources of the script that includes it.
class ScriptReader {
public:
    // emplace keeps the first value, so a header that defines IDOK itself wins over the value in
    // kWindowsIds.
    ScriptReader(const Header& header, fs::path includeRoot) : includeRoot_(std::move(includeRoot)) {
        for (const Id& id : header.ids) values_.emplace(id.name, id.value);
        for (const auto& [name, value] : kWindowsIds) values_.emplace(name, value);
    }

    void Read(const fs::path& file) {
        std::ifstream in(file);
        if (!in) {
            report_.unreadable.push_back(file.string() + ": cannot be read");
            return;
        }
        report_.files.push_back(file.filename().string());
        bool inComment = false;
        std::string line;
        // A statement may go on over the next lines: after a comma or an operator, or where the
        // next line starts with one.
        std::vector<Token> statement;
        std::string where;
        auto flush = [&] {
            if (!statement.empty()) Statement(statement, where);
            statement.clear();
        };
        for (int number = 1; std::getline(in, line); ++number) {
            // A '#' line inside a block comment is treated as script text, not a directive.
            std::optional<Directive> directive = inComment ? std::nullopt : DirectiveOf(line);
            if (directive) {
                flush();
                // Included scripts are read in place; other preprocessor lines (pragmas,
                // headers) say nothing about ids.
                const std::string included = QuotedFile(*directive);
                // Only .rc files are read, with the same reader state; included headers are
                // skipped because their ids came from ReadHeader.
                if (fs::path(included).extension() == ".rc") Read(IncludedScript(file, included));
                continue;
            }
            std::vector<Token> tokens = Tokenize(line, inComment);
            if (tokens.empty()) continue;
            // A line joins the open statement as described above; otherwise the open statement is
            // handled and this line starts the next one.
            if (!statement.empty() && (OpensOn(statement.back()) || OpensOn(tokens.front()))) {
                statement.insert(statement.end(), tokens.begin(), tokens.end());
            } else {
                flush();
                statement = std::move(tokens);
                where = Where(file, number);
            }
        }
        // Handles the last statement of the file.
        flush();
    }

    ScriptReport Report() { return report_; }

private:
    // Every id-like word not in values_ is reported, whatever statement it sits in. Then BEGIN/END
    // steer the block stack, and other statements go to the handler of the innermost block or to
    // TopLevel.
    void Statement(const std::vector<Token>& tokens, const std::string& where) {
        for (const Token& t : tokens) {
            if (t.kind == Token::Word && IsIdName(t.text) && !values_.count(t.text)) {
                report_.undefinedNames.push_back(where + ": " + t.text);
            }
        }
        const std::string first = Upper(tokens[0].text);
        if (first == "BEGIN" || first == "{") {
            // The block kind was chosen by the statement before BEGIN; a BEGIN with nothing
            // pending inside a block opens an Other block, and at top level a None block.
            blocks_.push_back(pending_);
            pending_ = Block::Other;
            awaitingBlock_ = false;
            return;
        }
        if (first == "END" || first == "}") {
            if (blocks_.empty()) {
                report_.unreadable.push_back(where + ": END without BEGIN");
            } else {
                blocks_.pop_back();
            }
            // After END nothing is pending at top level; inside a block, a stray BEGIN would open
            // an Other block.
            pending_ = blocks_.empty() ? Block::None : Block::Other;
            return;
        }
        if (blocks_.empty()) {
            TopLevel(tokens, where);
            return;
        }
        // Statements inside an Other block, or in a None block opened by a stray BEGIN, are not
        // checked.
        switch (blocks_.back()) {
        case Block::Dialog: DialogControl(tokens, where); break;
        case Block::Menu: MenuItem(tokens, where); break;
        // In "VK_F1, IDM_HELP, VIRTKEY" or "\"^C\", IDM_COPY" the command id is the second field.
        case Block::Accelerators: UsedId(Fields(tokens, 0), 1, 0, 65535, "command", where); break;
        case Block::StringTable: StringEntry(tokens, where); break;
        default: break;
        }
    }

    void TopLevel(const std::vector<Token>& tokens, const std::string& where) {
        const std::string first = Upper(tokens[0].text);
        if (first == "LANGUAGE") return;
        if (first == "STRINGTABLE") {
            Open(Block::StringTable);
            return;
        }
        // Skips the option lines such as STYLE, CAPTION or FONT that come between a dialog or menu
        // header and its BEGIN.
        if (awaitingBlock_) return;  // the options between a resource and its BEGIN
        if (tokens.size() < 2 || tokens[1].kind != Token::Word) {
            report_.unreadable.push_back(where + ": " + tokens[0].text);
            return;
        }
        std::string type = Upper(tokens[1].text);
        if (type == "DIALOGEX") type = "DIALOG";
        if (type == "MENUEX") type = "MENU";
        ++report_.resources;
        std::string key;
        // A number or id-like name is keyed as "#n"; any other word is a named resource.
        if (tokens[0].kind == Token::Number || IsIdName(tokens[0].text)) {
            std::optional<long> value = Value({tokens[0]});
            // Resource numbers must be within 1..65535.
            if (value && (*value < 1 || *value > 65535)) {
                report_.outOfRange.push_back(where + ": resource " + tokens[0].text + " = " +
                                             std::to_string(*value));
            }
            if (value) key = "#" + std::to_string(*value);  // else undefined, reported above
        } else {
            key = Upper(tokens[0].text);  // a named resource; the compiler stores names upper-case
        }
        // Keys are kept per type, so a dialog and a menu may share a number, but two dialogs may
        // not.
        if (!key.empty()) Claim(resources_[type], key, tokens[0].text, where, type);
        if (type == "DIALOG") {
            dialog_ = tokens[0].text;
            dialogControls_.clear();
            Open(Block::Dialog);
        } else if (type == "MENU") {
            Open(Block::Menu);
        } else if (type == "ACCELERATORS") {
            Open(Block::Accelerators);
        } else if (type == "VERSIONINFO" ||
                   (tokens.size() == 2 && (type == "RCDATA" || type == "MESSAGETABLE"))) {
            Open(Block::Other);
        }
    }

    // Sets the kind the next BEGIN pushes and lets TopLevel skip the option lines until then.
    void Open(Block block) {
        pending_ = block;
        awaitingBlock_ = true;
    }

    // Controls name their id first (EDITTEXT id, ...) or after their text (LTEXT "x", id, ...).
    void DialogControl(const std::vector<Token>& tokens, const std::string& where) {
        // For the other keywords, as in LTEXT "Name:", IDC_X, 7, 7, 40, 8 or CONTROL "x", IDC_Y,
        // ..., the id is the second field after the keyword.
        static const std::set<std::string> idFirst = {"EDITTEXT", "LISTBOX", "COMBOBOX", "SCROLLBAR"};
        const std::string keyword = Upper(tokens[0].text);
        auto fields = Fields(tokens, 1);
        size_t at = idFirst.count(keyword) ? 0 : 1;
        std::optional<long> value = UsedId(fields, at, -1, 65535, "control", where);
        // -1 and 65535 mark controls nothing refers to, so several of them in one dialog are no
        // clash.
        if (!value || *value == -1 || *value == 65535) return;  // unnamed statics
        // dialogControls_ is cleared at each DIALOG header, so the same id may recur between
        // dialogs.
        auto [it, fresh] = dialogControls_.emplace(*value, Joined(fields[at]));
        if (!fresh) {
            report_.controlClashes.push_back(where + ": in " + dialog_ + ", " + Joined(fields[at]) +
                                             " and " + it->second + " are both " +
                                             std::to_string(*value));
        }
    }

    void MenuItem(const std::vector<Token>& tokens, const std::string& where) {
        const std::string keyword = Upper(tokens[0].text);
        // A POPUP sets pending_, so its own BEGIN pushes another Menu block and its items are
        // checked as well.
        if (keyword == "POPUP") {
            pending_ = Block::Menu;
            return;
        }
        if (keyword != "MENUITEM" || (tokens.size() > 1 && Upper(tokens[1].text) == "SEPARATOR")) {
            return;
        }
        // In MENUITEM "&Open", IDM_OPEN the id is the second field after the keyword.
        UsedId(Fields(tokens, 1), 1, 0, 65535, "command", where);
    }

    void StringEntry(const std::vector<Token>& tokens, const std::string& where) {
        // The id runs up to the string or the comma, so both IDS_X "text" and IDS_X, "text" work.
        std::vector<Token> id;
        for (const Token& t : tokens) {
            if (t.kind == Token::String || (t.kind == Token::Punct && t.text == ",")) break;
            id.push_back(t);
        }
        std::optional<long> value = UsedId({id}, 0, 0, 65535, "string", where);
        if (value)
            Claim(resources_["STRING"], "#" + std::to_string(*value), Joined(id), where, "string");
    }

    // The id in field `at`: a number or a defined name, within [low, high].
    std::optional<long> UsedId(const std::vector<std::vector<Token>>& fields, size_t at, long low,
                               long high, const char* what, const std::string& where) {
        // A missing or empty field is reported as unreadable.
        if (at >= fields.size() || fields[at].empty()) {
            report_.unreadable.push_back(where + ": no " + what + " id");
            return std::nullopt;
        }
        std::optional<long> value = Value(fields[at]);
        if (!value) {
            // A lone id-like name that is not defined was already reported by Statement, so it is
            // not reported twice.
            if (!(fields[at].size() == 1 && IsIdName(fields[at][0].text))) {  // else reported
                report_.unreadable.push_back(where + ": " + what + " id \"" + Joined(fields[at]) +
                                             "\" is neither a number nor a defined name");
            }
            return std::nullopt;
        }
        // A value out of range is reported but still returned, so callers keep using it.
        if (*value < low || *value > high) {
            report_.outOfRange.push_back(where + ": " + what + " " + Joined(fields[at]) + " = " +
                                         std::to_string(*value));
        }
        return value;
    }

    std::optional<long> Value(const std::vector<Token>& field) {
        // A single word is only looked up, so an unknown word gives nullopt; other fields are
        // joined without spaces, so "-" and "1" become "-1" for ParseNumber.
        if (field.size() == 1 && field[0].kind == Token::Word) {
            auto it = values_.find(field[0].text);
            if (it == values_.end()) return std::nullopt;
            return it->second;
        }
        std::string text;
        for (const Token& t : field) text += t.text;
        return ParseNumber(text);
    }

    void Claim(std::map<std::string, std::string>& taken, const std::string& key,
               const std::string& name, const std::string& where, const std::string& type) {
        // The first claim stays on record; each later one is reported against its name and place.
        auto [it, fresh] = taken.emplace(key, name + " (" + where + ")");
        if (!fresh) {
            report_.resourceClashes.push_back(where + ": " + type + " " + name + " is taken by " +
                                              it->second);
        }
    }

    fs::path IncludedScript(const fs::path& file, const std::string& included) const {
        fs::path beside = file.parent_path() / included;
        // The file beside the including script is preferred; with no includeRoot_ that path is
        // used even if absent, and Read then reports it unreadable.
        return fs::exists(beside) || includeRoot_.empty() ? beside : includeRoot_ / included;
    }

    fs::path includeRoot_;
    std::map<std::string, long> values_;
    ScriptReport report_;
    // Kinds of the open BEGIN blocks, innermost last.
    std::vector<Block> blocks_;
    // The kind the next BEGIN opens.
    Block pending_ = Block::None;
    // True from a block-opening header until its BEGIN.
    bool awaitingBlock_ = false;
    std::map<std::string, std::map<std::string, std::string>> resources_;  // type -> id -> name
    // Name of the current dialog, used in control-clash messages.
    std::string dialog_;
    // Control id to its name within the current dialog.
    std::map<long, std::string> dialogControls_;
};

}  // namespace

Header ReadHeader(const fs::path& file, const fs::path& includeRoot) {
    Header header;
    // A fresh seen set per call, so every call reads the whole include tree again.
    std::set<fs::path> seen;
    ReadHeaderInto(file, includeRoot, header, seen);
    return header;
}

std::vector<std::string> HeaderFaults(const Header& header) {
    std::vector<std::string> faults = header.faults;
    std::map<std::string, const Id*> byName;
    for (const Id& id : header.ids) {
        // -1 is the id of the texts nothing refers to; every other id is a 16-bit number
        // above 0 (resources, strings, menu items and dialog controls alike store a WORD).
        bool inRange = id.name == "IDC_STATIC" ? id.value == -1 : id.value >= 1 && id.value <= 65535;
        if (!inRange) {
            faults.push_back(id.where + ": " + id.name + " = " + std::to_string(id.value) +
                             " is out of range");
        }
        // A name defined twice with the same value is accepted; with different values it is
        // reported with the first definition's place.
        auto [it, fresh] = byName.emplace(id.name, &id);
        if (!fresh && it->second->value != id.value) {
            faults.push_back(id.where + ": " + id.name + " is defined again with another value (" +
                             it->second->where + ")");
        }
    }
    return faults;
}

std::vector<std::string> KindClashes(const Header& header, const Rules& rules) {
    std::vector<std::string> clashes;
    std::map<std::string, std::map<long, const Id*>> byKind;
    std::map<std::string, std::pair<long, long>> ranges;
    for (const Id& id : header.ids) {
        // IDC_STATIC is left out of kinds and ranges alike.
        if (id.name == "IDC_STATIC") continue;
        std::string kind = KindOf(id.name);
        // Tracks the lowest and highest value of each prefix kind, before controls are split by
        // dialog.
        auto range = ranges.emplace(kind, std::make_pair(id.value, id.value)).first;
        range->second.first = std::min(range->second.first, id.value);
        range->second.second = std::max(range->second.second, id.value);
        // String ids below firstStringId are reported, since they would land among the numbered
        // strings.
        if (kind == "IDS" && id.value < rules.firstStringId) {
            clashes.push_back(id.where + ": " + id.name + " is " + std::to_string(id.value) +
                              ", among the numbered strings below " +
                              std::to_string(rules.firstStringId));
        }
        // With controlsNamedAfterTheirDialog, IDC_OPTIONS_WORDS is checked only against the other
        // IDC_OPTIONS_ ids; a name without a second underscore is a kind of its own. With
        // controlsRepeatBetweenDialogs alone, controls are not compared at all.
        if (kind == "IDC" && rules.controlsNamedAfterTheirDialog) {
            kind = DialogKindOf(id.name);
        } else if (kind == "IDC" && rules.controlsRepeatBetweenDialogs) {
            continue;
        }
        auto [it, fresh] = byKind[kind].emplace(id.value, &id);
        // The same name seen again with the same number is a repeat, not a clash.
        if (!fresh && it->second->name != id.name) {
            clashes.push_back(id.where + ": " + id.name + " and " + it->second->name + " are both " +
                              std::to_string(id.value));
        }
    }
    if (rules.kindsInDisjointRanges) {
        for (auto a = ranges.begin(); a != ranges.end(); ++a) {
            for (auto b = std::next(a); b != ranges.end(); ++b) {
                // Two closed ranges overlap when each starts no later than the other ends: IDC
                // 1000..1010 and IDM 1005..1100 do.
                if (a->second.first <= b->second.second && b->second.first <= a->second.second) {
                    clashes.push_back(a->first + " " + std::to_string(a->second.first) + ".." +
                                      std::to_string(a->second.second) + " overlaps " + b->first + " " +
                                      std::to_string(b->second.first) + ".." +
                                      std::to_string(b->second.second));
                }
            }
        }
    }
    return clashes;
}

// The script's names are resolved with the header's values and the dialog-result ids.
ScriptReport ReadScript(const fs::path& file, const Header& header, const fs::path& includeRoot) {
    ScriptReader reader(header, includeRoot);
    reader.Read(file);
    return reader.Report();
}

}  // namespace resource_check

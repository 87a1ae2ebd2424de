// Reads a program's resource ids (its resource.h) and resource script (.rc) and finds the ids
// that would be taken for one another: a control that answers for another one of its dialog, a
// menu command that runs another's action, a resource the loader finds twice, a name the script
// uses that no header defines (the resource compiler would silently make it a named resource).
// Portable: the native tests check every program's files with it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace resource_check {

// One #define of an id ("ID" then letters, an underscore, the rest: IDC_..., IDM_..., ID_...).
struct Id {
    std::string name;
    long value = 0;
    std::string where;  // file:line
};

struct Header {
    std::vector<Id> ids;
    std::vector<std::string> faults;  // lines that define an id but not as a plain number
};

// Reads the header and the headers it includes with quotes (found beside the including file or
// under includeRoot).
Header ReadHeader(const std::filesystem::path& file, const std::filesystem::path& includeRoot);

// How a program lays out its ids.
struct Rules {
    // Control ids are reused from dialog to dialog (each dialog is checked on its own).
    bool controlsRepeatBetweenDialogs = false;
    // Each kind keeps a range of its own, so no value names two ids whatever their kinds.
    bool kindsInDisjointRanges = false;
    // A control id names its dialog (IDC_<DIALOG>_<CONTROL>), so the controls of one dialog are
    // a kind of their own: they differ, those of two dialogs may repeat.
    bool controlsNamedAfterTheirDialog = false;
    // String ids start at this number: the strings below it are a numbered table of the
    // program's own, not named in the header.
    long firstStringId = 0;
};

// Faults of the header alone: values out of range, a name defined twice with two values.
std::vector<std::string> HeaderFaults(const Header& header);
// Two ids of one kind with one value (controls IDC, menu commands IDM and ID together, strings
// IDS, dialogs IDD, bitmaps IDB, icons IDI, other resources IDR), where the kinds keep disjoint
// ranges two ranges that overlap, and string ids among the numbered strings.
std::vector<std::string> KindClashes(const Header& header, const Rules& rules);

struct ScriptReport {
    std::vector<std::string> undefinedNames;   // id-like names no header defines
    std::vector<std::string> resourceClashes;  // one type, one id, twice (strings included)
    std::vector<std::string> controlClashes;   // one dialog, one control id, twice
    std::vector<std::string> outOfRange;       // ids that do not fit where they are used
    std::vector<std::string> unreadable;       // statements the reader did not understand
    int resources = 0;                         // resources found, to show the reader saw them
    std::vector<std::string> files;            // the scripts read (file names)
};

// Reads the script and the scripts it includes with quotes (found beside the including script or
// under includeRoot, as the resource compiler finds them), resolving names through the header.
ScriptReport ReadScript(const std::filesystem::path& file, const Header& header,
                        const std::filesystem::path& includeRoot = {});

}  // namespace resource_check

// What the user is told when a print job ends: nothing when it went through or when they
// cancelled it in the abort dialog, otherwise why it did not print.
#pragma once

namespace provio {

struct PrintJobEnd {
    bool started = false;    // the spooler took the document (StartDoc succeeded)
    bool failed = false;     // a step of the job reported an error, or the drawing stopped
    bool cancelled = false;  // the abort dialog ended the job
};

// The message of the "Fehler !" box, or nullptr when no box is shown. A cancel ends the job
// quietly also when it arrived while the document was being started: the abort procedure runs
// inside StartDoc, which then fails.
const char* PrintJobFailureText(const PrintJobEnd& end);

}  // namespace provio

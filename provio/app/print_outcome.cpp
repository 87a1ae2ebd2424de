/*
 * Turns a finished print job's three flags into the error text to show, or into none.
 */
#include "provio/app/print_outcome.h"

#include "provio/app/texts.h"

namespace provio {

const char* PrintJobFailureText(const PrintJobEnd& end) {
    if (end.cancelled || !end.failed) return nullptr;
    return end.started ? kPrinterFailed : kNoPrinter;
}

}  // namespace provio

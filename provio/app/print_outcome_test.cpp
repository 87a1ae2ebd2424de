#include "provio/app/print_outcome.h"

#include <gtest/gtest.h>

#include <string>

#include "provio/app/texts.h"

namespace provio_test {
namespace {

using provio::PrintJobEnd;
using provio::PrintJobFailureText;

TEST(PrintOutcome, OnlyAFailureTheUserDidNotAskForIsReported) {
    struct Case {
        PrintJobEnd end;
        const char* expected;
    } cases[] = {
        {{true, false, false}, nullptr},                          // printed
        {{false, true, false}, provio::kNoPrinter},               // the spooler refused the document
        {{true, true, false}, provio::kPrinterFailed},            // a page or the end failed
        {{true, true, true}, nullptr},                            // cancelled while drawing
        {{false, true, true}, nullptr},                           // cancelled inside StartDoc
        {{true, false, true}, nullptr},                           // cancelled after the last page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "started " << c.end.started << " failed " << c.end.failed
                                        << " cancelled " << c.end.cancelled);
        const char* text = PrintJobFailureText(c.end);
        EXPECT_EQ(text ? std::string(text) : "<none>", c.expected ? std::string(c.expected) : "<none>");
    }
}

}  // namespace
}  // namespace provio_test

// The law table as the program's string table holds it.
#pragma once

#include <windows.h>

#include "quirkle/core/cls_quirkle.h"

namespace quirkle {

class ResourceLawTable : public LawTable {
public:
    explicit ResourceLawTable(HINSTANCE instance) : instance_(instance) {}
    std::optional<std::string> Entry(int number) override;

private:
    HINSTANCE instance_;
};

}  // namespace quirkle

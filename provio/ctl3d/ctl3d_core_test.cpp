/*
 * Checks the library's window-free decisions: the lookup of control types by class name, the rule
 * for which controls get a sunken frame, and the coordinates of that frame's lines.
 */
#include "provio/ctl3d/ctl3d_core.h"

#include <gtest/gtest.h>

namespace provio_test {
namespace {

TEST(Ctl3dCore, ControlTypesByClassNameIgnoreCase) {
    EXPECT_EQ(ctl3d::ControlType("Edit"), ctl3d::kEdits);
    EXPECT_EQ(ctl3d::ControlType("EDIT"), ctl3d::kEdits);
    EXPECT_EQ(ctl3d::ControlType("listbox"), ctl3d::kListBoxes);
    EXPECT_EQ(ctl3d::ControlType("ComboBox"), ctl3d::kCombos);
    EXPECT_EQ(ctl3d::ControlType("Button"), ctl3d::kButtons);
    EXPECT_EQ(ctl3d::ControlType("Static"), ctl3d::kStaticTexts);
    EXPECT_EQ(ctl3d::ControlType("QX_3DBorder"), 0u);
    // Matching is by whole name: a prefix of a known class, or a longer name, gives 0.
    EXPECT_EQ(ctl3d::ControlType("Edi"), 0u);
    EXPECT_EQ(ctl3d::ControlType("Edits"), 0u);
    // A null name is answered with 0 before any lookup.
    EXPECT_EQ(ctl3d::ControlType(nullptr), 0u);
}

TEST(Ctl3dCore, OnlyBorderedEditsListsAndCombosOfTheWantedTypesGetAFrame) {
    const unsigned all = 0xffff;
    EXPECT_TRUE(ctl3d::WantsSunkenFrame(ctl3d::kEdits, all, true, false));
    EXPECT_TRUE(ctl3d::WantsSunkenFrame(ctl3d::kListBoxes, all, true, false));
    EXPECT_TRUE(ctl3d::WantsSunkenFrame(ctl3d::kCombos, all, true, false));
    EXPECT_FALSE(ctl3d::WantsSunkenFrame(ctl3d::kButtons, all, true, false));
    EXPECT_FALSE(ctl3d::WantsSunkenFrame(ctl3d::kStaticTexts, all, true, false));
    EXPECT_FALSE(ctl3d::WantsSunkenFrame(ctl3d::kEdits, all, false, false)) << "no border";
    EXPECT_FALSE(ctl3d::WantsSunkenFrame(ctl3d::kEdits, all, true, true)) << "own 3D edge";
    // An edit that meets every other condition is still left alone when only list boxes are
    // wanted.
    EXPECT_FALSE(ctl3d::WantsSunkenFrame(ctl3d::kEdits, ctl3d::kListBoxes, true, false));
    // Type 0, an unknown class, never gets a frame, whatever the wanted mask.
    EXPECT_FALSE(ctl3d::WantsSunkenFrame(0, all, true, false));
}

TEST(Ctl3dCore, FrameLiesOnePixelOutsideTheControl) {
    // A control covering pixels 10..19 x 20..29.
    ctl3d::SunkenFrame f = ctl3d::FrameAround(10, 20, 20, 30);
    // Shadow: row 19 from column 9 to 19 and column 9 from row 19 to 29 (end points excluded).
    EXPECT_EQ(f.shadowTop.x1, 9);
    EXPECT_EQ(f.shadowTop.y1, 19);
    EXPECT_EQ(f.shadowTop.x2, 20);
    EXPECT_EQ(f.shadowTop.y2, 19);
    EXPECT_EQ(f.shadowLeft.x1, 9);
    EXPECT_EQ(f.shadowLeft.x2, 9);
    EXPECT_EQ(f.shadowLeft.y2, 30);
    // Light: row 30 from column 9 through 20 and column 20 from row 19 through 29.
    EXPECT_EQ(f.lightBottom.y1, 30);
    EXPECT_EQ(f.lightBottom.x1, 9);
    // This is 21, one past the right edge at 20, because the end point is not drawn and the bottom
    // line must reach the corner pixel at column 20.
    EXPECT_EQ(f.lightBottom.x2, 21);
    EXPECT_EQ(f.lightRight.x1, 20);
    EXPECT_EQ(f.lightRight.y1, 19);
    EXPECT_EQ(f.lightRight.y2, 30);
}

}  // namespace
}  // namespace provio_test

// The anchorage design through its typed input and outcome: the worked
// cases, the spacing classes and bond strengths, the seismic factor and the
// least member thickness.
#include <gtest/gtest.h>

#include "anchorage/anchorage_design.h"
#include "numbers/numeric.h"
#include "design_defaults.h"

namespace {

using anchorage::Adhesive;
using anchorage::Input;
using anchorage::Outcome;
using anchorage::Verdict;

// The sheet's defaults (design_defaults.h).
Input defaults() { return testing_support::anchorageDefaults(); }

TEST(AnchorageDesign, BarAreaTakesPiAsThisSheetDoes) {
    EXPECT_EQ(anchorage::pi, 3.1416);
    EXPECT_DOUBLE_EQ(anchorage::barArea(20), 314.16);
}

TEST(AnchorageDesign, DefaultCalculation) {
    const Outcome out = anchorage::design(defaults());
    EXPECT_EQ(out.verdict, Verdict::Designed);
    EXPECT_EQ(out.spacingClass, 0);
    EXPECT_EQ(out.fbd, 4.0);
    EXPECT_DOUBLE_EQ(out.pullOut, 113097.6);
    EXPECT_EQ(out.diameterFactor, 1.0);
    EXPECT_EQ(out.ls, 360);
    // C30 is not above C30: its seismic factor applies (it was taken as
    // 1.0, a length 9% short: 455 mm).
    EXPECT_EQ(out.seismicFactor, 1.1);
    EXPECT_NEAR(out.ld, 500.94, 1e-9);
    EXPECT_EQ(out.tensionLength, out.ld);
    EXPECT_EQ(out.minCompression, 216);
    EXPECT_EQ(out.compressionLength, out.ld);  // a load-bearing bar in compression
    EXPECT_EQ(out.adhesive, Adhesive::A);
    // 501 as the tension box shows it, and 2 × (20 + 6).
    EXPECT_EQ(anchorage::minimumThickness(out, true, 20), 553);
}

// HRB500 bars (fy 435): ld = 1.15·1.1·1.0·1.1·(0.2·20·435/4.0).
TEST(AnchorageDesign, HighStrengthBars) {
    Input in = defaults();
    in.fy = 435;
    const Outcome out = anchorage::design(in);
    EXPECT_NEAR(out.ld, 1.15 * 1.1 * 1.0 * 1.1 * (0.2 * 20 * 435 / 4.0), 1e-9);
    EXPECT_EQ(numbers::roundedTo(out.tensionLength, 0), 605);
}

// Grade A adhesive for cantilever and important members and for bars over
// 22 mm; A or B only for an ordinary member's bar in tight spacing (an
// important member with d 20, S1 110, S2 55 was given A or B).
TEST(AnchorageDesign, AdhesiveByMemberClass) {
    using anchorage::Member;
    const struct {
        Member member;
        double d, S1, S2;
        Adhesive adhesive;
    } cases[] = {
        {Member::Important, 20, 110, 55, Adhesive::A},  {Member::Cantilever, 20, 110, 55, Adhesive::A},
        {Member::Ordinary, 20, 110, 55, Adhesive::AOrB}, {Member::Ordinary, 25, 130, 65, Adhesive::A},
        {Member::Ordinary, 20, 120, 60, Adhesive::A},
    };
    for (const auto& c : cases) {
        Input in = defaults();
        in.member = c.member;
        in.d = c.d;
        in.As = anchorage::barArea(c.d);
        in.S1 = c.S1;
        in.S2 = c.S2;
        EXPECT_EQ(anchorage::design(in).adhesive, c.adhesive) << static_cast<int>(c.member) << " d " << c.d;
    }
}

TEST(AnchorageDesign, WorkedCases) {
    // C25, 八度区, 一般构件, 三级, d 25.
    Input in = defaults();
    in.fcuk = 25;
    in.fbd = 2.7;
    in.zoneNo = 3;
    in.member = anchorage::Member::Ordinary;
    in.memberFactor = 1.0;
    in.d = 25;
    in.As = anchorage::barArea(25);
    Outcome out = anchorage::design(in);
    EXPECT_EQ(out.fbd, 2.7);
    EXPECT_NEAR(out.ls, 733.33, 0.005);
    EXPECT_EQ(out.seismicFactor, 1.25);
    EXPECT_NEAR(out.ld, 1008.33, 0.005);
    EXPECT_NEAR(out.minCompression, 440, 1e-9);
    EXPECT_NEAR(out.pullOut, 176715, 0.5);

    // C40, 悬挑, 构造, d 25, S1 130, S2 65.
    in = defaults();
    in.fcuk = 40;
    in.member = anchorage::Member::Cantilever;
    in.memberFactor = 1.5;
    in.cantileverFactor = 1.5;
    in.loadBearing = false;
    in.d = 25;
    in.As = anchorage::barArea(25);
    in.S1 = 130;
    in.S2 = 65;
    out = anchorage::design(in);
    EXPECT_EQ(out.spacingClass, 2);
    EXPECT_EQ(out.fbd, 3.6);
    EXPECT_EQ(out.ls, 550);
    EXPECT_EQ(out.tensionLength, 375);  // max(0.3 ls, 10 d, 100) × 1.5
    EXPECT_EQ(out.minCompression, 495);
    EXPECT_EQ(out.compressionLength, 495);
    EXPECT_EQ(out.adhesive, Adhesive::A);  // d > 22
    EXPECT_EQ(anchorage::minimumThickness(375, 25), 437);

    // 二级, C30, d 16, S1 100, S2 50: 0.6 ls = 10 d = 160.
    in = defaults();
    in.fy = 300;
    in.d = 16;
    in.S1 = 100;
    in.S2 = 50;
    out = anchorage::design(in);
    EXPECT_EQ(out.fbd, 3.6);
    EXPECT_EQ(out.minCompression, 160);
    EXPECT_EQ(anchorage::minimumThickness(160, 16), 204);
}

TEST(AnchorageDesign, SpacingClassesAndBondStrength) {
    const struct {
        int fcuk;  // C30 .. C45
        double S1, S2;
        int spacingClass;
        double fbd;
        Adhesive adhesive;
    } cases[] = {
        {30, 140, 70, 0, 4.0, Adhesive::A}, {30, 139, 70, 1, 3.6, Adhesive::A},
        {30, 120, 60, 1, 3.6, Adhesive::A}, {30, 119, 60, 2, 3.4, Adhesive::AOrB},
        {40, 140, 70, 0, 4.5, Adhesive::A}, {40, 139, 70, 1, 4.0, Adhesive::A},
        {40, 120, 60, 1, 4.0, Adhesive::A}, {40, 119, 60, 2, 3.6, Adhesive::AOrB},
        {35, 140, 70, 0, 4.0, Adhesive::A}, {45, 119, 60, 2, 3.6, Adhesive::AOrB},
    };
    for (const auto& c : cases) {
        // An ordinary member: its adhesive follows the spacing.
        Input in = defaults();
        in.member = anchorage::Member::Ordinary;
        in.memberFactor = 1.0;
        in.fcuk = c.fcuk;
        in.S1 = c.S1;
        in.S2 = c.S2;
        const Outcome out = anchorage::design(in);
        EXPECT_EQ(out.spacingClass, c.spacingClass) << c.fcuk << " " << c.S1;
        EXPECT_EQ(out.fbd, c.fbd) << c.fcuk << " " << c.S1;
        EXPECT_EQ(out.adhesive, c.adhesive) << c.fcuk << " " << c.S1;
    }
    // C20 and C25 keep the bond strength they bring.
    Input in = defaults();
    in.fcuk = 20;
    in.fbd = 2.3;
    EXPECT_EQ(anchorage::design(in).fbd, 2.3);
}

TEST(AnchorageDesign, SeismicFactor) {
    const struct {
        int fcuk, zoneNo, siteClassNo;
        double factor;
    } cases[] = {
        {20, 1, 4, 1.1},   // 四类 under 六度区
        {20, 2, 3, 1.25},  // 七度区, 三类
        {20, 2, 1, 1.1},
        {25, 4, 1, 1.25},
        {30, 4, 4, 1.25},  // not above C30 (the factor was left out at C30)
        {30, 2, 2, 1.1},
        {35, 4, 4, 1.0},   // above C30
    };
    for (const auto& c : cases) {
        Input in = defaults();
        in.fcuk = c.fcuk;
        in.fbd = c.fcuk == 20 ? 2.3 : 2.7;
        in.zoneNo = c.zoneNo;
        in.siteClassNo = c.siteClassNo;
        EXPECT_EQ(anchorage::design(in).seismicFactor, c.factor) << c.fcuk << c.zoneNo << c.siteClassNo;
    }
}

// GB 50367-2013 chapter 15: ribbed bars, no cantilever of C20, the
// moisture and temperature factors bounded below; the diameter, spacing
// and edge checks before them.
TEST(AnchorageDesign, ChecksInOrder) {
    using anchorage::Check;
    auto with = [](auto change) {
        Input in = defaults();
        change(in);
        return in;
    };
    const struct {
        const char* what;
        Input in;
        std::optional<Check> failed;
    } cases[] = {
        {"defaults", defaults(), std::nullopt},
        {"d 5.9", with([](Input& in) { in.d = 5.9; }), Check::Diameter},
        {"S1 < 5d", with([](Input& in) { in.S1 = 99.9; in.plainBars = true; }), Check::Spacing},
        {"S2 < 2.5d", with([](Input& in) { in.S2 = 49.9; in.plainBars = true; }), Check::EdgeDistance},
        {"plain bars", with([](Input& in) { in.plainBars = true; in.moistureFactor = 0; }), Check::PlainBars},
        {"cantilever, C20",
         with([](Input& in) { in.fcuk = 20; in.fbd = 2.3; in.member = anchorage::Member::Cantilever; in.memberFactor = in.cantileverFactor = 1.5; }),
         Check::CantileverOnC20},
        {"cantilever, C25",
         with([](Input& in) { in.fcuk = 25; in.fbd = 2.7; in.member = anchorage::Member::Cantilever; in.memberFactor = in.cantileverFactor = 1.5; }),
         std::nullopt},
        {"moisture 1.09", with([](Input& in) { in.moistureFactor = 1.09; in.temperatureFactor = 0; }),
         Check::MoistureFactor},
        {"temperature 0.99", with([](Input& in) { in.temperatureFactor = 0.99; }), Check::TemperatureFactor},
        {"temperature 1", with([](Input& in) { in.temperatureFactor = 1; }), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(anchorage::failedCheck(c.in), c.failed) << c.what;
}

// A load-bearing bar never takes less than the least length (ld was used
// alone: 88 mm for d 6 where 100 mm is the least).
TEST(AnchorageDesign, LoadBearingLengthsNeverBelowTheLeast) {
    Input in = defaults();
    in.fy = 300;
    in.fcuk = 40;
    in.member = anchorage::Member::Ordinary;
    in.memberFactor = 1.0;
    in.d = 6;
    in.As = anchorage::barArea(6);
    in.S1 = 60;
    in.S2 = 30;
    const Outcome out = anchorage::design(in);
    EXPECT_NEAR(out.ld, 88, 1e-9);
    EXPECT_EQ(out.tensionLength, 100);
    EXPECT_EQ(out.compressionLength, 100);
    in.loadBearing = false;
    EXPECT_EQ(anchorage::design(in).tensionLength, 100);
}

TEST(AnchorageDesign, AbsurdFactorsAndThicknesses) {
    Input in = defaults();
    in.moistureFactor = 1e308;
    in.temperatureFactor = 1e308;
    EXPECT_EQ(anchorage::design(in).verdict, Verdict::Refused);
    EXPECT_EQ(anchorage::minimumThickness(32767 - 52, 20), 32767);
    EXPECT_EQ(anchorage::minimumThickness(32767 - 51, 20), std::nullopt);
}

}  // namespace

// The rebar area calculator through its handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_services.h"
#include "rebar_area/rebar_area_sheet.h"
#include "rebar_area/rebar_area_controls.h"
#include "rebar_area/rebar_area_design.h"

namespace {

using testing_support::FakeServices;
namespace ctl = rebar_area::ctl;

TEST(RebarArea, Totals) {
    struct Case {
        std::vector<std::pair<ui::TextBox, const char*>> inputs;  // on top of the defaults
        const char* total;
    };
    const Case cases[] = {
        {{}, "508.92"},                                        // 2 × 18
        {{{ctl::firstDiameter, "25"}, {ctl::firstCount, "4"}}, "1963.44"},
        {{{ctl::secondCount, "2"}}, "1137.22"},                         // 2 × 18 and 2 × 20
        {{{ctl::firstDiameter, "20"}, {ctl::firstCount, "3"}, {ctl::secondCount, "3"}}, "1884.9"},  // no trailing zero
        {{{ctl::firstCount, "2.5"}}, "508.92"},                        // 2.5 bars count as 2
        {{{ctl::firstCount, "3.5"}}, "1017.85"},                       // 3.5 as 4
        {{{ctl::thirdCount, "1"}, {ctl::firstCount, " 0 "}}, "380.12"},        // third row alone, blanks around
        {{{ctl::firstCount, "-2"}}, ""},                               // a negative count or diameter: no total
        {{{ctl::secondDiameter, "-20"}, {ctl::secondCount, "2"}}, ""},
        {{{ctl::firstDiameter, "２５"}, {ctl::firstCount, "４"}}, "1963.44"},  // full-width digits
        {{{ctl::firstDiameter, "18mm"}}, ""},                             // not a number as a whole
        {{{ctl::firstCount, ""}}, ""},
        {{{ctl::secondCount, "40000"}}, ""},                            // beyond a 16-bit count
        {{{ctl::firstDiameter, "1e200"}}, ""},                            // beyond the arithmetic
    };
    for (const Case& c : cases) {
        FakeServices services;
        rebar_area::RebarAreaSheet form(services);
        form.load();
        std::string what;
        for (const auto& [box, text] : c.inputs) {
            form.userTextEdited(box, text);
            what += std::string(box) + "=" + text + " ";
        }
        EXPECT_EQ(form.text(ctl::total), "") << what;
        form.userClicked(ctl::calculate);
        EXPECT_EQ(form.text(ctl::total), c.total) << what;
        EXPECT_TRUE(services.messages.empty());
    }
}

TEST(RebarArea, TotalOnlyChangesOnThePress) {
    FakeServices services;
    rebar_area::RebarAreaSheet form(services);
    form.load();
    EXPECT_EQ(form.text(ctl::firstDiameter), "18");
    EXPECT_EQ(form.text(ctl::thirdDiameter), "22");
    form.userClicked(ctl::calculate);
    EXPECT_EQ(form.text(ctl::total), "508.92");
    form.userTextEdited(ctl::firstCount, "4");
    EXPECT_EQ(form.input()->first.n, 4);
    EXPECT_EQ(form.text(ctl::total), "508.92");
    form.userClicked(ctl::calculate);
    EXPECT_EQ(form.text(ctl::total), "1017.85");
}

TEST(RebarAreaDesign, SumOfTheRows) {
    EXPECT_EQ(rebar_area::pi, 3.1415);
    const struct {
        rebar_area::Input in;
        rebar_area::Verdict verdict;
        double total;
    } cases[] = {
        {{{18, 2}, {20, 0}, {22, 0}}, rebar_area::Verdict::Total, 508.92},
        {{{18, 2}, {20, 2}, {22, 0}}, rebar_area::Verdict::Total, 1137.22},
        {{{0, 0}, {0, 0}, {22, 1}}, rebar_area::Verdict::Total, 380.12},
        {{{18, -2}, {20, 0}, {22, 0}}, rebar_area::Verdict::Total, -508.92},
        {{{1e200, 2}, {20, 0}, {22, 0}}, rebar_area::Verdict::NotFinite, 0},
    };
    for (const auto& c : cases) {
        const rebar_area::Outcome out = rebar_area::design(c.in);
        EXPECT_EQ(out.verdict, c.verdict) << c.total;
        EXPECT_EQ(out.total, c.total);
    }
}

}  // namespace

// The rebar area calculator through its handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_services.h"
#include "rebar_area/rebar_area.h"

namespace {

using testing_support::FakeServices;

TEST(RebarArea, Totals) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> inputs;  // on top of the defaults
        const char* total;
    };
    const Case cases[] = {
        {{}, "508.92"},                                        // 2 × 18
        {{{"Text1", "25"}, {"Text2", "4"}}, "1963.44"},
        {{{"Text4", "2"}}, "1137.22"},                         // 2 × 18 and 2 × 20
        {{{"Text1", "20"}, {"Text2", "3"}, {"Text4", "3"}}, "1884.9"},  // no trailing zero
        {{{"Text2", "2.5"}}, "508.92"},                        // 2.5 bars count as 2
        {{{"Text2", "3.5"}}, "1017.85"},                       // 3.5 as 4
        {{{"Text7", "1"}, {"Text2", " 0 "}}, "380.12"},        // third row alone, blanks around
        {{{"Text2", "-2"}}, "-508.92"},                        // tested nothing, as it always was
        {{{"Text1", "18mm"}}, ""},                             // not a number as a whole
        {{{"Text2", ""}}, ""},
        {{{"Text4", "40000"}}, ""},                            // beyond a 16-bit count
        {{{"Text1", "1e200"}}, ""},                            // beyond the arithmetic
    };
    for (const Case& c : cases) {
        FakeServices services;
        rebar_area::RebarArea form(services);
        form.load();
        std::string what;
        for (const auto& [box, text] : c.inputs) {
            form.userTextEdited(box, text);
            what += std::string(box) + "=" + text + " ";
        }
        EXPECT_EQ(form.text("Text5"), "") << what;
        form.userClicked("Command1");
        EXPECT_EQ(form.text("Text5"), c.total) << what;
        EXPECT_TRUE(services.messages.empty());
    }
}

TEST(RebarArea, TotalOnlyChangesOnThePress) {
    FakeServices services;
    rebar_area::RebarArea form(services);
    form.load();
    EXPECT_EQ(form.text("Text1"), "18");
    EXPECT_EQ(form.text("Text6"), "22");
    form.userClicked("Command1");
    EXPECT_EQ(form.totalAs, 508.92);
    form.userTextEdited("Text2", "4");
    EXPECT_EQ(form.n1, 4);
    EXPECT_EQ(form.text("Text5"), "508.92");
    form.userClicked("Command1");
    EXPECT_EQ(form.text("Text5"), "1017.85");
}

}  // namespace
